#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "text_from.h"
#include "catalogue/catalogue.h"
#include "faults/lines.h"
#include "flipper.h"
#include "irtext/put_text.h"
#include "raw/frame.h"
#include "characters.h"
#include "raw/signal_builder.h"

namespace vexlo {
namespace {

// What was kept of a text of length characters in an area of size: cut between characters.
std::string_view kept(const char* text, std::size_t length, std::size_t size) {
    return length <= size ? std::string_view(text, length) : complete_characters(std::string_view(text, size));
}

template <std::size_t N>
std::size_t keep(char (&area)[N], std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    std::copy_n(text.begin(), n, area);
    return text.size();
}

// The durations of a "data:" line: unsigned numbers between spaces, pulse first. The digits
// are read here, one loop for the line, rather than by from_chars for each number: a Flipper
// file is to be read no slower than the same frames as mode2 lines. Gives the fault of a
// number beyond its limit (its text in *number), or false in ok for a word that is no number.
struct data_reading {
    bool ok;
    fault_kind fault;
    std::string_view number;
};
data_reading read_data(std::string_view data) {
    bool pulse = true;
    std::size_t values = 0;
    const char* at = data.data();
    const char* const end = at + data.size();
    while (at < end) {
        const char* const first = at;
        std::uint32_t us = static_cast<unsigned char>(*at++) - std::uint32_t{'0'};
        if (us > 9) {
            if (at[-1] == ' ' || at[-1] == '\t' || at[-1] == '\r') continue;
            return {false, FAULT_NONE, {}};
        }
        bool too_long = false;
        for (std::uint32_t digit; at < end && (digit = static_cast<unsigned char>(*at) - std::uint32_t{'0'}) <= 9; ++at)
            if (!too_long && (us = us * 10 + digit) > max_duration_us) too_long = true;  // held, never wrapped
        if (at < end && *at != ' ' && *at != '\t' && *at != '\r') return {false, FAULT_NONE, {}};
        const std::string_view number(first, static_cast<std::size_t>(at - first));
        if (too_long) return {true, FAULT_FLIPPER_DURATION_HIGH, number};
        if (++values > flipper_most_values) return {true, FAULT_FLIPPER_TOO_MANY_VALUES, number};
        add_to_signal(pulse, us);
        pulse = !pulse;
    }
    return {true, FAULT_NONE, {}};
}

// The carrier of a "frequency:" line in Hz, digits alone: FAULT_NONE and the carrier, or the
// fault of a figure beyond the limits; nothing for a text that is no such number.
struct carrier_reading {
    fault_kind fault;
    std::uint32_t hz;
};
std::optional<carrier_reading> read_carrier(std::string_view value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint64_t hz = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), hz);
    if (error == std::errc::result_out_of_range || hz > flipper_highest_carrier) return carrier_reading{FAULT_FLIPPER_CARRIER_HIGH, 0};
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    if (hz < flipper_lowest_carrier) return carrier_reading{FAULT_FLIPPER_CARRIER_LOW, 0};
    return carrier_reading{FAULT_NONE, static_cast<std::uint32_t>(hz)};
}

// Keeps the first fault of a signal's numbers, and the figure at fault.
void number_fault(flipper_reader& r, fault_kind fault, std::string_view figure) {
    if (r.bad_line || r.number_fault != FAULT_NONE) return;
    r.number_fault = fault;
    r.bad_length = keep(r.bad, figure);
}

std::string_view name_of(const flipper_reader& r) {
    const std::string_view name = kept(r.name, r.name_length, sizeof r.name);
    return r.name_length > sizeof r.name ? complete_characters(name) : name;
}

// What a refusal names, kept apart from the reader, which goes on to the next signal: the
// signal's name ("..." after it where it was cut) and the piece of the signal at fault.
struct answered_area {
    char name[sizeof flipper_reader::name + 3];
    char word[sizeof flipper_reader::bad];
};
answered_area answered;

std::string_view kept_apart(char* area, std::string_view text, std::string_view more = {}) {
    std::copy(text.begin(), text.end(), area);
    std::copy(more.begin(), more.end(), area + text.size());
    return {area, text.size() + more.size()};
}

// A refusal of the signal: its fault, said of the signal by its number and name.
flipper_signal refused(const flipper_reader& r, fault why) {
    const std::string_view name = kept_apart(answered.name, name_of(r), r.name_length > sizeof r.name ? "..." : "");
    return {{{}, failure(why)}, fault_place{0, r.number, name, false}};
}

// A fault of the signal's own lines, quoting a piece of them as the reader kept it (size its
// whole length where more was written).
flipper_signal refused_quoting(const flipper_reader& r, fault_kind kind, std::uint64_t figure, std::string_view piece, std::size_t size = 0) {
    return refused(r, {kind, 0, {figure}, false, kept_apart(answered.word, piece), size});
}

// The limit of a figure beyond it.
std::uint64_t limit_of(fault_kind number_fault) {
    switch (number_fault) {
    case FAULT_FLIPPER_CARRIER_LOW: return flipper_lowest_carrier;
    case FAULT_FLIPPER_CARRIER_HIGH: return flipper_highest_carrier;
    case FAULT_FLIPPER_DURATION_HIGH: return max_duration_us;
    default: return flipper_most_values;
    }
}

flipper_signal answer_of(const flipper_reader& r) {
    const std::string_view bad = kept(r.bad, r.bad_length, sizeof r.bad);
    if (r.bad_line) return refused_quoting(r, FAULT_FLIPPER_BAD_LINE, 0, bad);
    if (r.number_fault != FAULT_NONE) return refused_quoting(r, r.number_fault, limit_of(r.number_fault), bad, r.bad_length);
    if (!r.is_raw && r.protocol_length != 0)
        return refused_quoting(r, FAULT_FLIPPER_PARSED, 0, kept(r.protocol, r.protocol_length, sizeof r.protocol));
    if (!r.is_raw) return refused(r, {FAULT_FLIPPER_NOT_RAW});
    if (!r.has_data) return refused(r, {FAULT_FLIPPER_NO_DATA});
    signal_reading reading = finish_signal(ORIGIN_CAPTURE);
    if (reading.why.failed) return refused(r, reading.why.why);
    // The reader goes on to the next signal's name: the one answered is kept apart.
    const std::string_view name = name_of(r);
    reading.value.signal_number = r.number;
    reading.value.signal_name = kept_apart(answered.name, name);
    return {reading, {}};
}

}  // namespace

void start_flipper(flipper_reader& r) { r = flipper_reader{}; }

bool feed_flipper(flipper_reader& r, std::string_view line, flipper_signal* out) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trimmed_front(line);
    if (line.empty() || line.front() == '#') return false;
    const std::size_t colon = line.find(':');
    std::string_view key = line.substr(0, colon);
    key = trimmed(key);
    std::string_view value = colon == std::string_view::npos ? std::string_view() : text_from(line, colon + 1);
    if (key == "data" && r.in_signal && !r.has_data) {  // the longest line, its spaces read with its numbers
        start_signal(r.carrier_hz);
        r.has_data = true;
        const data_reading data = read_data(value);
        if (!data.ok && !r.bad_line) {
            r.bad_length = keep(r.bad, line);
            r.bad_line = true;
        }
        if (data.fault != FAULT_NONE) number_fault(r, data.fault, data.number);
        *out = answer_of(r);
        r.in_signal = false;  // what follows up to the next "name:" is no part of it
        return true;
    }
    value = trimmed(value);
    if (key == "name") {
        const bool ended = r.in_signal;
        if (ended) *out = answer_of(r);
        const std::uint32_t number = r.number + 1;
        r = flipper_reader{};
        r.number = number;
        r.in_signal = true;
        r.name_length = keep(r.name, value);
        return ended;
    }
    if (!r.in_signal) return false;  // the file's header, or what stands before its first signal
    if (colon == std::string_view::npos) {
        if (!r.bad_line) r.bad_length = keep(r.bad, line);
        r.bad_line = true;
    } else if (key == "type") {
        r.is_raw = value == "raw";
    } else if (key == "frequency") {
        const auto carrier = read_carrier(value);
        if (!carrier) {
            if (!r.bad_line) r.bad_length = keep(r.bad, line);
            r.bad_line = true;
        } else if (carrier->fault != FAULT_NONE) {
            number_fault(r, carrier->fault, value);
        } else {
            r.carrier_hz = carrier->hz;
        }
    } else if (key == "protocol") {
        r.protocol_length = keep(r.protocol, value);
    }
    return false;
}

bool drop_flipper_signal(flipper_reader& r) { return std::exchange(r.in_signal, false); }

bool finish_flipper(flipper_reader& r, flipper_signal* out) {
    if (!r.in_signal) return false;
    *out = answer_of(r);
    r.in_signal = false;
    return true;
}

namespace {

// The names written so far in the file, as hashes in a fixed open-addressed table; past three
// quarters full a name is no longer checked (a file of over 6,000 signals).
constinit std::array<std::uint64_t, 8192> written_names{};
std::size_t written_count;

std::uint64_t hash_of(std::string_view name) {
    std::uint64_t h = 14695981039346656037u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211u;
    return h | 1;  // 0 marks an empty slot
}

// Notes a name as written; false when it was written before.
bool first_time(std::string_view name) {
    if (written_count >= written_names.size() / 4 * 3) return true;
    const std::uint64_t h = hash_of(name);
    for (std::size_t at = h % written_names.size();; at = (at + 1) % written_names.size()) {
        if (written_names[at] == h) return false;
        if (written_names[at] == 0) {
            written_names[at] = h;
            ++written_count;
            return true;
        }
    }
}

bool is_command_name(std::string_view name) { return find_command(name, MODEL_V1) || find_command(name, MODEL_V2); }

// The name a signal is written under, never the same twice in a run: its own, from the file
// it was read from; else its command's; else "signal". A name written before, and every
// "signal", takes "_2", "_3" ... (or "_1" on for "signal"), passing over any that is a
// command's own name ("_head_and_upper_body_2").
char* put_signal_name(char* out, const ir_signal& s) {
    std::string_view base = s.signal_name;
    std::optional<name_text> command;
    if (base.empty() && s.count != 0) {
        if (const frame_reading reading = read_robot_frame(s.frames[0]); reading.command)
            command = command_name(reading.command->code, reading.command->robot);
        base = command ? text(*command) : std::string_view("signal");
    }
    const bool numbered = s.signal_name.empty() && !command;
    if (!numbered && first_time(base)) return put_text(out, base);
    char name[sizeof(flipper_reader::name) + 16];
    std::copy(base.begin(), base.end(), name);
    for (std::uint32_t n = numbered ? 1 : 2;; ++n) {
        char* end = put_decimal(put_text(name + base.size(), "_"), n);
        const std::string_view candidate(name, static_cast<std::size_t>(end - name));
        if (!is_command_name(candidate) && first_time(candidate)) return put_text(out, candidate);
    }
}
}  // namespace

outcome signal_flipper(const ir_signal& s, bool first) {
    static std::array<std::uint32_t, flipper_most_values> durations;
    static std::array<char, sizeof(flipper_reader::name) + 16> name;
    static std::array<char, flipper_file_header.size() + flipper_text_size(name.size(), flipper_most_values)> area;
    // Refused before it is named: a name given is not given again in the run.
    const std::uint32_t hz = s.count != 0 && s.frames[0].carrier_hz != 0 ? s.frames[0].carrier_hz : sapien_carrier_hz;
    if (hz < flipper_lowest_carrier || hz > flipper_highest_carrier)
        return failure({FAULT_FLIPPER_CARRIER_OUTSIDE, s.frames[0].number, {hz, flipper_lowest_carrier, flipper_highest_carrier}});
    std::size_t count = 0;
    for (std::size_t f = 0; f < s.count; ++f) count += s.frames[f].count + (f + 1 < s.count ? 1 : 0);
    if (count > flipper_most_values) return failure({FAULT_FLIPPER_TOO_MANY_DURATIONS, 0, {count, flipper_most_values}});
    count = 0;
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        std::copy_n(frame.durations, frame.count, durations.data() + count);
        count += frame.count;
        if (f + 1 < s.count) durations[count++] = space_after(frame);
    }
    if (first && written_count != 0) {  // a file of a later run in the same process: its names start again
        written_names.fill(0);
        written_count = 0;
    }
    char* out = area.data();
    if (first) out = put_text(out, flipper_file_header);
    const std::string_view named(name.data(), static_cast<std::size_t>(put_signal_name(name.data(), s) - name.data()));
    out = put_flipper_signal(named, hz, std::span<const std::uint32_t>(durations.data(), count), out);
    return made(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

}  // namespace vexlo
