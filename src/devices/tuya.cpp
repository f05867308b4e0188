#include <array>
#include <cstdint>
#include <optional>

#include "raw/lines.h"
#include "raw/message.h"
#include "raw/signal_builder.h"
#include "tuya.h"

namespace vexlo {
namespace {

// Durations of a whole signal, and the gaps between its frames.
constexpr std::size_t largest_signal = max_signal_frames * (max_frame_durations + 1);
// A line of base64 holds at most this many bytes of stream; a stream makes at most this many
// bytes (four times a whole signal's, so that runs of zero durations still fit).
constexpr std::size_t largest_stream = line_capacity / 4 * 3;
constexpr std::size_t largest_made = 8 * largest_signal;

std::array<std::uint8_t, largest_stream> stream;
std::array<std::uint8_t, largest_made> made_bytes;
message refusal;

signal_reading refused(std::string_view why) { return {{}, failure(why)}; }

// "vexlo: tuya: the code stops inside the literal block at byte 1: it takes 6 more bytes, 4 follow".
signal_reading stops_inside(std::string_view block_kind, std::size_t block, std::size_t takes, std::size_t follow) {
    return refused(text_of(start_message(refusal) << "tuya: the code stops inside the " << block_kind << " block at byte "
                                                  << std::uint64_t{block + 1} << ": it takes " << std::uint64_t{takes}
                                                  << (takes == 1 ? " more byte, " : " more bytes, ") << std::uint64_t{follow}
                                                  << (follow == 1 ? " follows" : " follow")));
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The stream's bytes made into made_bytes: their count, or the line that refuses the stream.
struct made_stream {
    std::size_t size;
    signal_reading refusal;
};

made_stream decompress(std::size_t size) {
    std::size_t made = 0;
    for (std::size_t at = 0; at < size;) {
        const std::size_t block = at;
        const std::uint32_t kind = stream[at] >> 5, low = stream[at] & 0x1f;
        ++at;
        if (kind == 0) {
            if (size - at < low + 1) return {0, stops_inside("literal", block, low + 1, size - at)};
            if (made + low + 1 > made_bytes.size()) return {0, refused("vexlo: tuya: the code makes more bytes than a signal holds")};
            for (std::uint32_t i = 0; i <= low; ++i) made_bytes[made++] = stream[at++];
            continue;
        }
        const std::size_t header = kind == 7 ? 2 : 1;
        if (size - at < header) return {0, stops_inside("copy", block, header, size - at)};
        const std::size_t length = kind + 2 + (kind == 7 ? stream[at++] : 0);
        const std::size_t distance = (low << 8 | stream[at++]) + 1;
        if (distance > made)
            return {0, refused(text_of(start_message(refusal) << "tuya: the copy block at byte " << std::uint64_t{block + 1} << " reaches "
                                                              << std::uint64_t{distance} << (distance == 1 ? " byte" : " bytes") << " back, where " << std::uint64_t{made}
                                                              << (made == 1 ? " byte has" : " bytes have") << " been made"))};
        if (made + length > made_bytes.size()) return {0, refused("vexlo: tuya: the code makes more bytes than a signal holds")};
        for (std::size_t i = 0; i < length; ++i, ++made) made_bytes[made] = made_bytes[made - distance];
    }
    return {made, {}};
}

// A duration of 0 joins its neighbours, which may then add up beyond what two bytes hold: the
// first such duration or space between frames, and its frame.
struct joined_duration {
    std::uint32_t frame, us;
};
std::optional<joined_duration> longest_joined(const ir_signal& s) {
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i <= frame.count; ++i) {
            const std::uint32_t us = i < frame.count ? frame.durations[i] : frame.gap_us;
            if (us > tuya_longest_duration) return joined_duration{frame.number, us};
        }
    }
    return std::nullopt;
}

std::array<std::uint32_t, largest_signal> durations;
std::array<std::uint8_t, tuya_work_size(largest_signal)> work;
std::array<char, tuya_text_size(largest_signal)> text_area;

}  // namespace

signal_reading tuya_signal(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    if (text.empty()) return refused("vexlo: tuya: no code in the text");
    if (text.size() > line_capacity) return refused("vexlo: tuya: a code longer than 65536 characters");
    const auto size = base64_read(text, stream);
    if (!size) return refused("vexlo: tuya: the text is not the base64 of a Tuya IR code");
    const made_stream made = decompress(*size);
    if (made.refusal.why.failed) return made.refusal;
    if (made.size % 2 != 0)
        return refused(text_of(start_message(refusal) << "tuya: the code makes " << std::uint64_t{made.size}
                                                      << " bytes, an odd number: its durations are two bytes each"));
    start_signal(0);
    for (std::size_t at = 0; at < made.size; at += 2) add_to_signal(at % 4 == 0, made_bytes[at] | std::uint32_t{made_bytes[at + 1]} << 8);
    const signal_reading r = finish_signal(ORIGIN_CAPTURE);
    if (!r.why.failed)
        if (const auto joined = longest_joined(r.value))
            return refused(text_of(start_frame_message(refusal, joined->frame) << "tuya: durations joined across one of 0 \u00b5s add up to "
                                                                                 << std::uint64_t{joined->us} << " \u00b5s, where a code holds at most 65535"));
    return r;
}

outcome signal_tuya(const ir_signal& s) {
    std::size_t count = 0;
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        const bool gap = f + 1 < s.count;
        for (std::size_t i = 0; i < frame.count + gap; ++i) {
            const std::uint32_t us = i < frame.count ? frame.durations[i] : frame.gap_us != 0 ? frame.gap_us : lead_out_us;
            if (us > tuya_longest_duration)
                return failure(text_of(start_frame_message(refusal, frame.number)
                                       << (i % 2 == 0 ? "a pulse of " : "a space of ") << std::uint64_t{us}
                                       << " \u00b5s, where a Tuya code holds at most 65535"));
            durations[count++] = us;
        }
    }
    const char* end = put_tuya_code(std::span<const std::uint32_t>(durations.data(), count), work, text_area.data());
    return made(std::string_view(text_area.data(), static_cast<std::size_t>(end - text_area.data())));
}

}  // namespace vexlo
