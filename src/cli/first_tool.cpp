#include "catalogue/catalogue.h"
#include "first_tool.h"
#include "hex_operand.h"
#include "hints.h"
#include "input.h"
#include "irtext/pronto.h"
#include "irtext/uirt.h"
#include "run/context.h"
#include "run/say.h"
#include "types.h"

namespace vexlo {
namespace {

constexpr int status_ok = 0;
constexpr int status_refused = 1;

inline constexpr const type_row& v1hex_type = *find_type("-v1hex");
inline constexpr const type_row& v1cmd_type = *find_type("-v1cmd");
inline constexpr const type_row& uirt_type = *find_type("-uirt");

// One run of a row: the pair, and whether anything was refused.
struct first_row {
    run_context& run;
    const type_row& from;
    const type_row& to;
    bool newline;  // false where the row ends its answer without one (a UIRT text's Sapien v1 name)
    bool failed = false;
};

// A line of the answer, and a refusal among the answers: the whole line, or the reason alone.
void answer(first_row& r, std::string_view text) {
    put(r.run.out, text);
    if (r.newline) put_char(r.run.out, '\n');
}
void refuse(first_row& r, const fault& why, const fault_place& at = {}) {
    r.failed = true;
    say_among_answers(r.run, why, at);
}
void refuse_bare(first_row& r, const fault& why) {
    r.failed = true;
    say_bare(r.run, why);
}

// A code written as the target: "0x%x" (a code of 0 or below printed as its 32 bits, and
// refused), a name ("not recognized"; a Sapien v1 code's "unrecongized code"), or the code's
// UIRT or Pronto text ("unrecognized" for a code of 0 or below).
void write_code(first_row& r, std::int32_t code, model robot) {
    if (r.to.operand == OPERAND_CODE) {
        if (code <= 0) r.failed = true;
        put(r.run.out, "0x");
        put_hex_number(r.run.out, static_cast<std::uint32_t>(code));
        put_char(r.run.out, '\n');
    } else if (r.to.operand == OPERAND_NAME) {
        const auto named = command_name(code, r.to.robot);
        if (named) return answer(r, text(*named));
        refuse_bare(r, {&r.from == &v1hex_type && &r.to == &v1cmd_type ? FAULT_V1_CODE_UNNAMED : FAULT_NOT_RECOGNIZED});
    } else {
        // A code's UIRT text is encode_uirt's: the header values 0x08 and 0x00, a lead-in one
        // period short.
        const auto written = &r.to == &uirt_type ? encode_uirt(code, robot) : encode_pronto(code, robot);
        if (!written) return refuse_bare(r, {FAULT_UNRECOGNIZED});
        answer(r, text(*written));
    }
}

// A text a converter made: its answer, the text it made of no value (refused all the same), or
// its refusal alone.
void write_converted(first_row& r, const outcome& made) {
    if (!made.failed) return answer(r, made.text);
    r.failed = true;
    if (made.why.kind == FAULT_NO_VALUE) return answer(r, made.text);
    refuse_bare(r, made.why);
}

// The carrier lines of a Pronto text: its frequency, or, before decoding it, a warning where it
// is far from the robots' or unknown.
void say_frequency(first_row& r, std::string_view pronto) {
    const auto hz = pronto_frequency(pronto);
    say_among_answers(r.run, hz ? fault{.kind = FAULT_FREQUENCY, .value = *hz} : fault{FAULT_FREQUENCY_UNKNOWN});
}
void warn_of_carrier(first_row& r, std::string_view pronto) {
    const auto hz = pronto_frequency(pronto);
    if (!hz)
        say_among_answers(r.run, {FAULT_CARRIER_UNKNOWN});
    else if (carrier_is_unexpected(*hz))
        say_among_answers(r.run, {.kind = FAULT_CARRIER_UNEXPECTED, .value = *hz});
}

// A UIRT or Pronto text, as its row converts it.
void convert_text(first_row& r, std::string_view text) {
    legacy_areas& areas = r.run.legacy;
    if (&r.from == &uirt_type) {
        // A UIRT text's code is decode_uirt's reading of its bit pairs.
        if (r.to.operand != OPERAND_SIGNAL) return write_code(r, decode_uirt(text), MODEL_NONE);
        // Between the two texts, values and burst words go one for one, after a carrier line.
        say_among_answers(r.run, {FAULT_CARRIER_ASSUMED});
        return write_converted(r, uirt_to_pronto(text, areas.converted));
    }
    const std::string_view pronto = pronto_text(text, areas.pronto_text);  // whatever its spacing
    if (r.to.operand != OPERAND_SIGNAL) {
        warn_of_carrier(r, pronto);
        return write_code(r, decode_pronto(pronto, areas.converted), MODEL_NONE);
    }
    say_frequency(r, pronto);
    write_converted(r, pronto_to_uirt(pronto, areas.converted));
}

// Standard input as texts, each converted as operand 3 would be and answered on a line of its
// own, its refusals among the answers.
void convert_texts(first_row& r) {
    r.newline = true;
    const bool pronto = &r.from == &pronto_type;
    auto on_text = [&](std::string_view text, std::uint32_t) {
        convert_text(r, text);
        return r.run.out.error == 0;
    };
    auto on_refusal = [&](const fault& why, std::uint32_t line) {
        refuse(r, why, {.line = line});
        return r.run.out.error == 0;
    };
    auto on_none = [&] { refuse(r, {pronto ? FAULT_NO_PRONTO_TEXT : FAULT_NO_UIRT_TEXT}); };
    if (const source_end end = read_texts(r.run, pronto, false, on_text, on_refusal, on_none); failed(end.why)) refuse(r, end.why);
}

// A row of the pair on operand 3 (the operands from it on: "-" alone is standard input for
// the texts).
void convert_row(first_row& r, std::span<const char* const> operands) {
    const std::string_view operand = operands[0];
    if (r.from.operand == OPERAND_CODE) {
        if (!has_hex_prefix(operand)) return refuse(r, {.kind = FAULT_NOT_HEX, .word = operand});
        if (&r.from == &r.to) return refuse_bare(r, {FAULT_UNSUPPORTED});  // read for its "0x" check alone
        return write_code(r, read_hex_operand(operand), r.from.robot);
    }
    if (r.from.operand == OPERAND_NAME) {
        // A name the tables lack is said, and converted as the code 0, as the first tool did.
        const auto code = find_command(operand, r.from.robot);
        if (!code) {
            refuse(r, {.kind = FAULT_UNKNOWN_NAME, .word = operand});
            hint_at(r.run, operand, r.from.robot);
        }
        return write_code(r, code.value_or(0), r.from.robot);
    }
    if (is_stream(operands)) return convert_texts(r);
    convert_text(r, operand);
}

// The hexadecimal types and Pronto texts need their operand (for the "0x" check and the carrier)
// before a pair of the same type is refused; the other types refuse it at once.
bool needs_operand_for_same_type(const type_row& type) { return type.operand == OPERAND_CODE || &type == &pronto_type; }

}  // namespace

int run_first_tool(run_context& run, std::span<const char* const> operands) {
    const type_row* from = find_type(operands[0]);
    if (!from) {
        say_among_answers(run, {.kind = FAULT_UNKNOWN_TYPE, .word = operands[0]});
        return status_refused;
    }
    const type_row* to = find_type(operands[1]);
    if (!to) {
        say_among_answers(run, {.kind = FAULT_UNKNOWN_TYPE, .word = operands[1]});
        return status_refused;
    }
    if (joins_models(*from, *to)) {
        say_among_answers(run, {FAULT_UNSUPPORTED});
        return status_refused;
    }
    const bool same = from == to;
    if (operands.size() < 3 && (!same || needs_operand_for_same_type(*from))) {
        say_among_answers(run, {FAULT_NO_OPERAND});
        return status_refused;
    }
    if (same && from->operand != OPERAND_CODE) {
        say_bare(run, {FAULT_UNSUPPORTED});
        return status_refused;
    }
    // The name of a Sapien v1 code that a UIRT text gives ends no line.
    first_row r{run, *from, *to, !(from == &uirt_type && to == &v1cmd_type)};
    convert_row(r, operands.subspan(2));
    return r.failed ? status_refused : status_ok;
}

}  // namespace vexlo
