#include "convert.h"
#include "input.h"
#include "raw/lines.h"
#include "types.h"
#include "white_space.h"

namespace vexlo {
namespace {

// A line too long for the assembler is refused by its number.
fault too_long(long_line l) { return {FAULT_RAW_LINE_TOO_LONG, 0, {l.number, line_capacity}}; }

}  // namespace

// Every line that is neither blank nor a "#" comment is read as one code and answered as it
// ends, its refusals naming it in a stream.
void read_line_codes(conversion& c, text_reader parse, line_test passed_over) {
    bool any = false;
    const bool stream = is_stream(c.operands);
    auto on_line = [&](const text_line& line) {
        if (is_blank(line.text) || trimmed_front(line.text).starts_with('#')) return true;
        if (passed_over != nullptr && passed_over(c.run, line.text)) return true;
        any = true;
        c.line = stream ? line.number : 0;
        const bool more = deliver_reading(c, parse(c.run, line.text)) || !stream;
        c.line = 0;
        return more;
    };
    auto on_long = [&](long_line l) {
        any = true;
        refuse_with(c, too_long(l));
        return c.run.out.error == 0 || !stream;
    };
    const source_end end = read_lines(c.run, c.operands, c.run.lines, on_line, on_long);
    if (failed(end.why)) return refuse_with(c, end.why);
    if (end.read && !any) refuse_with(c, {FAULT_NO_DEVICE_CODE});
}

void read_codes(conversion& c) { read_line_codes(c, c.from.read_one); }

// Each signal of the file, as it ends: a raw one at the end of its "data:" line.
void read_flipper(conversion& c) {
    start_flipper(c.run);
    flipper_signal signal{};
    bool any = false;
    const bool stream = is_stream(c.operands);
    auto take = [&] {
        any = true;
        if (!failed(signal.reading.why)) return deliver_reading(c, signal.reading) || !stream;
        refuse_with(c, signal.reading.why, signal.place);
        return c.run.out.error == 0 || !stream;
    };
    auto on_line = [&](const text_line& line) {
        c.line = stream ? line.number : 0;
        const bool more = !feed_flipper(c.run, line.text, &signal) || take();
        c.line = 0;
        return more;
    };
    auto on_long = [&](long_line l) {
        refuse_with(c, too_long(l));
        any = any || drop_flipper_signal(c.run);
        return c.run.out.error == 0 || !stream;
    };
    const source_end end = read_lines(c.run, c.operands, c.run.lines, on_line, on_long);
    if (failed(end.why)) return refuse_with(c, end.why);
    if (!end.read) return;
    if (finish_flipper(c.run, &signal)) take();
    if (!any) refuse_with(c, {FAULT_NO_FLIPPER_SIGNAL});
}

}  // namespace vexlo
