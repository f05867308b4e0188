#include <new>

#include "convert.h"
#include "input.h"
#include "raw/reader.h"
#include "raw/stream.h"
#include "run/say.h"
#include "types.h"

namespace vexlo {

void read_text(conversion& c) { deliver_reading(c, c.from.read_one(c.run, c.operand)); }

// Every frame of the operands, joined by spaces, or of standard input, as it ends, its
// refusals naming the line it begins on in a stream; a note for each line passed over that
// could be a mistyped one.
void read_raw(conversion& c) {
    raw_lines& lines = c.run.raw;
    start_lines(lines.lines);
    ::new (&lines.reader) raw_reader;  // its counts and flags as at a text's start, its arrays left as they are
    const bool stream = is_stream(c.operands);
    auto take = [&](const raw_frame& frame) {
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
    if (lines.reader.frames == 0) refuse_with(c, {FAULT_RAW_NO_DURATIONS});
}

}  // namespace vexlo
