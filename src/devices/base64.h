#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "output.h"

namespace vexlo {

// Base64 as the devices' codes use it: the standard alphabet of RFC 4648, padded with "=" to a
// whole number of four-digit groups. The one place its alphabet stands; every format that
// carries base64 (Broadlink packets, Tuya codes, the whole remotes that hold them) reads and
// writes it here.
inline constexpr char base64_digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The characters that the base64 of a number of bytes takes: base64_size(3) -> 4.
[[nodiscard]] constexpr std::size_t base64_size(std::size_t bytes) { return (bytes + 2) / 3 * 4; }

// Writes the base64 of bytes, padded, to out (base64_size(bytes.size()) characters) and gives the
// position after it. base64_put(bytes {0x4d, 0x61}, out) -> "TWE="
constexpr char* base64_put(std::span<const std::uint8_t> bytes, char* out) {
    // Indexed through the pointer: a span's operator[] is a call for every byte of a whole remote
    // put together at compile time.
    const std::uint8_t* const b = bytes.data();
    const std::size_t size = bytes.size();
    for (std::size_t at = 0; at < size; at += 3) {
        const std::uint32_t bits = std::uint32_t{b[at]} << 16 | (at + 1 < size ? std::uint32_t{b[at + 1]} << 8 : 0) |
                                   (at + 2 < size ? b[at + 2] : 0);
        *out++ = base64_digits[bits >> 18 & 0x3f];
        *out++ = base64_digits[bits >> 12 & 0x3f];
        *out++ = at + 1 < size ? base64_digits[bits >> 6 & 0x3f] : '=';
        *out++ = at + 2 < size ? base64_digits[bits & 0x3f] : '=';
    }
    return out;
}

// Writes the base64 of bytes, padded, to a run's channel: base64_put a piece at a time.
inline void put_base64(channel& c, std::span<const std::uint8_t> bytes) {
    constexpr std::size_t piece = 3 * 256;  // bytes a piece, a whole number of groups
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::span<const std::uint8_t> part = bytes.subspan(at, std::min(piece, bytes.size() - at));
        done(c, base64_put(part, room(c, base64_size(part.size()))));
    }
}

// The bytes of base64 text into out, white space between digits passed over and the padding
// optional: their count, or nothing when the text is not base64 (a character outside the
// alphabet, a digit after the padding, a lone last digit) or its bytes do not fit in out.
// base64_read("TWE=", out) -> 2 (0x4d, 0x61)
[[nodiscard]] std::optional<std::size_t> base64_read(std::string_view text, std::span<std::uint8_t> out);

}  // namespace vexlo
