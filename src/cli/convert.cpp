#include <algorithm>

#include "catalogue/catalogue.h"
#include "convert.h"
#include "legacy_rows.h"
#include "input.h"
#include "irtext/pronto.h"
#include "output.h"
#include "print.h"
#include "raw/frame.h"
#include "raw/ir_signal.h"
#include "svg/picture.h"

namespace vexlo {
namespace {

// Where a signal's refusal stands: a file's signal names the signal, and the frame where it has
// more than one: "vexlo: signal 3 (Short): 1 bit, where the robots send 8 or 12".
fault_place place_of(const ir_signal& s) { return {0, s.signal_number, s.signal_name, s.count == 1}; }

// Why a frame's command has no text as the target, as a fault of the frame: the other robot's
// command, or the writer's fault. A frame of code 0 is said by its code, as the hexadecimal
// writer gives it ("vexlo: frame 1: 0x0").
fault why_unwritten(const type_row& to, model robot, const raw_frame& frame, const fault& written) {
    if (to.robot != MODEL_NONE && robot != to.robot) return {robot == MODEL_V1 ? FAULT_RAW_V1_COMMAND : FAULT_RAW_V2_COMMAND, frame.number};
    fault why = written.kind == FAULT_NO_COMMAND ? fault{FAULT_RAW_CODE_ZERO, 0, {written.figures[0]}} : written;
    why.frame = frame.number;
    return why;
}

// A signal's frames one by one as commands: the carrier warning a frame calls for, then its
// command written as the target, or the fault that refuses it.
void deliver_commands(conversion& c, const ir_signal& s) {
    for (std::size_t i = 0; i < s.count; ++i) {
        const raw_frame& frame = s.frames[i];
        if (frame.carrier_hz != 0 && carrier_is_unexpected(frame.carrier_hz)) print_unexpected_carrier(frame.carrier_hz);
        const frame_reading reading = read_robot_frame(frame);
        if (!reading.command)
            refuse_with(c, reading.why, place_of(s));
        else if (const outcome written = write_as(c.to, value{VALUE_CODE, reading.command->code, reading.command->robot, {}});
                 !written.failed)
            answer(c, written);
        else
            refuse_with(c, why_unwritten(c.to, reading.command->robot, frame, written.why), place_of(s));
    }
}

// A signal whose text was at fault is answered with its fault.
bool is_sound(conversion& c, const ir_signal& s) {
    for (std::size_t i = 0; i < s.count; ++i)
        if (const auto why = text_fault(s.frames[i])) {
            refuse_with(c, *why, place_of(s));
            return false;
        }
    return true;
}

}  // namespace

void refuse_with(conversion& c, const fault& why, fault_place at) {
    c.failed = true;
    if (at.line == 0 && notes_go == NOTES_APART) at.line = c.line;  // the first tool's rows name no line of a stream
    say(why, at);
}

void answer(conversion& c, outcome line) {
    if (line.failed)
        refuse_with(c, line.why);
    else if (c.newline)
        print_line({line.text});
    else
        print_text({line.text});
}

bool deliver(conversion& c, const value& v) {
    if (c.same_type) {  // a hexadecimal code, read for its "0x" check
        answer(c, failure(fault{FAULT_UNSUPPORTED}));
    } else if (&c.to == &svg_type) {  // every frame is drawn, refused ones too, once all have come
        if (v.kind == VALUE_SIGNAL)
            add_to_picture(v.frames);
        else if (v.code <= 0)
            answer(c, failure(fault{FAULT_UNRECOGNIZED}));
        else if (v.robot == MODEL_NONE)
            answer(c, failure(fault{FAULT_CODE_OF_NO_MODEL}));
        else
            add_to_picture(code_signal(v.code, v.robot));
    } else if (v.kind == VALUE_SIGNAL) {
        if (c.to.operand != OPERAND_SIGNAL)
            deliver_commands(c, v.frames);
        else if (is_sound(c, v.frames))
            answer(c, write_as(c.to, v));
    } else if (c.write_code) {
        answer(c, c.write_code(v));
    } else if (c.to.operand != OPERAND_SIGNAL) {
        answer(c, write_as(c.to, v));
    } else if (v.code <= 0) {
        answer(c, failure(fault{FAULT_UNRECOGNIZED}));
    } else if (v.robot == MODEL_NONE) {  // a decoder's code, of no width: no frame is made of it
        answer(c, failure(fault{FAULT_CODE_OF_NO_MODEL}));
    } else {
        answer(c, write_as(c.to, value{VALUE_SIGNAL, 0, MODEL_NONE, code_signal(v.code, v.robot)}));
    }
    return output.error == 0;
}

bool deliver_reading(conversion& c, const signal_reading& r) {
    if (!r.why.failed) return deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, r.value});
    answer(c, r.why);
    return output.error == 0;
}

bool convert_from(const type_row& from, const type_row& to, std::span<const char* const> operands, bool same_type) {
    const legacy_row row = legacy_row_of(from, to);
    std::string_view operand = operands.empty() ? std::string_view() : operands[0];
    if (&from == &pronto_type) operand = pronto_text(operand);  // whatever its spacing, for every row
    conversion c{from, to, operand, operands, row.write_code, row.newline, same_type};
    if (from.stream == STREAM_TEXTS && is_stream(c))
        read_texts(c, row.read);
    else if (row.read)
        row.read(c);
    else
        read_as(from, c);
    // -auto hands its text to the conversion of the type it told, which draws the picture.
    if (&to == &svg_type && &from != &auto_type && !c.failed) answer(c, picture());
    return !c.failed;
}

int convert(const type_row& from, const type_row& to, std::span<const char* const> operands) {
    return convert_from(from, to, operands, &from == &to) ? 0 : 1;
}

}  // namespace vexlo
