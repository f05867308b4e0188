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
#include "raw/writer.h"
#include "run/context.h"
#include "run/say.h"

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
data_reading read_data(signal_area& s, std::string_view data) {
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
        add_to_signal(s, pulse, us);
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

std::string_view kept_apart(char* area, std::string_view text, std::string_view more = {}) {
    std::copy(text.begin(), text.end(), area);
    std::copy(more.begin(), more.end(), area + text.size());
    return {area, text.size() + more.size()};
}

// A refusal of the signal: its fault, said of the signal by its number and name.
flipper_signal refused(const flipper_reader& r, flipper_answer& answered, fault why) {
    const std::string_view name = kept_apart(answered.name, name_of(r), r.name_length > sizeof r.name ? "..." : "");
    return {refused_signal(why), fault_place{0, r.number, name, false}};
}

// A fault of the signal's own lines, quoting a piece of them as the reader kept it (size its
// whole length where more was written).
flipper_signal refused_quoting(const flipper_reader& r, flipper_answer& answered, fault_kind kind, std::uint64_t figure, std::string_view piece,
                               std::size_t size = 0) {
    return refused(r, answered, {kind, 0, {figure}, false, kept_apart(answered.word, piece), size});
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

flipper_signal answer_of(run_context& run) {
    const flipper_reader& r = run.flipper;
    flipper_answer& answered = run.flipper_said;
    const std::string_view bad = kept(r.bad, r.bad_length, sizeof r.bad);
    if (r.bad_line) return refused_quoting(r, answered, FAULT_FLIPPER_BAD_LINE, 0, bad);
    if (r.number_fault != FAULT_NONE) return refused_quoting(r, answered, r.number_fault, limit_of(r.number_fault), bad, r.bad_length);
    if (!r.is_raw && r.protocol_length != 0)
        return refused_quoting(r, answered, FAULT_FLIPPER_PARSED, 0, kept(r.protocol, r.protocol_length, sizeof r.protocol));
    if (!r.is_raw) return refused(r, answered, {FAULT_FLIPPER_NOT_RAW});
    if (!r.has_data) return refused(r, answered, {FAULT_FLIPPER_NO_DATA});
    signal_reading reading = finish_signal(run.signal, ORIGIN_CAPTURE);
    if (failed(reading.why)) return refused(r, answered, reading.why);
    // The reader goes on to the next signal's name: the one answered is kept apart.
    const std::string_view name = name_of(r);
    reading.value.signal_number = r.number;
    reading.value.signal_name = kept_apart(answered.name, name);
    return {reading, {}};
}

}  // namespace

void start_flipper(run_context& run) { run.flipper = flipper_reader{}; }

bool feed_flipper(run_context& run, std::string_view line, flipper_signal* out) {
    flipper_reader& r = run.flipper;
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trimmed_front(line);
    if (line.empty() || line.front() == '#') return false;
    const std::size_t colon = line.find(':');
    std::string_view key = line.substr(0, colon);
    key = trimmed(key);
    std::string_view value = colon == std::string_view::npos ? std::string_view() : text_from(line, colon + 1);
    if (key == "data" && r.in_signal && !r.has_data) {  // the longest line, its spaces read with its numbers
        start_signal(run.signal, r.carrier_hz);
        r.has_data = true;
        const data_reading data = read_data(run.signal, value);
        if (!data.ok && !r.bad_line) {
            r.bad_length = keep(r.bad, line);
            r.bad_line = true;
        }
        if (data.fault != FAULT_NONE) number_fault(r, data.fault, data.number);
        *out = answer_of(run);
        r.in_signal = false;  // what follows up to the next "name:" is no part of it
        return true;
    }
    value = trimmed(value);
    if (key == "name") {
        const bool ended = r.in_signal;
        if (ended) *out = answer_of(run);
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

bool drop_flipper_signal(run_context& run) { return std::exchange(run.flipper.in_signal, false); }

bool finish_flipper(run_context& run, flipper_signal* out) {
    if (!run.flipper.in_signal) return false;
    *out = answer_of(run);
    run.flipper.in_signal = false;
    return true;
}

namespace {

std::uint64_t hash_of(std::string_view name) {
    std::uint64_t h = 14695981039346656037u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211u;
    return h | 1;  // 0 marks an empty slot
}

// Puts a hash into the table, unless it stands there already; false when it did.
bool put_hash(flipper_names& names, std::uint64_t h) {
    for (std::size_t at = h % names.slots;; at = (at + 1) % names.slots) {
        if (names.table[at] == h) return false;
        if (names.table[at] == 0) {
            names.table[at] = h;
            return true;
        }
    }
}

// The table made afresh, of twice the slots (64 at first), every name written put in again.
void grow(flipper_names& names) {
    names.slots = names.slots == 0 ? 64 : 2 * names.slots;
    std::fill_n(names.table, names.slots, 0);
    for (std::size_t i = 0; i < names.count; ++i) put_hash(names, names.written[i]);
}

// Notes a name as written; false when it was written before. Two names of one hash count as
// the same, so that a name is never written twice, at the cost of a number now and then.
bool first_time(flipper_names& names, std::string_view name) {
    if (2 * (names.count + 1) > names.slots) grow(names);
    const std::uint64_t h = hash_of(name);
    if (!put_hash(names, h)) return false;
    names.written[names.count++] = h;
    return true;
}

bool is_command_name(std::string_view name) { return find_command(name, MODEL_V1) || find_command(name, MODEL_V2); }

// A name as the Flipper keeps it: its first flipper_longest_name bytes, less room bytes for the
// number after it, cut at whole characters.
std::string_view within(std::string_view name, std::size_t room) { return whole_characters(name, flipper_longest_name - room); }

// The name a signal is written under, made in area, never the same twice in a run: its own,
// from the file it was read from; else its command's; else "signal". A name written before, and
// every "signal", takes "_2", "_3" ... (or "_1" on for "signal"), passing over any that is a
// command's own name ("_head_and_upper_body_2").
std::string_view signal_name(flipper_names& names, const ir_signal& s, char (&area)[flipper_longest_name]) {
    // A name's control characters are written out: a file's line holds none.
    char escaped[4 * flipper_longest_name];
    std::string_view base = controls_escaped(s.signal_name, escaped, sizeof escaped);
    std::optional<name_text> command;
    if (base.empty() && s.count != 0) {
        if (const frame_reading reading = read_robot_frame(s.frames[0]); reading.command)
            command = command_name(reading.command->code, reading.command->robot);
        base = command ? text(*command) : std::string_view("signal");
    }
    const bool numbered = s.signal_name.empty() && !command;
    if (!numbered && first_time(names, within(base, 0))) {
        const std::string_view bare = within(base, 0);  // a command's name lives here alone
        std::copy(bare.begin(), bare.end(), area);
        return {area, bare.size()};
    }
    // A number is taken for good once tried, so a base numbered again goes on after its last.
    const std::uint64_t key = hash_of(base) + (numbered ? 1 : 0);
    for (std::uint32_t n = key == names.last_base ? names.last_number + 1 : numbered ? 1 : 2;; ++n) {
        char number[longest_decimal + 1] = {'_'};
        const std::string_view suffix(number, static_cast<std::size_t>(put_decimal(number + 1, n) - number));
        const std::string_view kept = within(base, suffix.size());
        std::copy(kept.begin(), kept.end(), area);
        std::copy(suffix.begin(), suffix.end(), area + kept.size());
        const std::string_view candidate(area, kept.size() + suffix.size());
        if (!is_command_name(candidate) && first_time(names, candidate)) {
            names.last_base = key;
            names.last_number = n;
            return candidate;
        }
    }
}

}  // namespace

void put_flipper_signal(channel& out, std::string_view name, std::uint32_t hz, const ir_signal& s) {
    put(out, "#\nname: ");
    put(out, name);
    put(out, "\ntype: raw\nfrequency: ");
    put_decimal(out, hz);
    put(out, "\nduty_cycle: ");
    put(out, flipper_duty_cycle);
    put(out, "\ndata:");
    for_each_duration(s, HOLDS_NO_COUNT, [&out](std::uint32_t us, bool, duration_place, const raw_frame&, std::size_t) {
        char* at = room(out, 1 + longest_decimal);
        *at++ = ' ';
        done(out, put_decimal(at, us));
    });
}

void start_flipper_names(flipper_names& names) {
    names.slots = 0;
    names.count = 0;
    names.last_base = 0;
    names.last_number = 0;
}

fault signal_flipper(run_context& run, const ir_signal& s) {
    // Refused before it is named: a name given is not given again in the run.
    const std::uint32_t hz = carrier_of(s).hz;
    if (hz < flipper_lowest_carrier || hz > flipper_highest_carrier)
        return {FAULT_FLIPPER_CARRIER_OUTSIDE, s.frames[0].number, {hz, flipper_lowest_carrier, flipper_highest_carrier}};
    std::size_t count = 0;
    for_each_duration(s, HOLDS_NO_COUNT, [&count](std::uint32_t, bool, duration_place, const raw_frame&, std::size_t) { ++count; });
    if (count > flipper_most_values) return {FAULT_FLIPPER_TOO_MANY_DURATIONS, 0, {count, flipper_most_values}};
    flipper_names& names = run.names;
    if (names.count == flipper_most_names) return {FAULT_FLIPPER_TOO_MANY_SIGNALS, 0, {flipper_most_names}};
    if (names.count == 0) put(run.out, flipper_file_header);
    char area[flipper_longest_name];
    const std::string_view named = signal_name(names, s, area);
    if (within(s.signal_name, 0).size() < s.signal_name.size())
        say(run, {.kind = FAULT_FLIPPER_NAME_CUT, .figures = {flipper_longest_name}, .word = s.signal_name, .name = named});
    put_flipper_signal(run.out, named, carrier_to_write(run, s), s);
    return {};
}

}  // namespace vexlo
