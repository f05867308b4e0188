#include <array>

#include "catalogue/catalogue.h"
#include "irtext/pronto.h"
#include "irtext/uirt.h"
#include "print.h"
#include "routes.h"
#include "rows.h"

namespace vexlo {
namespace {

void same_type(const conversion&) { print_line({"unsupported combination"}); }

// Codes and names within one model.
void v1hex_to_v1cmd(const conversion& c) {
    if (auto name = v1_name_of(c.code))
        print_line({*name});
    else
        print_line({"unrecongized code"});
}
void v1cmd_to_v1hex(const conversion& c) { print_code(lookup_command(c.operand, MODEL_V1)); }
void v2hex_to_v2cmd(const conversion& c) { describe_v2_code(c.code); }
void v2cmd_to_v2hex(const conversion& c) { print_code(lookup_command(c.operand, MODEL_V2)); }

// Codes and names to UIRT text, and back.
void v1hex_to_uirt(const conversion& c) { print_line({encode_uirt(c.code, MODEL_V1)}); }
void v2hex_to_uirt(const conversion& c) { print_line({encode_uirt(c.code, MODEL_V2)}); }
void v1cmd_to_uirt(const conversion& c) { print_line({encode_uirt(lookup_command(c.operand, MODEL_V1), MODEL_V1)}); }
void v2cmd_to_uirt(const conversion& c) { print_line({encode_uirt(lookup_command(c.operand, MODEL_V2), MODEL_V2)}); }
void uirt_to_hex(const conversion& c) { print_code(decode_uirt(c.operand)); }
// This row alone prints the name without a newline; scripts that read it rely on that.
void uirt_to_v1cmd(const conversion& c) {
    if (auto name = v1_name_of(decode_uirt(c.operand)))
        print_text({*name});
    else
        print_line({"not recognized"});
}
void uirt_to_v2cmd(const conversion& c) { describe_v2_code(decode_uirt(c.operand)); }

// Codes and names to Pronto text.
void v1hex_to_pronto(const conversion& c) { print_line({encode_pronto(c.code, MODEL_V1)}); }
void v2hex_to_pronto(const conversion& c) { print_line({encode_pronto(c.code, MODEL_V2)}); }
void v1cmd_to_pronto(const conversion& c) { print_line({encode_pronto(lookup_command(c.operand, MODEL_V1), MODEL_V1)}); }
void v2cmd_to_pronto(const conversion& c) { print_line({encode_pronto(lookup_command(c.operand, MODEL_V2), MODEL_V2)}); }

// Between the two IR texts, and from Pronto text back to codes and names.
void uirt_to_pronto_text(const conversion& c) {
    print_line({assuming_39_2_khz});
    print_line({uirt_to_pronto(c.operand)});
}
void pronto_to_uirt_text(const conversion& c) {
    if (c.frequency)
        print_frequency(*c.frequency);
    else
        print_line({"vexlo: the frequency is unknown"});
    print_line({pronto_to_uirt(c.operand)});
}
void check_carrier(const conversion& c) {
    if (!c.frequency)
        print_line({"vexlo: warning, unknown carrier frequency"});
    else if (carrier_is_unexpected(*c.frequency))
        print_unexpected_carrier(*c.frequency);
}
void pronto_to_hex(const conversion& c) {
    check_carrier(c);
    print_code(decode_pronto(c.operand));
}
void pronto_to_v1cmd(const conversion& c) {
    check_carrier(c);
    if (auto name = v1_name_of(decode_pronto(c.operand)))
        print_line({*name});
    else
        print_line({"not recognized"});
}
void pronto_to_v2cmd(const conversion& c) {
    check_carrier(c);
    describe_v2_code(decode_pronto(c.operand));
}

constexpr row cross_model = nullptr;

// Lines are the source type, columns the target type, both in code_type order.
constexpr std::array<std::array<row, code_type_count>, code_type_count> routes = {{
    //  to -v1hex        -v2hex          -v1cmd           -v2cmd           -uirt                -pronto              -raw
    {same_type,      cross_model,    v1hex_to_v1cmd,  cross_model,     v1hex_to_uirt,       v1hex_to_pronto,     v1hex_to_raw},   // -v1hex
    {cross_model,    same_type,      cross_model,     v2hex_to_v2cmd,  v2hex_to_uirt,       v2hex_to_pronto,     v2hex_to_raw},   // -v2hex
    {v1cmd_to_v1hex, cross_model,    same_type,       cross_model,     v1cmd_to_uirt,       v1cmd_to_pronto,     v1cmd_to_raw},   // -v1cmd
    {cross_model,    v2cmd_to_v2hex, cross_model,     same_type,       v2cmd_to_uirt,       v2cmd_to_pronto,     v2cmd_to_raw},   // -v2cmd
    {uirt_to_hex,    uirt_to_hex,    uirt_to_v1cmd,   uirt_to_v2cmd,   same_type,           uirt_to_pronto_text, uirt_to_raw},    // -uirt
    {pronto_to_hex,  pronto_to_hex,  pronto_to_v1cmd, pronto_to_v2cmd, pronto_to_uirt_text, same_type,           pronto_to_raw},  // -pronto
    {raw_to_hex,     raw_to_hex,     raw_to_v1cmd,    raw_to_v2cmd,    raw_to_uirt,         raw_to_pronto,       same_type},      // -raw
}};

}  // namespace

void print_frequency(double hz) { print_line({"vexlo: the frequency is ", text(six_decimals(hz)), "Hz"}); }

void print_unexpected_carrier(double hz) {
    print_line({"vexlo: warning, unexpected carrier frequency ", text(six_decimals(hz))});
}

row route(code_type from, code_type to) { return routes[from - TYPE_V1HEX][to - TYPE_V1HEX]; }

}  // namespace vexlo
