#include "catalogue/catalogue.h"
#include "convert.h"
#include "input.h"
#include "irtext/pronto.h"
#include "raw/frame.h"
#include "raw/ir_signal.h"
#include "run/say.h"
#include "svg/picture.h"
#include "white_space.h"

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

// The most a code's or a name's text takes, which a writer writes without the channel handing
// its buffer on.
constexpr std::size_t longest_code_text = 64;

// A code or a name written with the conversion's label before it ("tv/power: walk_forward"): a
// writer that refuses writes nothing, so it is tried first where nothing hands the buffer on,
// and what it wrote taken back before the label.
fault write_labelled(conversion& c, const value& v) {
    if (c.label.empty()) return write_as(c.to, c.run, v);
    channel& out = c.run.out;
    (void)room(out, longest_code_text);
    const std::size_t mark = out.size;
    if (const fault tried = write_as(c.to, c.run, v); failed(tried)) return tried;
    out.size = mark;
    put(out, c.label);
    put(out, ": ");
    return write_as(c.to, c.run, v);
}

// A signal's frames one by one as commands: the carrier warning a frame calls for, then its
// command written as the target, or the fault that refuses it.
void deliver_commands(conversion& c, const ir_signal& s) {
    for (std::size_t i = 0; i < s.count; ++i) {
        const raw_frame& frame = s.frames[i];
        if (frame.carrier_hz != 0 && carrier_is_unexpected(frame.carrier_hz))
            say(c.run, {.kind = FAULT_CARRIER_UNEXPECTED, .value = static_cast<double>(frame.carrier_hz)});
        const frame_reading reading = read_robot_frame(frame);
        if (!reading.command) {
            refuse_with(c, reading.why, place_of(s));
        } else if (const fault written = write_labelled(c, value{VALUE_CODE, reading.command->code, reading.command->robot, {}});
                   !failed(written)) {
            answer(c, written);
        } else {
            refuse_with(c, why_unwritten(c.to, reading.command->robot, frame, written), place_of(s));
        }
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

// A code as a signal: its frame, unless it is no command or of no robot.
fault code_fault(const value& v) {
    if (v.code <= 0) return {FAULT_UNRECOGNIZED};
    if (v.robot == MODEL_NONE) return {FAULT_CODE_OF_NO_MODEL};  // a decoder's code, of no width: no frame is made of it
    return {};
}

}  // namespace

void read_as(const type_row& type, conversion& c) {
    if (type.read) type.read(c);  // a target only has none: the front end refuses it as a source
}

// A type that is a source only is never a target (the front end refuses the pair first).
fault write_as(const type_row& type, run_context& run, const value& v) {
    if (type.write) return type.write(run, v);
    if (type.write_signal) return type.write_signal(run, v.frames);
    return {FAULT_UNSUPPORTED};
}

void refuse_with(conversion& c, const fault& why, fault_place at) {
    c.failed = true;
    if (at.line == 0) at.line = c.line;
    say(c.run, why, at);
    if (&c.to == &svg_type) add_refusal_to_picture(c.run.picture, why, at);  // the picture says it too
}

void answer(conversion& c, const fault& written) {
    if (failed(written))
        refuse_with(c, written);
    else
        put_char(c.run.out, '\n');
}

bool deliver(conversion& c, const value& v) {
    run_context& run = c.run;
    if (&c.to == &svg_type) {  // every frame is drawn, refused ones too, once all have come
        if (v.kind == VALUE_SIGNAL) {
            add_to_picture(run.picture, v.frames);
            for (std::size_t i = 0; i < v.frames.count; ++i)  // a frame whose text is at fault is drawn, and refused
                if (const auto why = text_fault(v.frames.frames[i])) {
                    c.failed = true;
                    say(run, *why, {c.line, v.frames.signal_number, v.frames.signal_name, v.frames.count == 1});
                }
        } else if (const fault why = code_fault(v); failed(why)) {
            refuse_with(c, why);
        } else {
            add_to_picture(run.picture, code_signal(run.code_frame, v.code, v.robot));
        }
    } else if (c.to.library != LIBRARY_NONE) {  // gathered, and written once all have come
        if (v.kind == VALUE_SIGNAL) {
            if (!is_sound(c, v.frames)) return true;
            if (const fault f = gather_signal(run, c.to.library, v.frames); failed(f)) refuse_with(c, f, place_of(v.frames));
        } else if (const fault why = code_fault(v); failed(why)) {
            refuse_with(c, why);
        } else if (const fault f = gather_signal(run, c.to.library, code_signal(run.code_frame, v.code, v.robot)); failed(f)) {
            refuse_with(c, f);
        }
    } else if (v.kind == VALUE_SIGNAL) {
        if (c.to.operand != OPERAND_SIGNAL)
            deliver_commands(c, v.frames);
        else if (is_sound(c, v.frames))
            answer(c, write_as(c.to, run, v));
    } else if (c.to.operand != OPERAND_SIGNAL) {
        answer(c, write_labelled(c, v));
    } else if (const fault why = code_fault(v); failed(why)) {
        refuse_with(c, why);
    } else {
        answer(c, write_as(c.to, run, value{VALUE_SIGNAL, 0, MODEL_NONE, code_signal(run.code_frame, v.code, v.robot)}));
    }
    return run.out.error == 0;
}

// A text that holds several codes (a Broadlink text of two packets) gives each in turn.
bool deliver_reading(conversion& c, signal_reading r) {
    for (;;) {
        if (failed(r.why))
            refuse_with(c, r.why);
        else if (!deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, r.value}))
            return false;
        if (!r.more || c.from.read_next == nullptr) return c.run.out.error == 0;
        r = c.from.read_next(c.run);
    }
}

bool convert(run_context& run, const type_row& from, const type_row& to, std::span<const char* const> operands, read_fn read) {
    conversion c{run, from, to, operands.empty() ? std::string_view() : without_bom(operands[0]), operands};
    if (read != nullptr)
        read(c);
    else if (from.stream == STREAM_TEXTS && is_stream(operands))
        read_texts(c);
    else
        read_as(from, c);
    // -auto hands its text to the conversion of the type it told, which draws the picture: every
    // frame read, and each signal refused.
    if (&to == &svg_type && &from != &auto_type) {
        if (const fault drawn = picture(run); failed(drawn)) {
            c.failed = true;
            say(run, drawn);
        } else {
            put_char(run.out, '\n');
        }
    }
    // A library of what another source gave, written once it has all come; none where nothing
    // came but refusals. A library source writes its own.
    if (to.library != LIBRARY_NONE && from.library == LIBRARY_NONE && &from != &auto_type && (run.library.count != 0 || !c.failed))
        write_library(run, to.library, written_form(run.library, to.library), run.out);
    return !c.failed;
}

}  // namespace vexlo
