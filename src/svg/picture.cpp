#include <algorithm>
#include <array>
#include <cstring>

#include "text_from.h"
#include "catalogue/catalogue.h"
#include "faults/lines.h"
#include "irtext/put_text.h"
#include "picture.h"
#include "raw/frame.h"
#include "raw/writer.h"

namespace vexlo {
namespace {

struct drawn_frame {
    raw_frame frame;
    bool ideal;  // a code's own frame: no ideal frame to draw behind it
    char name[64];  // the name of the signal it is of, from a file of signals; cut to fit
    std::size_t name_size;
};
constinit std::array<drawn_frame, max_drawn_frames> drawn{};
std::size_t drawn_count;
std::uint64_t left_out;
std::uint32_t carrier_hz;  // of the first frame; 0 for none stated

// The layout, in the picture's units (one a pixel at its width of 800).
constexpr int width = 800, left = 44, right = 24, plot = width - left - right;
constexpr int top = 34, row_height = 136, wave_top = 34, wave_height = 40, bottom = 28;
constexpr std::string_view pulse_colour = "#1f5fbf", fault_colour = "#d62728", text_colour = "#222222", axis_colour = "#888888";

// The picture's text, built in a fixed area: 32 frames of at most 1000 durations.
std::array<char, 64 * 1024 + max_drawn_frames * (max_frame_durations * 96 + 4096)> area;
std::size_t size;

// Nearly all pieces are short, and a picture is made of many: one below 16 characters is copied
// a character at a time, which is quicker for so few than a call to memcpy.
void put(std::string_view text) {
    const std::size_t n = std::min(text.size(), area.size() - size);
    char* out = area.data() + size;
    if (n >= 16)
        std::memcpy(out, text.data(), n);
    else
        for (std::size_t i = 0; i < n; ++i) out[i] = text[i];
    size += n;
}
void put_number(std::uint64_t value) {
    if (area.size() - size < longest_decimal) return;
    size = static_cast<std::size_t>(put_decimal(area.data() + size, value) - area.data());
}
// A coordinate with one decimal.
void put_coordinate(double x) {
    const auto tenths = static_cast<std::uint64_t>(std::max(0.0, x) * 10 + 0.5);
    put_number(tenths / 10);
    if (size + 2 > area.size()) return;
    area[size++] = '.';
    area[size++] = static_cast<char>('0' + tenths % 10);
}
// The length of the UTF-8 character that begins text, which XML may hold: 0 for a byte that
// begins none (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF,
// U+FFFE and U+FFFF), and as a negative length the bytes of a character cut short by the end.
int character_length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    const int length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3 : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
    if (length == 0) return 0;
    // The second byte's range narrows for E0, ED, F0 and F4; every other continuation byte is 80 to BF.
    const unsigned low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) == text.size()) return -i;
        const unsigned b = byte(static_cast<std::size_t>(i));
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xbf)) return 0;
    }
    if (lead == 0xef && byte(1) == 0xbf && byte(2) >= 0xbe) return 0;  // U+FFFE and U+FFFF are no XML characters
    return length;
}

// Text is escaped for XML: refusals echo the words of a capture. A character that a refusal cut
// short before its "..." is left out; a byte of no character is written as "\xHH", a control
// character as "?".
void put_escaped(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::string_view rest = text_from(text, at);
        const int length = character_length(rest);
        if (length > 1) {
            put(rest.substr(0, static_cast<std::size_t>(length)));
            at += static_cast<std::size_t>(length);
            continue;
        }
        if (length == 0) {
            // A character cut short by the three dots of a cut word: its bytes are a valid start.
            std::size_t run = 1;
            while (run < rest.size() && run < 4 && (static_cast<unsigned char>(rest[run]) & 0xc0) == 0x80) ++run;
            if (character_length(rest.substr(0, run)) < 0 && text_from(rest, run).starts_with("...")) {
                at += run;
                continue;
            }
            char hex[4] = {'\\', 'x'};
            put_hex_byte(hex + 2, static_cast<unsigned char>(c));
            put(std::string_view(hex, 4));
            ++at;
            continue;
        }
        ++at;
        if (length < 0) continue;  // cut short by the end of the text
        switch (c) {
        case '&': put("&amp;"); break;
        case '<': put("&lt;"); break;
        case '>': put("&gt;"); break;
        case '"': put("&quot;"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) put("?");
            else put(std::string_view(&c, 1));
        }
    }
}

void put_text(double x, double y, std::string_view colour, std::string_view font_size, std::string_view anchor, auto&& content) {
    put("<text x=\"");
    put_coordinate(x);
    put("\" y=\"");
    put_coordinate(y);
    put("\" fill=\"");
    put(colour);
    put("\" font-size=\"");
    put(font_size);
    put("\" text-anchor=\"");
    put(anchor);
    put("\">");
    content();
    put("</text>\n");
}

void put_rect(double x, double y, double w, double h, std::string_view colour, std::string_view extra = {}) {
    put("<rect x=\"");
    put_coordinate(x);
    put("\" y=\"");
    put_coordinate(y);
    put("\" width=\"");
    put_coordinate(std::max(w, 0.5));
    put("\" height=\"");
    put_coordinate(h);
    put("\" fill=\"");
    put(colour);
    put("\"");
    put(extra);
    put("/>\n");
}

std::uint64_t length_of(const raw_frame& f) {
    std::uint64_t us = 0;
    for (std::size_t i = 0; i < f.count; ++i) us += f.durations[i];
    return us;
}

// A step of the time axis that gives at most a dozen ticks: 1, 2 or 5 times a power of ten ms.
std::uint64_t tick_step_ms(std::uint64_t longest_us) {
    for (std::uint64_t step = 1;; step *= 10)
        for (std::uint64_t times : {1, 2, 5})
            if (longest_us / 1000 / (step * times) < 12) return step * times;
}

// The pulses of a frame as one path of filled boxes: the first moved to, each next one from the
// corner where the last began, "m dx 0h w v40h-w z".
void put_pulses(const raw_frame& f, double y0, double scale, std::string_view colour, std::string_view extra) {
    put("<path fill=\"");
    put(colour);
    put("\"");
    put(extra);
    put(" d=\"M");
    put_number(left);
    put(" ");
    put_number(static_cast<std::uint64_t>(y0 + wave_top));
    std::uint64_t t = 0, last = 0;
    for (std::size_t i = 0; i < f.count; t += f.durations[i], ++i) {
        if (i % 2 != 0) continue;
        const double w = std::max(f.durations[i] * scale, 0.5);
        put("m");
        put_coordinate(static_cast<double>(t - last) * scale);
        put(" 0h");
        put_coordinate(w);
        put("v40h-");
        put_coordinate(w);
        put("z");
        last = t;
    }
    put("\"/>\n");
}

// The name of the signal a frame is of, where a file named it: "frame 2 (Power)".
void put_signal_name(const drawn_frame& d) {
    if (d.name_size == 0) return;
    put(" (");
    put_escaped(std::string_view(d.name, d.name_size));
    put(")");
}

void put_row(const drawn_frame& d, std::size_t row, double scale, std::uint64_t step_ms, std::uint64_t longest_us) {
    const raw_frame& f = d.frame;
    const double y0 = top + static_cast<double>(row) * row_height;
    const frame_reading reading = read_robot_frame(f);
    // The title: the command, or the refusal.
    if (reading.command) {
        const auto name = command_name(reading.command->code, reading.command->robot);
        put_text(left, y0 + 16, text_colour, "13", "start", [&] {
            put("frame ");
            put_number(f.number);
            put_signal_name(d);
            put(": ");
            put(name ? text(*name) : std::string_view("(no name)"));
            put(" \u00b7 0x");
            char hex[8];
            const auto code = static_cast<std::uint32_t>(reading.command->code);
            put(std::string_view(hex, static_cast<std::size_t>(put_hex(hex, code, hex_digits(code)) - hex)));
            put(reading.command->robot == MODEL_V1 ? " \u00b7 Sapien v1" : " \u00b7 Sapien v2");
        });
        if (!d.ideal) put_pulses(code_signal(reading.command->code, reading.command->robot).frames[0], y0, scale, pulse_colour, " fill-opacity=\"0.2\"");
    } else {
        put_text(left, y0 + 16, fault_colour, "12", "start", [&] {
            if (d.name_size == 0) return put_escaped(fault_line(reading.why));
            put("frame ");  // "frame 2 (Power): ...", as the titles of named frames
            put_number(f.number);
            put_signal_name(d);
            put(": ");
            put_escaped(fault_reason(reading.why));
        });
    }
    // The wave: its pulses filled on the line of its spaces, the durations at fault in the
    // second colour with their lengths.
    const double high = y0 + wave_top, low = y0 + wave_top + wave_height;
    const std::uint64_t length = length_of(f);
    put("<path stroke=\"");
    put(pulse_colour);
    put("\" d=\"M");
    put_number(left);
    put(" ");
    put_number(static_cast<std::uint64_t>(low));
    put("H");
    put_coordinate(left + static_cast<double>(length) * scale);
    put("\"/>\n");
    put_pulses(f, y0, scale, pulse_colour, {});
    std::uint64_t t = 0;
    for (std::size_t i = 0; i < f.count; t += f.durations[i], ++i) {
        if (i != reading.fault_at && i != reading.fault_also) continue;
        const double x = left + static_cast<double>(t) * scale, w = f.durations[i] * scale;
        put_rect(x, high, w, wave_height, fault_colour, i % 2 == 0 ? std::string_view() : std::string_view(" fill-opacity=\"0.35\""));
        put_text(x + w / 2, high - 4, fault_colour, "11", "middle", [&] {
            put_number(f.durations[i]);
            put(" \u00b5s");
            if (i == reading.fault_at && reading.missed[0] != 0) {
                put(" (");
                put_number(reading.missed[0]);
                if (reading.missed[1] != 0) {
                    put(" or ");
                    put_number(reading.missed[1]);
                }
                put(" \u00b5s)");
            }
        });
    }
    // The bits, under each space and the pulse after it: one text, a position for each of its
    // characters, as SVG allows.
    if (reading.command) {
        put("<text fill=\"");
        put(text_colour);
        put("\" font-size=\"11\" text-anchor=\"middle\" y=\"");
        put_number(static_cast<std::uint64_t>(low + 14));
        put("\" x=\"");
        t = f.durations[0];
        for (std::size_t i = 1; i + 1 < f.count; i += 2) {
            const double middle = left + (static_cast<double>(t) + (f.durations[i] + f.durations[i + 1]) / 2.0) * scale;
            t += f.durations[i] + f.durations[i + 1];
            if (i != 1) put(" ");
            put_coordinate(middle);
        }
        put("\">");
        const std::size_t bits = (f.count - 1) / 2;
        for (std::size_t k = 0; k < bits; ++k) put((reading.command->code >> (bits - 1 - k)) & 1 ? "1" : "0");
        put("</text>\n");
    }
    // The time axis in milliseconds: its line and ticks one path, a label a tick.
    const double axis = low + 24;
    put("<path stroke=\"");
    put(axis_colour);
    put("\" d=\"M");
    put_number(left);
    put(" ");
    put_number(static_cast<std::uint64_t>(axis));
    put("H");
    put_coordinate(left + static_cast<double>(longest_us) * scale);
    put("M");
    put_number(left);
    put(" ");
    put_number(static_cast<std::uint64_t>(axis));
    put("v5");
    // Each tick is one step from the last one's foot: the step's text is made once and repeated.
    const std::size_t step_at = size;
    if (step_ms * 1000 <= longest_us) {
        put("m");
        put_coordinate(static_cast<double>(step_ms * 1000) * scale);
        put(" -5v5");
    }
    const std::string_view step(area.data() + step_at, size - step_at);
    for (std::uint64_t ms = 2 * step_ms; ms * 1000 <= longest_us; ms += step_ms) put(step);
    put("\"/>\n");
    put("<g fill=\"");
    put(axis_colour);
    put("\" font-size=\"10\" text-anchor=\"middle\" transform=\"translate(0 ");
    put_number(static_cast<std::uint64_t>(axis + 17));
    put(")\">");
    for (std::uint64_t ms = 0; ms * 1000 <= longest_us; ms += step_ms) {
        put("<text x=\"");
        put_coordinate(left + static_cast<double>(ms * 1000) * scale);
        put("\">");
        put_number(ms);
        put(" ms</text>");
    }
    put("</g>\n");
}

}  // namespace

void start_picture() {
    drawn_count = 0;
    left_out = 0;
    carrier_hz = 0;
}

void add_to_picture(const ir_signal& s) {
    for (std::size_t i = 0; i < s.count; ++i) {
        if (drawn_count == 0 && left_out == 0) carrier_hz = s.frames[i].carrier_hz;
        if (drawn_count == drawn.size()) {
            ++left_out;
            continue;
        }
        // The durations that count, not the whole area of the frame.
        raw_frame& f = drawn[drawn_count].frame;
        const raw_frame& from = s.frames[i];
        std::copy_n(from.durations, from.count, f.durations);
        f.count = from.count;
        f.number = static_cast<std::uint32_t>(drawn_count + 1);
        f.carrier_hz = from.carrier_hz;
        f.gap_us = from.gap_us;
        f.fault = from.fault;
        drawn[drawn_count].name_size = std::min(s.signal_name.size(), sizeof drawn[drawn_count].name);
        std::copy_n(s.signal_name.data(), drawn[drawn_count].name_size, drawn[drawn_count].name);
        drawn[drawn_count++].ideal = s.origin == ORIGIN_CODE;
    }
}

outcome picture() {
    if (drawn_count == 0) return failure({FAULT_SVG_NO_FRAME});
    std::uint64_t longest = 1;
    for (std::size_t i = 0; i < drawn_count; ++i) longest = std::max(longest, length_of(drawn[i].frame));
    const double scale = static_cast<double>(plot) / static_cast<double>(longest);
    const int height = top + static_cast<int>(drawn_count) * row_height + bottom;
    size = 0;
    put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"800\" height=\"");
    put_number(static_cast<std::uint64_t>(height));
    put("\" viewBox=\"0 0 800 ");
    put_number(static_cast<std::uint64_t>(height));
    put("\" font-family=\"sans-serif\">\n");
    put("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
    put_text(width - right, 18, axis_colour, "12", "end", [&] {
        put("carrier ");
        put_number(carrier_hz != 0 ? carrier_hz : sapien_carrier_hz);
        put(" Hz");
    });
    for (std::size_t i = 0; i < drawn_count; ++i) put_row(drawn[i], i, scale, tick_step_ms(longest), longest);
    if (left_out != 0)
        put_text(left, height - 10, text_colour, "12", "start", [&] {
            put_number(left_out);
            put(left_out == 1 ? " more frame not drawn" : " more frames not drawn");
        });
    put("</svg>");
    return made(std::string_view(area.data(), size));
}

}  // namespace vexlo
