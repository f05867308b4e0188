#include <algorithm>
#include <iterator>
#include <string_view>

#include "convert.h"
#include "export.h"
#include "input.h"
#include "listings.h"
#include "output.h"
#include "print.h"
#include "remotes/remotes.h"
#include "svg/picture.h"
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
int single_operand(const sole_row* row) {
    switch (row == nullptr ? SOLE_HELP : row->request) {
    case SOLE_V1_LISTING: list_v1_commands(); break;
    case SOLE_V2_LISTING: list_v2_commands(); break;
    case SOLE_LIRCD: print_lircd_conf(REMOTE_BOTH); break;
    case SOLE_VERSION: print_line({"vexlo " VEXLO_VERSION}); break;
    case SOLE_EXPORT: break;  // never alone: it is run whatever follows it
    case SOLE_HELP:
        print_usage();
        return row == nullptr ? status_refused : status_ok;
    }
    return status_ok;
}

const type_row* type_operand(const char* op) {
    const type_row* type = find_type(op);
    if (!type) say(fault{.kind = FAULT_UNKNOWN_TYPE, .word = op});
    return type;
}

// The hexadecimal types and Pronto texts read their operand (for the "0x" check and the
// carrier) before a pair of the same type is refused; the other types refuse it at once.
bool reads_before_same_type(const type_row& type) { return type.operand == OPERAND_CODE || &type == &pronto_type; }

// What a run leaves behind in the process, made new for the next.
void start_run() {
    start_output();
    start_input();
    start_writers();
    start_picture();
    notes_go = NOTES_WITH_ANSWERS;
}

}  // namespace

int run_vexlo(int argc, const char* const* argv) {
    start_run();
    if (argc <= 1) {
        print_usage();
        return status_refused;
    }
    const sole_row* request = find_sole(argv[1]);
    if (request && request->request == SOLE_EXPORT) return run_export({argv + 2, argv + argc});
    if (argc == 2) return single_operand(request);

    // A run of a later type says its diagnostics apart, also when the other operand is no type;
    // a run of none keeps the first tool's check.
    const type_row* named_from = find_type(argv[1]);
    const type_row* named_to = find_type(argv[2]);
    if ((named_from && !is_legacy(*named_from)) || (named_to && !is_legacy(*named_to))) notes_go = NOTES_APART;
    const type_row* from = type_operand(argv[1]);
    if (!from) return status_refused;
    const type_row* to = type_operand(argv[2]);
    if (!to) return status_refused;

    if (joins_models(*from, *to) || to->role == SOURCE_ONLY || from->role == TARGET_ONLY) {
        say(fault{FAULT_UNSUPPORTED_PAIR});
        return status_refused;
    }
    const bool same = from == to;
    if (argc < 4 && (!same || reads_before_same_type(*from))) {
        say(fault{FAULT_NO_OPERAND});
        return status_refused;
    }
    if (same && from->operand != OPERAND_CODE) {
        say(fault{FAULT_UNSUPPORTED});
        return status_refused;
    }
    return convert(*from, *to, {argv + std::min(argc, 3), argv + argc});
}

}  // namespace vexlo
