#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base64.h"
#include "raw/lines.h"
#include "raw/ir_signal.h"

namespace vexlo {

// The IR code of Tuya's Zigbee blasters (ZS06, ZS08, TS1201), as Zigbee2MQTT's ir_code_to_send
// and learned_ir_code hold it: the base64 of a FastLZ level-1 stream of the durations, each two
// bytes little-endian in µs, pulse first. The stream is a run of blocks, each starting with a
// byte whose top three bits L and low five bits D say what follows:
//   L = 0     D + 1 literal bytes follow;
//   L = 1..6  copy L + 2 bytes from D × 256 + the next byte + 1 bytes back;
//   L = 7     as L = 1..6, with the byte after the block byte added to L first.
// The copy may overlap what it makes (a distance of 2 repeats the last duration). The code
// states no carrier: the blaster sends at about 38 kHz.
inline constexpr std::uint32_t tuya_longest_duration = 0xffff;

namespace tuya {
inline constexpr std::size_t literal_run = 32;       // bytes of one literal block at most
inline constexpr std::size_t shortest_copy = 3;      // L = 1
inline constexpr std::size_t longest_copy = 7 + 255 + 2;
inline constexpr std::size_t farthest_copy = 8192;   // D = 0x1fff and 0xff

// The bytes a stream of raw bytes can take: one literal block each 32 bytes at most.
[[nodiscard]] constexpr std::size_t compressed_bound(std::size_t raw) { return raw + (raw + literal_run - 1) / literal_run; }

// The longest earlier copy of the bytes at raw[at], as its length and distance; 0 for none.
struct copy {
    std::size_t length = 0, distance = 0;
};
[[nodiscard]] constexpr copy longest_copy_at(std::span<const std::uint8_t> raw, std::size_t at) {
    copy best;
    const std::size_t most = raw.size() - at < longest_copy ? raw.size() - at : longest_copy;
    for (std::size_t distance = 1; distance <= at && distance <= farthest_copy && best.length < most; ++distance) {
        std::size_t length = 0;
        while (length < most && raw[at + length] == raw[at + length - distance]) ++length;
        if (length > best.length) best = {length, distance};
    }
    return best;
}

constexpr std::uint8_t* put_literals(std::span<const std::uint8_t> raw, std::size_t from, std::size_t to, std::uint8_t* out) {
    while (from < to) {
        const std::size_t run = to - from < literal_run ? to - from : literal_run;
        *out++ = static_cast<std::uint8_t>(run - 1);
        for (std::size_t i = 0; i < run; ++i) *out++ = raw[from++];
    }
    return out;
}

constexpr std::uint8_t* put_copy(copy c, std::uint8_t* out) {
    const std::size_t length = c.length - 2, distance = c.distance - 1;
    *out++ = static_cast<std::uint8_t>((length < 7 ? length : 7) << 5 | distance >> 8);
    if (length >= 7) *out++ = static_cast<std::uint8_t>(length - 7);
    *out++ = static_cast<std::uint8_t>(distance & 0xff);
    return out;
}

// Raw bytes as a stream: the longest earlier copy wherever one of three bytes or more stands,
// literal blocks between; the plain literal blocks where they come out no longer. Gives the end.
constexpr std::uint8_t* compress(std::span<const std::uint8_t> raw, std::uint8_t* out) {
    std::uint8_t* const start = out;
    std::size_t literals = 0;
    for (std::size_t at = 0; at < raw.size();) {
        const copy c = longest_copy_at(raw, at);
        if (c.length < shortest_copy) {
            ++at;
            continue;
        }
        out = put_copy(c, put_literals(raw, literals, at, out));
        literals = at += c.length;
    }
    out = put_literals(raw, literals, raw.size(), out);
    if (static_cast<std::size_t>(out - start) <= compressed_bound(raw.size())) return out;
    return put_literals(raw, 0, raw.size(), start);
}
}  // namespace tuya

// A signal's durations and the spaces between its frames, at most.
inline constexpr std::size_t tuya_largest_signal = max_signal_durations;
// The durations a code is written of: a signal's, and a space between each two of its frames
// (a frame holds one duration at least).
inline constexpr std::size_t tuya_largest_written = 2 * max_signal_durations - 1;

// A run's area for a code read or written: the stream a line of base64 holds, the bytes it makes
// (four times a whole signal's, so that runs of zero durations still fit), and the durations'
// bytes with their compressed stream.
struct tuya_area {
    std::uint8_t stream[line_capacity / 4 * 3];
    std::uint8_t made[8 * tuya_largest_signal];
    std::uint8_t raw[2 * tuya_largest_written];
    std::uint8_t packed[tuya::compressed_bound(2 * tuya_largest_written)];
};

// Whether a text has the form of a Tuya code, as -auto tells it: a first line of base64 digits
// alone, padded to whole groups, whose first digit makes the byte of a literal block (0 to 31
// give "A" to "H"), as Zigbee2MQTT hands a learned code on. has_tuya_form("BRIa/AxMAw==") -> true
[[nodiscard]] bool has_tuya_form(std::string_view text);

struct run_context;

// A Tuya code (white space around it passed over): its durations split into frames at spaces of
// 10 ms or more, or the fault that says why there are none: not base64, a copy that reaches
// before the stream's start, a stream that stops inside a block, an odd number of bytes.
// tuya_signal(run, "BRIa/AxMAw==") -> one frame: 6674, 3324, 844
[[nodiscard]] signal_reading tuya_signal(run_context& run, std::string_view text);

// A signal as a Tuya code: its frames one after another with the space that followed each (or
// the robots' lead-out) between them, the part repeated written out again as many times as it
// repeats, each duration two bytes little-endian, compressed and in base64. A duration above 65535 µs is refused, naming its frame. The one writer of the codes:
// the conversions and the whole remotes call it.
// signal_tuya(run, {6674, 3324, 844}) -> "BRIa/AxMAw==" (one literal block of 6 bytes)
[[nodiscard]] fault signal_tuya(run_context& run, const ir_signal& s);

}  // namespace vexlo
