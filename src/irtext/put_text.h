#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <type_traits>
#include <cstdint>
#include <string_view>

namespace vexlo {

// Writers into a converter's text area; each gives the position after what it wrote.

constexpr char* put_text(char* out, std::string_view text) {
    for (char c : text) *out++ = c;
    return out;
}

enum hex_case { HEX_LOWER, HEX_UPPER };

// The one hexadecimal writer of every text: the low 4 × digits bits of value, with leading
// zeros. Setting bit 0x20 turns "A" to "F" into "a" to "f" and leaves the digits as they are.
constexpr char* put_hex(char* out, std::uint32_t value, int digits, hex_case letters = HEX_LOWER) {
    const char lower = letters == HEX_LOWER ? 0x20 : 0;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        *out++ = static_cast<char>("0123456789ABCDEF"[(value >> shift) & 0xf] | lower);
    return out;
}

// The digits that "%x" writes for a value: none of its leading zeros, but at least one.
constexpr int hex_digits(std::uint32_t value) { return std::max(1, static_cast<int>(std::bit_width(value) + 3) / 4); }

// A word of a Pronto text as encode_pronto writes it: four upper-case digits and a space.
constexpr char* put_pronto_word(char* out, std::uint32_t word) {
    out = put_hex(out, word, 4, HEX_UPPER);
    *out++ = ' ';
    return out;
}

// The one decimal writer of every text: a number without leading zeros, as std::to_chars
// writes it, and by the same digits at compile time, where to_chars is not constexpr.
// put_decimal(out, 6674) -> "6674"
inline constexpr std::size_t longest_decimal = 20;  // 2^64 - 1
constexpr char* put_decimal(char* out, std::uint64_t value) {
    if (!std::is_constant_evaluated()) return std::to_chars(out, out + longest_decimal, value).ptr;
    int count = 1;
    for (std::uint64_t rest = value; rest >= 10; rest /= 10) ++count;
    for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
    return out + count;
}

// A byte as two lower-case hexadecimal digits.
constexpr char* put_hex_byte(char* out, std::uint32_t byte) { return put_hex(out, byte, 2); }

// A UIRT value: up to 0x7f one byte, a larger one two, the first with its high bit set.
constexpr char* put_uirt_value(char* out, std::uint32_t value) {
    if (value <= 0x7f) return put_hex_byte(out, value);
    out = put_hex_byte(out, 0x80 | (value >> 8));
    return put_hex_byte(out, value & 0xff);
}

}  // namespace vexlo
