#include <algorithm>
#include <string_view>

#include "hex_operand.h"
#include "irtext/pronto.h"
#include "lircd.h"
#include "listings.h"
#include "print.h"
#include "routes.h"
#include "usage.h"
#include "vexlo.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

constexpr int status_ok = 0;
constexpr int status_refused = 1;

int single_operand(std::string_view op) {
    if (op == "-commands")
        list_v1_commands();
    else if (op == "-commandsv2")
        list_v2_commands();
    else if (op == "-lircd")
        print_lircd_conf();
    else if (op == "--version" || op == "-V")
        print_line({"vexlo " VEXLO_VERSION});
    else
        print_usage();  // "-?", "-h", "--help", "/?" and any other single operand alike
    return status_ok;
}

std::optional<code_type> type_operand(const char* op) {
    auto type = parse_code_type(op);
    if (!type) print_line({"vexlo: unrecognized type ", op});
    return type;
}

// Only the same-type refusals of the name, UIRT and raw types consult no third operand; every
// other pair reads it for the frequency, the "0x" check or the row itself.
bool needs_operand(code_type from, code_type to) {
    return from != to || from == TYPE_V1HEX || from == TYPE_V2HEX || from == TYPE_PRONTO;
}

bool is_hex_type(code_type type) { return type == TYPE_V1HEX || type == TYPE_V2HEX; }

}  // namespace

int run_vexlo(int argc, const char* const* argv) {
    if (argc <= 1) {
        print_usage();
        return status_ok;
    }
    if (argc == 2) return single_operand(argv[1]);

    const auto from = type_operand(argv[1]);
    if (!from) return status_refused;
    const auto to = type_operand(argv[2]);
    if (!to) return status_refused;

    const row convert = route(*from, *to);
    if (!convert) {
        print_line({"vexlo: unsupported combination"});
        return status_refused;
    }
    if (argc < 4 && needs_operand(*from, *to)) {
        print_line({"vexlo: missing command_or_code argument"});
        return status_refused;
    }

    conversion c{argc >= 4 ? argv[3] : "", 0, std::nullopt, {argv + std::min(argc, 3), argv + argc}};
    if (*from == TYPE_PRONTO) c.frequency = pronto_frequency(c.operand);
    if (is_hex_type(*from)) {
        if (!has_hex_prefix(c.operand)) {
            print_line({"vexlo: argument ", c.operand, ": expected hex-constant starting with 0x"});
            return status_refused;
        }
        c.code = read_hex_operand(c.operand);
    }
    convert(c);
    return c.unreadable ? status_refused : status_ok;
}

}  // namespace vexlo
