#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "hex_scan.h"

namespace vexlo {

// The Pronto word that begins at character pos, read as "%x" reads it; nothing when pos lies
// at or beyond the end or no digit stands there. Readers that walk the words in order call it
// at pos, pos + 5, ...; read_pronto_word is the same by word number.
[[nodiscard]] inline std::optional<std::uint32_t> pronto_word_at(std::string_view text, std::uint64_t pos) {
    if (pos >= text.size()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(pos));
    // The usual word, four digits and then no further digit, needs none of the rules for white
    // space, sign and prefix.
    if (text.size() >= 4 && (text.size() == 4 || hex_digit_or_negative(text[4]) < 0)) {
        const int d0 = hex_digit_or_negative(text[0]), d1 = hex_digit_or_negative(text[1]);
        const int d2 = hex_digit_or_negative(text[2]), d3 = hex_digit_or_negative(text[3]);
        if ((d0 | d1 | d2 | d3) >= 0) return static_cast<std::uint32_t>(d0 << 12 | d1 << 8 | d2 << 4 | d3);
    }
    return scan_hex(text);
}

}  // namespace vexlo
