#pragma once

#include <cstdint>
#include <string_view>

namespace vexlo {

// Writers into a converter's text area; each gives the position after what it wrote.

inline char* put_text(char* out, std::string_view text) {
    for (char c : text) *out++ = c;
    return out;
}

// A byte as two lower-case hexadecimal digits.
inline char* put_hex_byte(char* out, std::uint32_t byte) {
    *out++ = "0123456789abcdef"[(byte >> 4) & 0xf];
    *out++ = "0123456789abcdef"[byte & 0xf];
    return out;
}

// The low 4 × digits bits of value as lower-case hexadecimal, with leading zeros.
inline char* put_hex(char* out, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *out++ = "0123456789abcdef"[(value >> shift) & 0xf];
    return out;
}

}  // namespace vexlo
