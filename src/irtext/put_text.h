#pragma once

#include <cstdint>
#include <string_view>

namespace vexlo {

// Writers into a converter's text area; each gives the position after what it wrote.

inline char* put_text(char* out, std::string_view text) {
    for (char c : text) *out++ = c;
    return out;
}

enum hex_case { HEX_LOWER, HEX_UPPER };

// The low 4 × digits bits of value in hexadecimal, with leading zeros.
inline char* put_hex(char* out, std::uint32_t value, int digits, hex_case letters = HEX_LOWER) {
    const char* const symbols = letters == HEX_UPPER ? "0123456789ABCDEF" : "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *out++ = symbols[(value >> shift) & 0xf];
    return out;
}

// A word of a Pronto text as encode_pronto writes it: four upper-case digits and a space.
inline char* put_pronto_word(char* out, std::uint32_t word) {
    out = put_hex(out, word, 4, HEX_UPPER);
    *out++ = ' ';
    return out;
}

// A byte as two lower-case hexadecimal digits.
inline char* put_hex_byte(char* out, std::uint32_t byte) { return put_hex(out, byte, 2); }

// A UIRT value: up to 0x7f one byte, a larger one two, the first with its high bit set.
inline char* put_uirt_value(char* out, std::uint32_t value) {
    if (value <= 0x7f) return put_hex_byte(out, value);
    out = put_hex_byte(out, 0x80 | (value >> 8));
    return put_hex_byte(out, value & 0xff);
}

}  // namespace vexlo
