/*
 * Decodes base64 in one pass: a table built at compile time turns each digit into six bits, every
 * fourth digit releases three bytes, and a shorter last group is settled after the loop.
 */
#include <array>

#include "base64.h"
#include "white_space.h"

namespace vexlo {
namespace {

// Every byte's value as a base64 digit, or -1.
constexpr auto base64_values = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(base64_digits[i])] = static_cast<std::int8_t>(i);
    return values;
}();

}  // namespace

std::optional<std::size_t> base64_read(std::string_view text, std::span<std::uint8_t> out) {
    std::size_t size = 0, digits = 0;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (is_white_space(c)) continue;
        if (c == '=') {
            // Runs the same i on to the end of the text; the "=" are not counted, so "TWE" and
            // "TWE=" read alike.
            for (; i < text.size(); ++i)
                if (text[i] != '=' && !is_white_space(text[i])) return std::nullopt;
            break;
        }
        const int value = base64_values[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        if (++digits % 4 == 0) {
            // Checked before the group is written; on a refusal the bytes of earlier groups stay
            // in out.
            if (size + 3 > out.size()) return std::nullopt;
            out[size++] = static_cast<std::uint8_t>(bits >> 16);
            out[size++] = static_cast<std::uint8_t>(bits >> 8);
            out[size++] = static_cast<std::uint8_t>(bits);
            bits = 0;
        }
    }
    const std::size_t left = digits % 4;  // 2 digits make one more byte, 3 make two
    if (left == 1) return std::nullopt;
    if (left != 0 && size + left - 1 > out.size()) return std::nullopt;
    // Two digits hold 12 bits and three hold 18, so the low 4 or 2 are dropped: "TWE" gathers
    // 0x13584, whose >> 10 is 0x4d and >> 2 ends in 0x61.
    if (left >= 2) out[size++] = static_cast<std::uint8_t>(bits >> (left == 2 ? 4 : 10));
    if (left == 3) out[size++] = static_cast<std::uint8_t>(bits >> 2);
    return size;
}

}  // namespace vexlo
