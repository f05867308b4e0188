#include <algorithm>
#include <string_view>

#include "convert.h"
#include "lircd.h"
#include "listings.h"
#include "output.h"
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

bool is_help(std::string_view op) { return op == "-?" || op == "-h" || op == "--help" || op == "/?"; }

int single_operand(std::string_view op) {
    if (op == "-commands")
        list_v1_commands();
    else if (op == "-commandsv2")
        list_v2_commands();
    else if (op == "-lircd")
        print_lircd_conf();
    else if (op == "--version" || op == "-V")
        print_line({"vexlo " VEXLO_VERSION});
    else {
        print_usage();
        return is_help(op) ? status_ok : status_refused;
    }
    return status_ok;
}

const type_row* type_operand(const char* op) {
    const type_row* type = find_type(op);
    if (!type) print_line({"vexlo: unrecognized type ", op});
    return type;
}

// The hexadecimal types and Pronto texts read their operand (for the "0x" check and the
// carrier) before a pair of the same type is refused; the other types refuse it at once.
bool reads_before_same_type(const type_row& type) { return type.operand == OPERAND_CODE || type.option == "-pronto"; }

}  // namespace

int run_vexlo(int argc, const char* const* argv) {
    if (argc <= 1) {
        print_usage();
        return status_refused;
    }
    if (argc == 2) return single_operand(argv[1]);

    const type_row* from = type_operand(argv[1]);
    if (!from) return status_refused;
    const type_row* to = type_operand(argv[2]);
    if (!to) return status_refused;

    if (joins_models(*from, *to)) {
        print_line({"vexlo: unsupported combination"});
        return status_refused;
    }
    const bool same = from == to;
    if (argc < 4 && (!same || reads_before_same_type(*from))) {
        print_line({"vexlo: missing command_or_code argument"});
        return status_refused;
    }
    if (same && from->operand != OPERAND_CODE) {
        print_line({"unsupported combination"});
        return status_refused;
    }
    return convert(*from, *to, {argv + std::min(argc, 3), argv + argc});
}

}  // namespace vexlo
