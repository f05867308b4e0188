#include <new>
#include <utility>

#include "convert.h"
#include "input.h"
#include "output.h"
#include "print.h"
#include "raw/reader.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "types.h"

namespace vexlo {
namespace {

// What a durations source holds between reads: the line being assembled and the reader's
// state. Constant-initialized, so that no run pays for it before it reads.
constinit raw_lines lines{};

}  // namespace

void read_text(conversion& c) { deliver_reading(c, c.from.read_one(c.operand)); }

// Every frame of the operands, joined by spaces, or of standard input, as it ends, its
// refusals naming the line it begins on in a stream; a note for each line passed over that
// could be a mistyped one.
void read_raw(conversion& c) {
    start_lines(lines.lines);
    ::new (&lines.reader) raw_reader;  // its counts and flags as at a text's start, its arrays left as they are
    const bool stream = is_stream(c);
    auto take = [&](const raw_frame& frame) {
        c.line = stream ? frame.line : 0;
        const bool more = deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, ir_signal{&frame, 1, ORIGIN_CAPTURE}}) || !stream;
        c.line = 0;
        return more;
    };
    auto note = [&](std::string_view line) {
        print_diagnostic({line});
        return output.error == 0 || !stream;
    };
    // One operand of one line, as most are, is read where it stands: the assembler would hand
    // on the same line.
    const bool one_line = c.operands.size() == 1 && !stream && c.operand.size() <= line_capacity &&
                          c.operand.find('\n') == std::string_view::npos && c.operand.find('\r') == std::string_view::npos;
    if (one_line) {
        if (!feed_frames(lines.reader, c.operand, take, note) || !finish_frames(lines.reader, take, note)) return;
    } else {
        if (!read_source(c, [&](std::string_view piece) { return feed_raw_lines(lines, piece, take, note); })) return;
        if (!finish_raw_lines(lines, take, note)) return;
    }
    if (lines.reader.frames == 0) answer(c, failure({FAULT_RAW_NO_DURATIONS}));
}

namespace {

bool list_written;  // by this run: the next list stands apart from it

}  // namespace

outcome write_raw(const value& v) {
    return std::exchange(list_written, true) ? signal_list_after_another(v.frames) : signal_list(v.frames);
}

void start_raw_lists() { list_written = false; }

}  // namespace vexlo
