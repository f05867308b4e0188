#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "faults/lines.h"
#include "irtext/put_text.h"
#include "outcome.h"
#include "raw/ir_signal.h"
#include "white_space.h"

namespace vexlo {

// The Flipper Zero infrared file: "Filetype: IR signals file" and "Version: 1", then signals of
// "key: value" lines, each from its "name:" line on; "#" begins a comment line, lines may end
// in CR LF. A "type: raw" signal gives its "frequency:" and, in "data:", its durations, pulse
// first and all unsigned; a "type: parsed" signal names a protocol and its address and command.

// The lines that begin every file; a reader passes over them.
inline constexpr std::string_view flipper_file_header = "Filetype: IR signals file\nVersion: 1\n";

// The limits of a raw signal, as the Flipper's firmware reads a file: a carrier of 10 to 1000 kHz,
// at most 1024 values in "data:", each a duration of at most max_duration_us.
inline constexpr std::uint32_t flipper_lowest_carrier = 10000, flipper_highest_carrier = 1000000;
inline constexpr std::size_t flipper_most_values = 1024;

// The duty cycle every signal is written with.
inline constexpr std::string_view flipper_duty_cycle = "0.330000";

// The characters of a raw signal of a name and a number of durations at most: its keys, the
// name, the carrier and the duty cycle, each duration after a space.
[[nodiscard]] constexpr std::size_t flipper_text_size(std::size_t name, std::size_t durations) {
    constexpr std::size_t keys = std::string_view("#\nname: \ntype: raw\nfrequency: \nduty_cycle: \ndata:").size();
    return keys + name + longest_decimal + flipper_duty_cycle.size() + durations * (1 + longest_decimal);
}

// Writes a raw signal's lines, each but the last ending in a newline: "#", "name:",
// "type: raw", "frequency:" the carrier, "duty_cycle:" and "data:" the durations, pulse first,
// and gives the end. The one writer of a signal: the conversions and the whole remotes call it.
// put_flipper_signal("walk", 39105, {6674, 3324, 844}, out) ->
//     "#\nname: walk\ntype: raw\nfrequency: 39105\nduty_cycle: 0.330000\ndata: 6674 3324 844"
constexpr char* put_flipper_signal(std::string_view name, std::uint32_t hz, std::span<const std::uint32_t> durations, char* out) {
    out = put_text(out, "#\nname: ");
    out = put_text(out, name);
    out = put_text(out, "\ntype: raw\nfrequency: ");
    out = put_decimal(out, hz);
    out = put_text(out, "\nduty_cycle: ");
    out = put_text(out, flipper_duty_cycle);
    out = put_text(out, "\ndata:");
    for (const std::uint32_t* us = durations.data(); us != durations.data() + durations.size(); ++us) {
        *out++ = ' ';
        out = put_decimal(out, *us);
    }
    return out;
}

// Whether a text has the form of a Flipper file, as -auto tells it from its first line that is no
// comment: its header's "Filetype:", or a signal's "name:". has_flipper_form("# learned\nname: Power") -> true
[[nodiscard]] constexpr bool has_flipper_form(std::string_view text) {
    text = after_comment_lines(text);
    return text.starts_with("Filetype:") || text.starts_with("name:");
}

// Reads a file line by line and gives each signal as it ends: a raw one at the end of its
// "data:" line, a parsed one at the next "name:" line or at the end of the file. The reader keeps only the signal being read (its name and carrier,
// and its durations in the area of signal_builder), so a file of any length reads in the same
// memory. Lines are given without their newline.
struct flipper_reader {
    char name[64];           // the signal's name, its first 63 bytes
    std::size_t name_length;
    std::uint32_t number;    // signals begun so far; this one's number
    std::uint32_t carrier_hz;
    bool in_signal;
    bool is_raw;             // "type: raw"
    bool has_data;
    char protocol[24];       // of a parsed signal
    std::size_t protocol_length;
    bool bad_line;           // a line of the signal that is no "key: value" line of the format
    char bad[40];
    std::size_t bad_length;
    fault_kind number_fault;  // a number of the signal beyond its limit, kept in bad; FAULT_NONE for none
};

// A signal read: its durations (the signal's number and name with them, for its answers), or
// the fault that says why there are none, and the signal it is said of: fault_line(reading.why.why,
// place) -> "vexlo: signal 2 (Power): ...".
struct flipper_signal {
    signal_reading reading;
    fault_place place;
};

void start_flipper(flipper_reader& r);

// Takes one line; gives true when it ended a signal, which then stands in *out.
[[nodiscard]] bool feed_flipper(flipper_reader& r, std::string_view line, flipper_signal* out);

// Drops the signal being read, refused whole where the reader's caller found a line of it too
// long to read; true when there was one.
bool drop_flipper_signal(flipper_reader& r);

// Ends the file; true when it ended a signal.
[[nodiscard]] bool finish_flipper(flipper_reader& r, flipper_signal* out);

// A signal as a Flipper Zero file: the header when first is true, then "name:", "type: raw",
// "frequency:" (the signal's carrier or the robots' 39105), "duty_cycle: 0.330000" and "data:"
// with the frames' durations and the spaces between them (space_after), each line ending in a
// newline; or the fault that refuses a carrier or a count of values beyond the limits above. The
// name is the signal's own where a file named it, else that of the command it names ("_2" and
// on after the first of a run), else "signal_1", "signal_2" ...: never two alike in a run.
[[nodiscard]] outcome signal_flipper(const ir_signal& s, bool first);

}  // namespace vexlo
