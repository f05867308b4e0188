#include <algorithm>
#include <array>

#include "characters.h"
#include "text_from.h"
#include "catalogue/catalogue.h"
#include "faults/lines.h"
#include "irtext/put_text.h"
#include "picture.h"
#include "raw/frame.h"
#include "raw/writer.h"
#include "run/context.h"

namespace vexlo {
namespace {


// The layout, in the picture's units (one a pixel at its width of 800).
constexpr int width = 800, left = 44, right = 24, plot = width - left - right;
constexpr int top = 34, row_height = 136, wave_top = 34, wave_height = 40, bottom = 28;
constexpr std::string_view pulse_colour = "#1f5fbf", fault_colour = "#d62728", text_colour = "#222222", axis_colour = "#888888";

// The picture is written into the run's answers as it is made.
void put_number(channel& c, std::uint64_t value) { put_decimal(c, value); }
// A coordinate with one decimal.
char* put_coordinate(char* at, double x) {
    const auto tenths = static_cast<std::uint64_t>(std::max(0.0, x) * 10 + 0.5);
    at = put_decimal(at, tenths / 10);
    *at++ = '.';
    *at++ = static_cast<char>('0' + tenths % 10);
    return at;
}
constexpr std::size_t longest_coordinate = longest_decimal + 2;
void put_coordinate(channel& c, double x) { done(c, put_coordinate(room(c, longest_coordinate), x)); }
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
void put_escaped(channel& c, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char ch = text[at];
        const std::string_view rest = text_from(text, at);
        const int length = character_length(rest);
        if (length > 1) {
            put(c, rest.substr(0, static_cast<std::size_t>(length)));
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
            put_hex_byte(hex + 2, static_cast<unsigned char>(ch));
            put(c, std::string_view(hex, 4));
            ++at;
            continue;
        }
        ++at;
        if (length < 0) continue;  // cut short by the end of the text
        switch (ch) {
        case '&': put(c, "&amp;"); break;
        case '<': put(c, "&lt;"); break;
        case '>': put(c, "&gt;"); break;
        case '"': put(c, "&quot;"); break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) put(c, "?");
            else put(c, std::string_view(&ch, 1));
        }
    }
}

void put_text(channel& c, double x, double y, std::string_view colour, std::string_view font_size, std::string_view anchor, auto&& content) {
    put(c, "<text x=\"");
    put_coordinate(c, x);
    put(c, "\" y=\"");
    put_coordinate(c, y);
    put(c, "\" fill=\"");
    put(c, colour);
    put(c, "\" font-size=\"");
    put(c, font_size);
    put(c, "\" text-anchor=\"");
    put(c, anchor);
    put(c, "\">");
    content();
    put(c, "</text>\n");
}

void put_rect(channel& c, double x, double y, double w, double h, std::string_view colour, std::string_view extra = {}) {
    put(c, "<rect x=\"");
    put_coordinate(c, x);
    put(c, "\" y=\"");
    put_coordinate(c, y);
    put(c, "\" width=\"");
    put_coordinate(c, std::max(w, 0.5));
    put(c, "\" height=\"");
    put_coordinate(c, h);
    put(c, "\" fill=\"");
    put(c, colour);
    put(c, "\"");
    put(c, extra);
    put(c, "/>\n");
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
void put_pulses(channel& c, const raw_frame& f, double y0, double scale, std::string_view colour, std::string_view extra) {
    put(c, "<path fill=\"");
    put(c, colour);
    put(c, "\"");
    put(c, extra);
    put(c, " d=\"M");
    put_number(c, left);
    put(c, " ");
    put_number(c, static_cast<std::uint64_t>(y0 + wave_top));
    std::uint64_t t = 0, last = 0;
    for (std::size_t i = 0; i < f.count; t += f.durations[i], ++i) {
        if (i % 2 != 0) continue;
        const double w = std::max(f.durations[i] * scale, 0.5);
        put(c, "m");
        put_coordinate(c, static_cast<double>(t - last) * scale);
        put(c, " 0h");
        put_coordinate(c, w);
        put(c, "v40h-");
        put_coordinate(c, w);
        put(c, "z");
        last = t;
    }
    put(c, "\"/>\n");
}

// The name of the signal a frame is of, where a file named it: "frame 2 (Power)".
void put_signal_name(channel& c, const drawn_frame& d) {
    if (d.name_size == 0) return;
    put(c, " (");
    put_escaped(c, std::string_view(d.name, d.name_size));
    put(c, ")");
}

// A piece of a fault's line, escaped for XML.
void put_escaped_piece(void* to, std::string_view piece) { put_escaped(*static_cast<channel*>(to), piece); }

void put_row(channel& c, code_area& work, const drawn_frame& d, std::size_t row, double scale, std::uint64_t step_ms, std::uint64_t longest_us) {
    const raw_frame f = frame_of(d.frame);
    const double y0 = top + static_cast<double>(row) * row_height;
    if (d.said_size != 0) return put_text(c, left, y0 + 16, fault_colour, "12", "start", [&] { put_escaped(c, {d.said, d.said_size}); });
    const frame_reading reading = read_robot_frame(f);
    // The title: the command, or the refusal.
    if (reading.command) {
        const auto name = command_name(reading.command->code, reading.command->robot);
        put_text(c, left, y0 + 16, text_colour, "13", "start", [&] {
            put(c, "frame ");
            put_number(c, f.number);
            put_signal_name(c, d);
            put(c, ": ");
            put(c, name ? text(*name) : std::string_view("(no name)"));
            put(c, " \u00b7 0x");
            char hex[8];
            const auto code = static_cast<std::uint32_t>(reading.command->code);
            put(c, std::string_view(hex, static_cast<std::size_t>(put_hex(hex, code, hex_digits(code)) - hex)));
            put(c, reading.command->robot == MODEL_V1 ? " \u00b7 Sapien v1" : " \u00b7 Sapien v2");
        });
        if (!d.ideal) put_pulses(c, code_signal(work, reading.command->code, reading.command->robot).frames[0], y0, scale, pulse_colour, " fill-opacity=\"0.2\"");
    } else {
        put_text(c, left, y0 + 16, fault_colour, "12", "start", [&] {
            if (d.name_size == 0) return fault_line(reading.why, {}, {put_escaped_piece, &c});
            put(c, "frame ");  // "frame 2 (Power): ...", as the titles of named frames
            put_number(c, f.number);
            put_signal_name(c, d);
            put(c, ": ");
            fault_reason(reading.why, {put_escaped_piece, &c});
        });
    }
    // The wave: its pulses filled on the line of its spaces, the durations at fault in the
    // second colour with their lengths.
    const double high = y0 + wave_top, low = y0 + wave_top + wave_height;
    const std::uint64_t length = length_of(f);
    put(c, "<path stroke=\"");
    put(c, pulse_colour);
    put(c, "\" d=\"M");
    put_number(c, left);
    put(c, " ");
    put_number(c, static_cast<std::uint64_t>(low));
    put(c, "H");
    put_coordinate(c, left + static_cast<double>(length) * scale);
    put(c, "\"/>\n");
    put_pulses(c, f, y0, scale, pulse_colour, {});
    std::uint64_t t = 0;
    for (std::size_t i = 0; i < f.count; t += f.durations[i], ++i) {
        if (i != reading.fault_at && i != reading.fault_also) continue;
        const double x = left + static_cast<double>(t) * scale, w = f.durations[i] * scale;
        put_rect(c, x, high, w, wave_height, fault_colour, i % 2 == 0 ? std::string_view() : std::string_view(" fill-opacity=\"0.35\""));
        put_text(c, x + w / 2, high - 4, fault_colour, "11", "middle", [&] {
            put_number(c, f.durations[i]);
            put(c, " \u00b5s");
            if (i == reading.fault_at && reading.missed[0] != 0) {
                put(c, " (");
                put_number(c, reading.missed[0]);
                if (reading.missed[1] != 0) {
                    put(c, " or ");
                    put_number(c, reading.missed[1]);
                }
                put(c, " \u00b5s)");
            }
        });
    }
    // The bits, under each space and the pulse after it: one text, a position for each of its
    // characters, as SVG allows.
    if (reading.command) {
        put(c, "<text fill=\"");
        put(c, text_colour);
        put(c, "\" font-size=\"11\" text-anchor=\"middle\" y=\"");
        put_number(c, static_cast<std::uint64_t>(low + 14));
        put(c, "\" x=\"");
        t = f.durations[0];
        for (std::size_t i = 1; i + 1 < f.count; i += 2) {
            const double middle = left + (static_cast<double>(t) + (f.durations[i] + f.durations[i + 1]) / 2.0) * scale;
            t += f.durations[i] + f.durations[i + 1];
            if (i != 1) put(c, " ");
            put_coordinate(c, middle);
        }
        put(c, "\">");
        const std::size_t bits = (f.count - 1) / 2;
        for (std::size_t k = 0; k < bits; ++k) put(c, (reading.command->code >> (bits - 1 - k)) & 1 ? "1" : "0");
        put(c, "</text>\n");
    }
    // The time axis in milliseconds: its line and ticks one path, a label a tick.
    const double axis = low + 24;
    put(c, "<path stroke=\"");
    put(c, axis_colour);
    put(c, "\" d=\"M");
    put_number(c, left);
    put(c, " ");
    put_number(c, static_cast<std::uint64_t>(axis));
    put(c, "H");
    put_coordinate(c, left + static_cast<double>(longest_us) * scale);
    put(c, "M");
    put_number(c, left);
    put(c, " ");
    put_number(c, static_cast<std::uint64_t>(axis));
    put(c, "v5");
    // Each tick is one step from the last one's foot: the step's text is made once and repeated.
    char step_text[1 + longest_coordinate + 5];
    char* step_end = step_text;
    if (step_ms * 1000 <= longest_us) step_end = vexlo::put_text(put_coordinate(vexlo::put_text(step_text, "m"), static_cast<double>(step_ms * 1000) * scale), " -5v5");
    const std::string_view step(step_text, static_cast<std::size_t>(step_end - step_text));
    for (std::uint64_t ms = step_ms; ms * 1000 <= longest_us; ms += step_ms) put(c, step);
    put(c, "\"/>\n");
    put(c, "<g fill=\"");
    put(c, axis_colour);
    put(c, "\" font-size=\"10\" text-anchor=\"middle\" transform=\"translate(0 ");
    put_number(c, static_cast<std::uint64_t>(axis + 17));
    put(c, ")\">");
    for (std::uint64_t ms = 0; ms * 1000 <= longest_us; ms += step_ms) {
        put(c, "<text x=\"");
        put_coordinate(c, left + static_cast<double>(ms * 1000) * scale);
        put(c, "\">");
        put_number(c, ms);
        put(c, " ms</text>");
    }
    put(c, "</g>\n");
}

}  // namespace

void start_picture(picture_area& p) {
    p.count = 0;
    p.left_out = 0;
    p.carrier_hz = 0;
}

void add_to_picture(picture_area& p, const ir_signal& s) {
    for (std::size_t i = 0; i < s.count; ++i) {
        if (p.count == 0 && p.left_out == 0) p.carrier_hz = s.frames[i].carrier_hz;
        if (p.count == p.drawn.size()) {
            ++p.left_out;
            continue;
        }
        // The durations that count, not the whole area of the frame.
        drawn_frame& d = p.drawn[p.count];
        frame_area& f = d.frame;
        const raw_frame& from = s.frames[i];
        std::copy_n(from.durations, from.count, f.durations);
        f.count = from.count;
        f.number = static_cast<std::uint32_t>(p.count + 1);
        f.carrier_hz = from.carrier_hz;
        f.gap_us = from.gap_us;
        f.fault = from.fault != nullptr ? *from.fault : raw_fault{};
        d.name_size = std::min(s.signal_name.size(), sizeof d.name);
        std::copy_n(s.signal_name.data(), d.name_size, d.name);
        d.ideal = s.origin == ORIGIN_CODE;
        d.said_size = 0;
        ++p.count;
    }
}

void add_refusal_to_picture(picture_area& p, const fault& why, const fault_place& at) {
    if (p.count == 0 && p.left_out == 0) p.carrier_hz = 0;
    if (p.count == p.drawn.size()) {
        ++p.left_out;
        return;
    }
    drawn_frame& d = p.drawn[p.count++];
    d.frame.count = 0;
    d.name_size = 0;
    struct cut_line {
        drawn_frame& row;
        static void put(void* to, std::string_view piece) {
            drawn_frame& d = static_cast<cut_line*>(to)->row;
            const std::size_t n = std::min(piece.size(), sizeof d.said - d.said_size);
            std::copy_n(piece.data(), n, d.said + d.said_size);
            d.said_size += n;
        }
    } line{d};
    d.said_size = 0;
    fault_line(why, at, {cut_line::put, &line});
    d.said_size = complete_characters({d.said, d.said_size}).size();
}

fault picture(run_context& run) {
    const picture_area& p = run.picture;
    channel& c = run.out;
    if (p.count == 0) return {FAULT_SVG_NO_FRAME};
    std::uint64_t longest = 1;
    for (std::size_t i = 0; i < p.count; ++i) longest = std::max(longest, length_of(frame_of(p.drawn[i].frame)));
    const double scale = static_cast<double>(plot) / static_cast<double>(longest);
    const int height = top + static_cast<int>(p.count) * row_height + bottom;
    put(c, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"800\" height=\"");
    put_number(c, static_cast<std::uint64_t>(height));
    put(c, "\" viewBox=\"0 0 800 ");
    put_number(c, static_cast<std::uint64_t>(height));
    put(c, "\" font-family=\"sans-serif\">\n");
    put(c, "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
    put_text(c, width - right, 18, axis_colour, "12", "end", [&] {
        put(c, "carrier ");
        put_number(c, p.carrier_hz != 0 ? p.carrier_hz : sapien_carrier_hz);
        put(c, " Hz");
    });
    for (std::size_t i = 0; i < p.count; ++i) put_row(c, run.code_frame, p.drawn[i], i, scale, tick_step_ms(longest), longest);
    if (p.left_out != 0)
        put_text(c, left, height - 10, text_colour, "12", "start", [&] {
            put_number(c, p.left_out);
            put(c, p.left_out == 1 ? " more frame not drawn" : " more frames not drawn");
        });
    put(c, "</svg>");
    return {};
}

}  // namespace vexlo
