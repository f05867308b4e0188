#include <algorithm>
#include <new>

#include "convert.h"
#include "input.h"
#include "raw/reader.h"
#include "raw/stream.h"
#include "run/say.h"
#include "types.h"

namespace vexlo {

void read_text(conversion& c) { deliver_reading(c, c.from.read_one(c.run, c.operand)); }

namespace {

// The frames of a capture gathered into its signal, for a target that writes a signal whole: a
// capture ends at a space of signal_gap_us or more, or at whatever else ends a frame without a
// space (a timeout, an empty line, a labelled line's end, the text's end). A frame whose text
// is at fault refuses its capture at once; the capture's other frames are passed over.
struct capture {
    conversion& c;
    bool stream;
    bool open = false;     // a capture has begun
    bool refused = false;  // and was refused
    std::uint32_t line = 0;
    char name[line_head_size] = {};  // what a list's comment named it
    std::size_t name_size = 0;

    bool take(const raw_frame& frame) {
        signal_area& s = c.run.signal;
        if (!open) {
            start_signal(s, 0);
            open = true;
            refused = false;
            line = frame.line;
            raw_reader& reader = c.run.raw.reader;
            name_size = reader.named ? reader.name_size : 0;
            std::copy_n(reader.name, name_size, name);
            reader.named = false;
        }
        if (refused) {
        } else if (const auto why = text_fault(frame)) {
            said_at(frame.line, *why);
            refused = true;
        } else {
            add_frame(s, frame);
        }
        return frame.gap_us != 0 && frame.gap_us < signal_gap_us ? c.run.out.error == 0 || !stream : end();
    }
    bool end() {
        if (!open) return true;
        open = false;
        if (refused) return c.run.out.error == 0 || !stream;
        signal_area& s = c.run.signal;
        c.line = stream ? line : 0;
        if (failed(s.refusal)) {
            refuse_with(c, s.refusal);
        } else {
            ir_signal captured{s.frames, s.count, ORIGIN_CAPTURE};
            captured.signal_name = {name, name_size};
            deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, captured});
        }
        c.line = 0;
        return c.run.out.error == 0 || !stream;
    }
    void said_at(std::uint32_t at, const fault& why) {
        c.line = stream ? at : 0;
        refuse_with(c, why);
        c.line = 0;
    }
};

}  // namespace

// Every frame of the operands, joined by spaces, or of standard input, as it ends, its
// refusals naming the line it begins on in a stream; a note for each line passed over that
// could be a mistyped one. A code or name target names each frame as it ends; any other takes
// each capture whole.
void read_raw(conversion& c) {
    raw_lines& lines = c.run.raw;
    start_lines(lines.lines);
    ::new (&lines.reader) raw_reader;  // its counts and flags as at a text's start, its arrays left as they are
    const bool stream = is_stream(c.operands);
    const bool whole = c.to.operand == OPERAND_SIGNAL && &c.to != &svg_type;
    capture gathered{c, stream};
    auto take = [&](const raw_frame& frame) {
        if (whole) return gathered.take(frame);
        c.line = stream ? frame.line : 0;
        const bool more = deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, ir_signal{&frame, 1, ORIGIN_CAPTURE}}) || !stream;
        c.line = 0;
        return more;
    };
    auto note = [&](const fault& passed_over) {
        say(c.run, passed_over);
        return c.run.out.error == 0 || !stream;
    };
    // One operand of one line, as most are, is read where it stands: the assembler would hand
    // on the same line.
    const bool one_line = c.operands.size() == 1 && !stream && c.operand.size() <= line_capacity &&
                          c.operand.find('\n') == std::string_view::npos && c.operand.find('\r') == std::string_view::npos;
    if (one_line) {
        if (!feed_frames(lines.reader, c.operand, take, note) || !finish_frames(lines.reader, take, note)) return;
    } else {
        const source_end end = read_source(c.run, c.operands, [&](std::string_view piece) { return feed_raw_lines(lines, piece, take, note); });
        if (failed(end.why)) return refuse_with(c, end.why);
        if (!end.read || !finish_raw_lines(lines, take, note)) return;
    }
    if (!gathered.end()) return;
    if (lines.reader.frames == 0) refuse_with(c, {FAULT_RAW_NO_DURATIONS});
}

}  // namespace vexlo
