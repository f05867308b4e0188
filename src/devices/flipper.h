#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "faults/lines.h"
#include "irtext/put_text.h"
#include "output.h"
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

struct run_context;

// The longest name a Flipper signal is written with, in bytes, as the Flipper's own files keep
// them; a longer name is cut at whole characters, and the cut is said.
inline constexpr std::size_t flipper_longest_name = 64;

// Writes a raw signal's lines, each but the last ending in a newline: "#", "name:",
// "type: raw", "frequency:" the carrier, "duty_cycle:" and "data:" the frames' durations, pulse
// first, with the space that followed each frame between them (space_after), and the part
// repeated written out again as many times as it repeats. The one writer of a signal: the
// conversions and the whole remotes call it.
// put_flipper_signal(out, "walk", 39105, signal of {6674, 3324, 844}) ->
//     "#\nname: walk\ntype: raw\nfrequency: 39105\nduty_cycle: 0.330000\ndata: 6674 3324 844"
void put_flipper_signal(channel& out, std::string_view name, std::uint32_t hz, const ir_signal& s);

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
    char name[256];          // the signal's name, its first 256 bytes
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

// What a signal's answer names, kept apart from the reader, which goes on to the next signal:
// the signal's name ("..." after it where it was cut) and the piece of the signal at fault.
struct flipper_answer {
    char name[sizeof flipper_reader::name + 3];
    char word[sizeof flipper_reader::bad];
};

// A signal read: its durations (the signal's number and name with them, for its answers), or
// the fault that says why there are none, and the signal it is said of: fault_line(reading.why,
// place) -> "vexlo: signal 2 (Power): ...".
struct flipper_signal {
    signal_reading reading;
    fault_place place;
};

// The run's reader (run.flipper) reads a file; each call takes the run, whose signal area holds
// the signal's durations.
void start_flipper(run_context& run);

// Takes one line; gives true when it ended a signal, which then stands in *out.
[[nodiscard]] bool feed_flipper(run_context& run, std::string_view line, flipper_signal* out);

// Drops the signal being read, refused whole where the reader's caller found a line of it too
// long to read; true when there was one.
bool drop_flipper_signal(run_context& run);

// Ends the file; true when it ended a signal.
[[nodiscard]] bool finish_flipper(run_context& run, flipper_signal* out);

// The names a run has written into its Flipper file, one a signal, so that no two signals of the
// file share one; the file stops at flipper_most_names signals. Their hashes stand in the order
// written and in an open-addressed table of the first slots of the area, made twice as large
// whenever it is half full, so that a file of few signals takes few. The base numbered last
// keeps the number it took, so that signals of one base in a row ("signal_1", "signal_2" ...)
// are numbered on from there rather than from the first again.
inline constexpr std::size_t flipper_most_names = 16384;
struct flipper_names {
    std::uint64_t written[flipper_most_names];
    std::uint64_t table[2 * flipper_most_names];
    std::size_t slots = 0;  // of the table in use; 0 before the first name
    std::size_t count = 0;  // names written: the header comes before the first
    std::uint64_t last_base = 0;    // the base numbered last, as its key; 0 for none
    std::uint32_t last_number = 0;  // the number it took: every one before it is taken
};

// Sets the run's names up for a file of no signal yet.
void start_flipper_names(flipper_names& names);

// A signal as a Flipper Zero file: the header before the run's first signal, then the signal's
// lines (put_flipper_signal), at the signal's carrier or the robots' 39105; or the fault that
// refuses a carrier, a count of values beyond the limits above, or a signal past the file's
// most. The name is the signal's own where a file named it, else that of the command it names
// ("_2" and on after the first of a run), else "signal_1", "signal_2" ...: never two alike in a
// run, and cut to flipper_longest_name bytes.
[[nodiscard]] fault signal_flipper(run_context& run, const ir_signal& s);

}  // namespace vexlo
