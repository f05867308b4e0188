#include <algorithm>
#include <string_view>

#include "convert.h"
#include "export.h"
#include "first_tool.h"
#include "listings.h"
#include "remotes/remotes.h"
#include "run/context.h"
#include "run/say.h"
#include "types.h"
#include "usage.h"
#include "vexlo.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

constexpr int status_ok = 0;
constexpr int status_refused = 1;

// Any other sole operand gets the usage text as the answer to a mistake.
int single_operand(run_context& run, const sole_row* row) {
    switch (row == nullptr ? SOLE_HELP : row->request) {
    case SOLE_V1_LISTING: list_v1_commands(run); break;
    case SOLE_V2_LISTING: list_v2_commands(run); break;
    case SOLE_LIRCD: print_lircd_conf(run, REMOTE_BOTH); break;
    case SOLE_VERSION: put(run.out, "vexlo " VEXLO_VERSION "\n"); break;
    case SOLE_EXPORT: break;  // never alone: it is run whatever follows it
    case SOLE_HELP:
        print_usage(run);
        return row == nullptr ? status_refused : status_ok;
    }
    return status_ok;
}

bool names_a_later_type(std::string_view option) {
    const type_row* type = find_type(option);
    return type != nullptr && !is_legacy(*type);
}

// A conversion of the path every later type takes: each check says its refusal on standard
// error.
int run_conversion(run_context& run, std::span<const char* const> operands) {
    const type_row* from = find_type(operands[0]);
    const type_row* to = find_type(operands[1]);
    if (!from || !to) {
        say(run, {.kind = FAULT_UNKNOWN_TYPE, .word = !from ? operands[0] : operands[1]});
        return status_refused;
    }
    if (!converts(*from, *to)) {
        say(run, {FAULT_UNSUPPORTED});
        return status_refused;
    }
    if (operands.size() < 3) {
        say(run, {FAULT_NO_OPERAND});
        return status_refused;
    }
    return convert(run, *from, *to, operands.subspan(2)) ? status_ok : status_refused;
}

}  // namespace

int run_vexlo(run_context& run, int argc, const char* const* argv) {
    if (argc <= 1) {
        print_usage(run);
        return status_refused;
    }
    const std::span<const char* const> operands(argv + 1, static_cast<std::size_t>(argc - 1));
    const sole_row* request = find_sole(operands[0]);
    if (request && request->request == SOLE_EXPORT) return run_export(run, operands.subspan(1));
    if (operands.size() == 1) return single_operand(run, request);
    // A run of a later type takes the one path, also when the other operand is no type; a run of
    // none is the first tool's.
    if (names_a_later_type(operands[0]) || names_a_later_type(operands[1])) return run_conversion(run, operands);
    return run_first_tool(run, operands);
}

}  // namespace vexlo
