#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexlo {

// Reads a number the way the formatted scan "%x" reads one: white space is skipped, then an
// optional "+" or "-", an optional "0x" or "0X", and the run of hexadecimal digits of either
// case; reading stops at the first other character. The low 32 bits of the digits' value remain,
// negated modulo 2^32 after a "-". Nothing when no digit is found ("0x" alone counts its "0").
// scan_hex(" -0x10zz") -> 0xfffffff0; scan_hex("0x1000000000000000086") -> 0x86; scan_hex("g") -> nothing.
[[nodiscard]] std::optional<std::uint32_t> scan_hex(std::string_view text);

}  // namespace vexlo
