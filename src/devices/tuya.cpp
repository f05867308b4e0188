#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "irtext/hex_scan.h"
#include "raw/lines.h"
#include "raw/signal_builder.h"
#include "run/context.h"
#include "tuya.h"
#include "white_space.h"

namespace vexlo {
namespace {

signal_reading refused(const fault& why) { return refused_signal(why); }

// A character of base64 text as -auto takes it: a digit, the padding or white space.
bool is_base64_digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=' || is_scan_space(c);
}

// The stream's bytes made into made_bytes: their count, or the fault that refuses the stream.
struct made_stream {
    std::size_t size;
    signal_reading refusal;
};

made_stream decompress(tuya_area& a, std::size_t size) {
    const std::uint8_t* const stream = a.stream;
    std::uint8_t* const made_bytes = a.made;
    constexpr std::size_t largest_made = sizeof a.made;
    std::size_t made = 0;
    for (std::size_t at = 0; at < size;) {
        const std::size_t block = at;
        const std::uint32_t kind = stream[at] >> 5, low = stream[at] & 0x1f;
        ++at;
        if (kind == 0) {
            if (size - at < low + 1) return {0, refused({FAULT_TUYA_LITERAL_CUT, 0, {block + 1, low + 1, size - at}})};
            if (made + low + 1 > largest_made) return {0, refused({FAULT_TUYA_TOO_MANY_BYTES})};
            for (std::uint32_t i = 0; i <= low; ++i) made_bytes[made++] = stream[at++];
            continue;
        }
        const std::size_t header = kind == 7 ? 2 : 1;
        if (size - at < header) return {0, refused({FAULT_TUYA_COPY_CUT, 0, {block + 1, header, size - at}})};
        const std::size_t length = kind + 2 + (kind == 7 ? stream[at++] : 0);
        const std::size_t distance = (low << 8 | stream[at++]) + 1;
        if (distance > made)
            return {0, refused({FAULT_TUYA_COPY_BEFORE_START, 0, {block + 1, distance, made}})};
        if (made + length > largest_made) return {0, refused({FAULT_TUYA_TOO_MANY_BYTES})};
        for (std::size_t i = 0; i < length; ++i, ++made) made_bytes[made] = made_bytes[made - distance];
    }
    return {made, {}};
}

}  // namespace

bool has_tuya_form(std::string_view text) {
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    return first.size() >= 4 && first.size() % 4 == 0 && first[0] >= 'A' && first[0] <= 'H' &&
           std::all_of(first.begin(), first.end(), [](char c) { return c != ' ' && c != '\t' && is_base64_digit(c); });
}

signal_reading tuya_signal(run_context& run, std::string_view text) {
    tuya_area& a = run.tuya;
    text = trimmed(text);
    if (text.empty()) return refused({FAULT_TUYA_EMPTY});
    if (text.size() > line_capacity) return refused({FAULT_TUYA_TOO_LONG, 0, {line_capacity}});
    const auto size = base64_read(text, a.stream);
    if (!size) return refused({FAULT_TUYA_NOT_BASE64});
    const made_stream made = decompress(a, *size);
    if (failed(made.refusal.why)) return made.refusal;
    if (made.size % 2 != 0)
        return refused({FAULT_TUYA_ODD_BYTES, 0, {made.size}});
    signal_area& s = run.signal;
    start_signal(s, 0);
    for (std::size_t at = 0; at < made.size; at += 2) add_to_signal(s, at % 4 == 0, a.made[at] | std::uint32_t{a.made[at + 1]} << 8);
    return finish_signal(s, ORIGIN_CAPTURE);
}

fault signal_tuya(run_context& run, const ir_signal& s) {
    tuya_area& a = run.tuya;
    fault refusal{};
    std::size_t count = 0, durations = 0;
    for_each_duration(s, HOLDS_NO_COUNT, [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame& frame, std::size_t) {
        // The space before the next frame is a silence that ends the frame again when read back:
        // a longer one than two bytes hold is written as the longest.
        if (place == BETWEEN_FRAMES) us = std::min(us, tuya_longest_duration);
        if (failed(refusal)) return;
        if (us > tuya_longest_duration) refusal = {FAULT_TUYA_DURATION_OVER, frame.number, {us}, pulse};
        else if (place == IN_FRAME && ++durations > max_signal_durations) refusal = {FAULT_RAW_SIGNAL_TOO_LONG, 0, {max_signal_durations}};
        if (failed(refusal)) return;
        a.raw[count++] = static_cast<std::uint8_t>(us & 0xff);
        a.raw[count++] = static_cast<std::uint8_t>(us >> 8 & 0xff);
    });
    if (failed(refusal)) return refusal;
    const std::uint8_t* end = tuya::compress(std::span<const std::uint8_t>(a.raw, count), a.packed);
    put_base64(run.out, std::span<const std::uint8_t>(a.packed, static_cast<std::size_t>(end - a.packed)));
    return {};
}

}  // namespace vexlo
