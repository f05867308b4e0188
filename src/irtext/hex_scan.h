#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexlo {

namespace detail {
// Every byte's part in a "%x" scan: its digit value, white space (-2), or neither (-1).
inline constexpr std::array<std::int8_t, 256> scan_classes = [] {
    std::array<std::int8_t, 256> classes{};
    classes.fill(-1);
    for (int c = '0'; c <= '9'; ++c) classes[c] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) classes[c] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) classes[c] = static_cast<std::int8_t>(c - 'A' + 10);
    for (char c : {' ', '\t', '\n', '\v', '\f', '\r'}) classes[static_cast<unsigned char>(c)] = -2;
    return classes;
}();
}  // namespace detail

// The value of a hexadecimal digit of either case, or a negative number for any other
// character (readers may OR several together and test the sign once).
[[nodiscard]] constexpr int hex_digit_or_negative(char c) { return detail::scan_classes[static_cast<unsigned char>(c)]; }

// Whether "%x" skips the character as white space.
[[nodiscard]] constexpr bool is_scan_space(char c) { return detail::scan_classes[static_cast<unsigned char>(c)] == -2; }

// Reads a number the way the formatted scan "%x" reads one: white space is skipped, then an
// optional "+" or "-", an optional "0x" or "0X", and the run of hexadecimal digits of either
// case; reading stops at the first other character. The low 32 bits of the digits' value remain,
// negated modulo 2^32 after a "-". Nothing when no digit is found ("0x" alone counts its "0").
// scan_hex(" -0x10zz") -> 0xfffffff0; scan_hex("0x1000000000000000086") -> 0x86; scan_hex("g") -> nothing.
[[nodiscard]] std::optional<std::uint32_t> scan_hex(std::string_view text);

}  // namespace vexlo
