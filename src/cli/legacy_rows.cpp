#include "catalogue/catalogue.h"
#include "convert.h"
#include "legacy_rows.h"
#include "irtext/pronto.h"
#include "irtext/uirt.h"
#include "print.h"

namespace vexlo {
namespace {

outcome v1_code_name(const value& v) {
    const outcome name = write_v1cmd(v);
    return name.failed ? failure(fault{FAULT_V1_CODE_UNNAMED}) : name;
}

outcome encoded_uirt(const value& v) {
    if (const auto text = encode_uirt(v.code, v.robot)) return made(*text);
    return failure(fault{FAULT_UNRECOGNIZED});
}

void deliver_code(conversion& c, std::int32_t code) { deliver(c, value{VALUE_CODE, code, MODEL_NONE, {}}); }

void decoded_uirt(conversion& c) { deliver_code(c, decode_uirt(c.operand)); }

void decoded_pronto(conversion& c) {
    const auto hz = pronto_frequency(c.operand);
    if (!hz)
        print_diagnostic({"vexlo: warning, unknown carrier frequency"});
    else if (carrier_is_unexpected(*hz))
        print_unexpected_carrier(*hz);
    deliver_code(c, decode_pronto(c.operand));
}

// A UIRT text without a value gives a Pronto text without a burst word, a failed answer.
void uirt_as_pronto(conversion& c) {
    print_diagnostic({"vexlo: assuming 39.2 kHz"});
    const outcome pronto = uirt_to_pronto(c.operand);
    answer(c, pronto);
}

// A Pronto text without a burst word gives a UIRT text without a value, a failed answer.
void pronto_as_uirt(conversion& c) {
    if (const auto hz = pronto_frequency(c.operand))
        print_frequency(*hz);
    else
        print_diagnostic({"vexlo: the frequency is unknown"});
    const outcome uirt = pronto_to_uirt(c.operand);
    answer(c, uirt);
}

}  // namespace

// The list of the first tool's rows that the path does not make, and what each keeps.
legacy_row legacy_row_of(const type_row& from, const type_row& to) {
    const bool to_code = to.operand != OPERAND_SIGNAL;
    // A Sapien v1 code without a name is "unrecongized code" (so spelt), where other sources say "not recognized".
    if (&from == &v1hex_type && &to == &v1cmd_type) return {nullptr, v1_code_name};
    // A code's UIRT text is encode_uirt's: the header values 0x08 and 0x00, a lead-in one period short.
    if (from.operand != OPERAND_SIGNAL && &to == &uirt_type) return {nullptr, encoded_uirt};
    // A UIRT text's code is decode_uirt's reading of its bit pairs; the name of a Sapien v1 code ends no line.
    if (&from == &uirt_type && to_code) return {decoded_uirt, nullptr, &to != &v1cmd_type};
    // A Pronto text's code is decode_pronto's, after the carrier warnings.
    if (&from == &pronto_type && to_code) return {decoded_pronto};
    // Between the two texts, values and burst words go one for one, after a carrier line.
    if (&from == &uirt_type && &to == &pronto_type) return {uirt_as_pronto};
    if (&from == &pronto_type && &to == &uirt_type) return {pronto_as_uirt};
    return {};
}

}  // namespace vexlo
