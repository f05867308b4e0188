#include <algorithm>
#include <utility>

#include "convert.h"
#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "input.h"
#include "raw/lines.h"
#include "types.h"
#include "white_space.h"

namespace vexlo {
namespace {

constinit line_assembler lines{};

// Codes of one line each: every line that is not blank is read as one code and answered as it
// ends, its refusals naming it in a stream.
void read_line_codes(conversion& c, text_reader parse) {
    bool any = false;
    const bool stream = is_stream(c);
    auto on_line = [&](const text_line& line) {
        if (is_blank(line.text)) return true;
        any = true;
        c.line = stream ? line.number : 0;
        const bool more = deliver_reading(c, parse(line.text)) || !stream;
        c.line = 0;
        return more;
    };
    auto on_long = [&](long_line) {
        any = true;
        return output.error == 0 || !is_stream(c);
    };
    if (read_lines(c, lines, on_line, on_long) && !any) answer(c, failure(fault{FAULT_NO_DEVICE_CODE}));
}

}  // namespace

void read_codes(conversion& c) { read_line_codes(c, c.from.read_one); }

// Each signal of the file, as it ends: a raw one at the end of its "data:" line.
void read_flipper(conversion& c) {
    static flipper_reader reader;
    start_flipper(reader);
    flipper_signal signal{};
    bool any = false;
    const bool stream = is_stream(c);
    auto take = [&] {
        any = true;
        if (!signal.reading.why.failed) return deliver_reading(c, signal.reading) || !stream;
        refuse_with(c, signal.reading.why.why, signal.place);
        return output.error == 0 || !stream;
    };
    auto on_line = [&](const text_line& line) {
        c.line = stream ? line.number : 0;
        const bool more = !feed_flipper(reader, line.text, &signal) || take();
        c.line = 0;
        return more;
    };
    auto on_long = [&](long_line) {
        any = any || drop_flipper_signal(reader);
        return output.error == 0 || !is_stream(c);
    };
    if (!read_lines(c, lines, on_line, on_long)) return;
    if (finish_flipper(reader, &signal)) take();
    if (!any) answer(c, failure(fault{FAULT_NO_FLIPPER_SIGNAL}));
}

namespace {
bool flipper_header_due = true;
}  // namespace

// A run writes one file: the header before its first signal written only (a refused one writes
// nothing).
outcome write_flipper(const value& v) {
    const outcome written = signal_flipper(v.frames, flipper_header_due);
    if (!written.failed) flipper_header_due = false;
    return written;
}

void start_writers() {
    flipper_header_due = true;
    start_raw_lists();
}

}  // namespace vexlo
