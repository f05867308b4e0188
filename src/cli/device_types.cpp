#include "convert.h"
#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "input.h"
#include "raw/lines.h"
#include "types.h"

namespace vexlo {
namespace {

bool deliver_reading(conversion& c, const signal_reading& r) {
    if (r.why.failed) {
        answer(c, r.why);
        return output.error == 0;
    }
    return deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, r.value});
}

bool is_blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Codes of one line each: every line that is not blank is read as one code and answered as it
// ends.
void read_line_codes(conversion& c, signal_reading (*parse)(std::string_view)) {
    line_assembler lines;
    bool any = false;
    auto on_line = [&](const text_line& line) {
        if (is_blank(line.text)) return true;
        any = true;
        if (line.cut) {
            answer(c, failure("vexlo: a line longer than 65536 characters"));
            return true;
        }
        return deliver_reading(c, parse(line.text)) || !is_stream(c);
    };
    if (!read_source(c, [&](std::string_view piece) { return feed_lines(lines, piece, on_line); })) return;
    finish_lines(lines, on_line);
    if (!any) answer(c, failure("vexlo: no code in the text"));
}

}  // namespace

void read_broadlink(conversion& c) { read_line_codes(c, broadlink_signal); }
void read_sendir(conversion& c) { read_line_codes(c, sendir_signal); }
void read_tuya(conversion& c) { read_line_codes(c, tuya_signal); }
void read_tasmota(conversion& c) { read_line_codes(c, tasmota_signal); }

// Each signal of the file, as it ends.
void read_flipper(conversion& c) {
    static flipper_reader reader;
    start_flipper(reader);
    line_assembler lines;
    flipper_signal signal{};
    bool any = false;
    auto take = [&] {
        any = true;
        return deliver_reading(c, signal.reading) || !is_stream(c);
    };
    auto on_line = [&](const text_line& line) { return !feed_flipper(reader, line.text, &signal) || take(); };
    if (!read_source(c, [&](std::string_view piece) { return feed_lines(lines, piece, on_line); })) return;
    finish_lines(lines, on_line);
    if (finish_flipper(reader, &signal)) take();
    if (!any) answer(c, failure("vexlo: no signal in the Flipper file"));
}

outcome write_broadlink(const value& v) { return signal_broadlink(v.frames); }
outcome write_sendir(const value& v) { return signal_sendir(v.frames); }
outcome write_tuya(const value& v) { return signal_tuya(v.frames); }
outcome write_tasmota(const value& v) { return signal_tasmota(v.frames); }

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

void start_writers() { flipper_header_due = true; }

}  // namespace vexlo
