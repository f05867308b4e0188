#include <array>
#include <cstdint>
#include <optional>

#include "raw/message.h"
#include "raw/signal_builder.h"
#include "tasmota.h"
#include "text_from.h"

namespace vexlo {
namespace {

constexpr std::size_t letters = 26;  // A to Z: the numbers that letters can stand for
constexpr std::size_t shown = 32;    // characters of a piece at fault shown in its refusal

message refusal;

signal_reading refused(std::string_view why) { return {{}, failure(why)}; }

// "vexlo: tasmota: the letter "C" at character 12 stands for no number yet ...".
signal_reading refused_at(std::string_view what, std::string_view piece, std::size_t at, std::string_view rule) {
    return refused(text_of(start_message(refusal) << "tasmota: the " << what << " \"" << piece.substr(0, shown)
                                                  << (piece.size() > shown ? "..." : "") << "\" at character " << std::uint64_t{at + 1}
                                                  << " " << rule));
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The durations of line[from, to): numbers and letters, with the signs, commas and white space
// between them passed over; each is a pulse or a space by its place.
signal_reading line_signal(std::string_view line, std::size_t from, std::size_t to, std::uint32_t carrier_hz) {
    std::array<std::uint32_t, letters> numbers{};
    std::size_t named = 0, count = 0;
    start_signal(carrier_hz);
    for (std::size_t at = from; at < to;) {
        const char c = line[at];
        std::uint32_t us = 0;
        if (c == ',' || c == '+' || c == '-' || is_space(c)) {
            ++at;
            continue;
        }
        if (is_digit(c)) {
            const std::size_t first = at;
            for (; at < to && is_digit(line[at]); ++at)
                if (us <= tasmota_longest_duration) us = us * 10 + static_cast<std::uint32_t>(line[at] - '0');
            if (us > tasmota_longest_duration)
                return refused_at("duration", std::string_view(line.data() + first, at - first), first, "is more than the 65535 \u00b5s that the device holds");
            if (us != 0 && named < letters) numbers[named++] = us;  // the device gives no letter to 0
        } else if (is_letter(c)) {
            const auto letter = static_cast<std::size_t>((c | 0x20) - 'a');
            if (letter >= named) return refused_at("letter", std::string_view(line.data() + at, 1), at, "stands for no number yet (the device would send 0)");
            us = numbers[letter];
            ++at;
        } else {
            return refused_at("character", std::string_view(line.data() + at, 1), at, "is neither a number, a letter, a sign nor a comma");
        }
        add_to_signal(count++ % 2 == 0, us);
    }
    if (count == 0) return refused("vexlo: tasmota: no durations in the text");
    const signal_reading r = finish_signal(ORIGIN_CAPTURE);
    for (std::size_t f = 0; !r.why.failed && f < r.value.count; ++f) {
        const raw_frame& frame = r.value.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i)
            if (frame.durations[i] > tasmota_longest_duration)
                return refused(text_of(start_frame_message(refusal, frame.number)
                                       << "tasmota: durations joined across one of 0 \u00b5s add up to " << std::uint64_t{frame.durations[i]}
                                       << " \u00b5s, where the device holds at most 65535"));
    }
    return r;
}

// A received line: the RawData list or text.
signal_reading received_signal(std::string_view line, std::size_t key) {
    std::size_t at = key + std::string_view("\"RawData\"").size();
    while (at < line.size() && is_space(line[at])) ++at;
    if (at < line.size() && line[at] == ':') ++at;
    while (at < line.size() && is_space(line[at])) ++at;
    if (at == line.size() || (line[at] != '[' && line[at] != '"'))
        return refused("vexlo: tasmota: \"RawData\" holds neither a list nor a text of durations");
    const std::size_t end = line.find(line[at] == '[' ? ']' : '"', at + 1);
    if (end == std::string_view::npos) return refused("vexlo: tasmota: \"RawData\" is cut short: its list or text has no end");
    return line_signal(line, at + 1, end, 0);
}

// The carrier field of a command: 0 for 38 kHz, kHz below 1000, Hz up to 65535.
std::optional<std::uint32_t> carrier_of(std::string_view field) {
    while (!field.empty() && is_space(field.front())) field.remove_prefix(1);
    while (!field.empty() && is_space(field.back())) field.remove_suffix(1);
    if (field.empty() || field.size() > 5) return std::nullopt;
    std::uint32_t hz = 0;
    for (char c : field) {
        if (!is_digit(c)) return std::nullopt;
        hz = hz * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (hz > tasmota_highest_hz) return std::nullopt;
    return hz == 0 ? tasmota_default_hz : hz < tasmota_lowest_hz ? hz * 1000 : hz;
}

signal_reading command_signal(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && is_space(line[at])) ++at;
    if (begins_with_irsend(text_from(line, at))) {
        const std::size_t word = at;
        at += 6;
        while (at < line.size() && is_digit(line[at])) ++at;  // the repeat index: the frames are the same
        if (at < line.size() && !is_space(line[at])) {
            const std::string_view rest = text_from(line, word);
            return refused_at("command", rest.substr(0, rest.find_first_of(" \t")), word, "is not IRsend");
        }
        while (at < line.size() && is_space(line[at])) ++at;
    }
    const std::string_view rest = text_from(line, at);
    if (rest.starts_with('{')) return refused("vexlo: tasmota: IRsend with a protocol's JSON names no durations");
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return refused("vexlo: tasmota: no carrier and durations: IRsend takes <Hz>,<duration>,<duration>,...");
    const std::string_view field = rest.substr(0, comma);
    if (field == "raw" || field == "gc" || field == "RAW" || field == "GC")
        return refused("vexlo: tasmota: IRsend raw and gc forms (bit streams, Global Cach\u00e9 periods) are not read: durations only");
    const auto hz = carrier_of(field);
    if (!hz) return refused_at("carrier", field, at, "is no figure from 0 to 65535 (0 for 38 kHz, below 1000 in kHz)");
    return line_signal(line, at + comma + 1, line.size(), *hz);
}

// The carrier figure of a frame's command: Hz, or kHz for a carrier in whole kHz beyond what the
// 16 bits hold; the robots' carrier where the frame states none. Nothing for one IRsend cannot
// send.
std::optional<std::uint32_t> carrier_field(const raw_frame& frame) {
    const std::uint32_t hz = frame.carrier_hz != 0 ? frame.carrier_hz : sapien_carrier_hz;
    if (hz >= tasmota_lowest_hz && hz <= tasmota_highest_hz) return hz;
    if (hz % 1000 == 0 && hz / 1000 < tasmota_lowest_hz && hz > tasmota_highest_hz) return hz / 1000;
    return std::nullopt;
}

}  // namespace

bool begins_with_irsend(std::string_view text) {
    constexpr std::string_view command = "irsend";
    if (text.size() < command.size()) return false;
    for (std::size_t i = 0; i < command.size(); ++i)
        if ((text[i] | 0x20) != command[i]) return false;
    return true;
}

signal_reading tasmota_signal(std::string_view text) {
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    const std::size_t key = text.find("\"RawData\"");
    return key != std::string_view::npos ? received_signal(text, key) : command_signal(text);
}

outcome signal_tasmota(const ir_signal& s) {
    static std::array<char, max_signal_frames * (16 + max_frame_durations * 6)> area;
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        if (!carrier_field(frame))
            return failure(text_of(start_frame_message(refusal, frame.number)
                                   << "a carrier of " << std::uint64_t{frame.carrier_hz}
                                   << " Hz, where IRsend takes 1000 to 65535 Hz, or whole kHz up to 999"));
        for (std::size_t i = 0; i < frame.count; ++i)
            if (frame.durations[i] > tasmota_longest_duration)
                return failure(text_of(start_frame_message(refusal, frame.number)
                                       << (i % 2 == 0 ? "a pulse of " : "a space of ") << std::uint64_t{frame.durations[i]}
                                       << " \u00b5s, where IRsend holds at most 65535"));
    }
    char* out = area.data();
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        if (f != 0) *out++ = '\n';
        out = put_text(out, "IRsend ");
        out = put_irsend_payload(*carrier_field(frame), std::span<const std::uint32_t>(frame.durations, frame.count), out);
    }
    return made(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

}  // namespace vexlo
