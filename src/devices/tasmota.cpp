#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "raw/signal_builder.h"
#include "raw/writer.h"
#include "run/context.h"
#include "tasmota.h"
#include "text_from.h"
#include "white_space.h"

namespace vexlo {
namespace {

constexpr std::size_t letters = 26;  // A to Z: the numbers that letters can stand for
constexpr std::size_t shown = 32;    // characters of a piece at fault shown in its refusal

signal_reading refused(fault_kind kind) { return refused_signal({kind}); }

// A piece of the text at fault and where it begins: its first characters shown, cut at a byte
// as they stand, "..." after where it was cut.
signal_reading refused_at(fault_kind kind, std::string_view piece, std::size_t at) {
    return refused_signal({kind, 0, {at + 1}, false, piece.substr(0, shown), piece.size()});
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The durations of line[from, to): numbers and letters, with the signs, commas and white space
// between them passed over; each is a pulse or a space by its place.
signal_reading line_signal(signal_area& s, std::string_view line, std::size_t from, std::size_t to, std::uint32_t carrier_hz) {
    std::array<std::uint32_t, letters> numbers{};
    std::size_t named = 0, count = 0;
    start_signal(s, carrier_hz);
    for (std::size_t at = from; at < to;) {
        const char c = line[at];
        std::uint32_t us = 0;
        if (c == ',' || c == '+' || c == '-' || is_white_space(c)) {
            ++at;
            continue;
        }
        if (is_digit(c)) {
            const std::size_t first = at;
            for (; at < to && is_digit(line[at]); ++at)
                if (us <= tasmota_longest_duration) us = us * 10 + static_cast<std::uint32_t>(line[at] - '0');
            if (us > tasmota_longest_duration)
                return refused_at(FAULT_TASMOTA_DURATION_HIGH, std::string_view(line.data() + first, at - first), first);
            if (us != 0 && named < letters) numbers[named++] = us;  // the device gives no letter to 0
        } else if (is_letter(c)) {
            const auto letter = static_cast<std::size_t>((c | 0x20) - 'a');
            if (letter >= named) return refused_at(FAULT_TASMOTA_LETTER_UNSET, std::string_view(line.data() + at, 1), at);
            us = numbers[letter];
            ++at;
        } else {
            return refused_at(FAULT_TASMOTA_CHARACTER, std::string_view(line.data() + at, 1), at);
        }
        add_to_signal(s, count++ % 2 == 0, us);
    }
    if (count == 0) return refused(FAULT_TASMOTA_NO_DURATIONS);
    return finish_signal(s, ORIGIN_CAPTURE);
}

// A received line: the RawData list or text.
signal_reading received_signal(signal_area& s, std::string_view line, std::size_t key) {
    std::size_t at = key + std::string_view("\"RawData\"").size();
    while (at < line.size() && is_white_space(line[at])) ++at;
    if (at < line.size() && line[at] == ':') ++at;
    while (at < line.size() && is_white_space(line[at])) ++at;
    if (at == line.size() || (line[at] != '[' && line[at] != '"'))
        return refused(FAULT_TASMOTA_RAWDATA_FORM);
    const std::size_t end = line.find(line[at] == '[' ? ']' : '"', at + 1);
    if (end == std::string_view::npos) return refused(FAULT_TASMOTA_RAWDATA_CUT);
    return line_signal(s, line, at + 1, end, 0);
}

// The carrier field of a command: 0 for 38 kHz, kHz below 1000, Hz up to 65535.
std::optional<std::uint32_t> carrier_of(std::string_view field) {
    field = trimmed(field);
    // Five digits at most keep the sum below 100000, far from overflow.
    if (field.empty() || field.size() > 5) return std::nullopt;
    std::uint32_t hz = 0;
    for (char c : field) {
        if (!is_digit(c)) return std::nullopt;
        hz = hz * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (hz > tasmota_highest_hz) return std::nullopt;
    // The limit above is tested before scaling, so "455" passes and becomes 455000, while "39105"
    // stays as it is.
    return hz == 0 ? tasmota_default_hz : hz < tasmota_lowest_hz ? hz * 1000 : hz;
}

// The repeat index of IRsend<x>: the command is sent x times (0 and 1 once), as the device keeps
// x − 1 in 16 bits.
constexpr std::uint64_t most_sends = 0x10000;

signal_reading command_signal(signal_area& s, std::string_view line) {
    std::size_t at = 0;
    std::uint64_t sends = 1;
    while (at < line.size() && is_white_space(line[at])) ++at;
    if (begins_with_irsend(text_from(line, at))) {
        const std::size_t word = at;
        at += 6;
        const std::size_t index = at;
        for (sends = 0; at < line.size() && is_digit(line[at]); ++at)
            if (sends <= most_sends) sends = sends * 10 + static_cast<std::uint32_t>(line[at] - '0');  // held above the limit, never wrapped
        if (sends > most_sends)
            return refused_signal({.kind = FAULT_FIELD_ABOVE, .figures = {most_sends}, .word = text_from(line, index).substr(0, at - index), .field = FIELD_TASMOTA_REPEAT});
        if (at < line.size() && !is_white_space(line[at])) {
            const std::string_view rest = text_from(line, word);
            return refused_at(FAULT_TASMOTA_COMMAND, rest.substr(0, rest.find_first_of(" \t")), word);
        }
        while (at < line.size() && is_white_space(line[at])) ++at;
    }
    const std::string_view rest = text_from(line, at);
    if (rest.starts_with('{')) return refused(FAULT_TASMOTA_PROTOCOL_JSON);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return refused(FAULT_TASMOTA_NO_CARRIER);
    const std::string_view field = rest.substr(0, comma);
    if (field == "raw" || field == "gc" || field == "RAW" || field == "GC")
        return refused(FAULT_TASMOTA_RAW_GC);
    const auto hz = carrier_of(field);
    if (!hz) return refused_at(FAULT_TASMOTA_CARRIER_FORM, field, at);
    signal_reading r = line_signal(s, line, at + comma + 1, line.size(), *hz);
    if (!failed(r.why) && sends > 1) r.value.repeats = static_cast<std::uint32_t>(sends - 1);
    return r;
}

// The carrier figure of a command: Hz, or kHz for a carrier in whole kHz beyond what the 16 bits
// hold. Nothing for one IRsend cannot send.
std::optional<std::uint32_t> carrier_figure(std::uint32_t hz) {
    if (hz >= tasmota_lowest_hz && hz <= tasmota_highest_hz) return hz;
    if (hz % 1000 == 0 && hz / 1000 < tasmota_lowest_hz && hz > tasmota_highest_hz) return hz / 1000;
    return std::nullopt;
}

// IRsend's index holds the whole signal's repeats; a payload alone holds none.
repeats_held held_repeats(const ir_signal& s, irsend_index index) {
    if (index == PAYLOAD_ALONE) return HOLDS_NO_COUNT;
    return s.repeats < most_sends ? HOLDS_WHOLE_COUNT : HOLDS_NO_COUNT;
}

// The silence after a frame longer than a duration holds is written as the longest, which ends
// the frame all the same.
std::uint32_t written_us(std::uint32_t us, duration_place place) { return place == BETWEEN_FRAMES ? std::min(us, tasmota_longest_duration) : us; }

}  // namespace

bool begins_with_irsend(std::string_view text) {
    constexpr std::string_view command = "irsend";
    if (text.size() < command.size()) return false;
    for (std::size_t i = 0; i < command.size(); ++i)
        if ((text[i] | 0x20) != command[i]) return false;
    return true;
}

bool has_tasmota_form(std::string_view text) {
    const auto all_of = [](std::string_view piece, bool (*is)(char)) { return std::all_of(piece.begin(), piece.end(), is); };
    if (begins_with_irsend(text)) return true;
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    if (first.find("\"RawData\"") != std::string_view::npos) return true;
    const std::size_t comma = first.find(',');
    // A leading comma needs its own test, since all_of is true of an empty piece.
    if (comma == 0 || comma == std::string_view::npos || !all_of(first.substr(0, comma), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const std::string_view data = text_from(first, comma + 1);
    // Without a letter the text is not claimed: "38000,100,200" gives false, though tasmota_signal
    // would read it.
    return !all_of(data, [](char c) { return !is_letter(c); }) &&
           all_of(data, [](char c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ','; });
}

signal_reading tasmota_signal(run_context& run, std::string_view text) {
    while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
    const std::size_t key = text.find("\"RawData\"");
    return key != std::string_view::npos ? received_signal(run.signal, text, key) : command_signal(run.signal, text);
}

fault irsend_fault(std::uint32_t hz, const ir_signal& s, irsend_index index) {
    if (!carrier_figure(hz)) return {FAULT_TASMOTA_CARRIER_OUTSIDE, s.frames[0].number, {hz}};
    fault refusal{};
    for_each_duration(s, held_repeats(s, index), [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame& frame, std::size_t) {
        if (written_us(us, place) > tasmota_longest_duration && !failed(refusal)) refusal = {FAULT_TASMOTA_DURATION_OVER, frame.number, {us}, pulse};
    });
    return refusal;
}

void put_irsend_payload(channel& out, std::uint32_t hz, const ir_signal& s, irsend_index index) {
    put_decimal(out, *carrier_figure(hz));
    for_each_duration(s, held_repeats(s, index), [&out](std::uint32_t us, bool, duration_place place, const raw_frame&, std::size_t) {
        put_char(out, ',');
        put_decimal(out, written_us(us, place));
    });
}

fault signal_tasmota(run_context& run, const ir_signal& s) {
    const std::uint32_t hz = carrier_of(s).hz;
    if (const fault why = irsend_fault(hz, s, AFTER_INDEX); failed(why)) return why;
    put(run.out, "IRsend");
    if (counts_repeats(s, held_repeats(s, AFTER_INDEX))) put_decimal(run.out, std::uint64_t{s.repeats} + 1);
    put_char(run.out, ' ');
    put_irsend_payload(run.out, carrier_to_write(run, s), s, AFTER_INDEX);
    return {};
}

}  // namespace vexlo
