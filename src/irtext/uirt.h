#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "code_text.h"
#include "model.h"

namespace vexlo {

// A UIRT code text is "R" followed by values of one or two bytes, each byte two hexadecimal
// digits: a value up to 0x7f is one byte, a larger one (up to 0x7fff) two bytes, the first with
// its high bit set. The text ends at the end of the string or at a newline.
// encode_uirt(0x86, MODEL_V1) -> "R0800810480822121212121212121218082218082212121"

// The value of a character in a hexadecimal digit's place. No character is refused: the
// character is taken as a signed byte and measured from '0', 'A' or 'a' by its class, so 'g'
// gives 16, a space −16 and the byte 0xe9 −71.
[[nodiscard]] constexpr std::int32_t hex_digit_value(char c) {
    const int v = static_cast<signed char>(c);
    if (v >= 'a') return v - 0x57;
    if (v >= 'A') return v - 0x37;
    return v - 0x30;
}

struct uirt_value {
    std::int32_t value;
    std::size_t length;  // characters taken: 2 or 4
};

namespace detail {
// hex_digit_value of every byte, looked up rather than worked out: the readers take every
// character of a text through it.
inline constexpr auto digit_values = [] {
    std::array<std::int16_t, 256> values{};
    for (int byte = 0; byte < 256; ++byte) values[byte] = static_cast<std::int16_t>(hex_digit_value(static_cast<char>(byte)));
    return values;
}();

// Two characters make a byte. Characters outside the digits can make it negative, so the
// shift is done unsigned and the byte read back as signed.
inline std::int32_t uirt_byte(const char* two) {
    const auto high = static_cast<std::uint32_t>(digit_values[static_cast<unsigned char>(two[0])]);
    const auto low = static_cast<std::uint32_t>(digit_values[static_cast<unsigned char>(two[1])]);
    return static_cast<std::int32_t>((high << 4) | low);
}
}  // namespace detail

// The value that begins at pos, or nothing when the text ends inside it.
// read_uirt_value("R8104", 1) -> {0x104, 4}; read_uirt_value("R81", 1) -> nothing.
[[nodiscard]] inline std::optional<uirt_value> read_uirt_value(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text.size() - pos < 2) return std::nullopt;
    const std::int32_t first = detail::uirt_byte(text.data() + pos);
    if (first <= 0x7f) return uirt_value{first, 2};  // a negative byte is a one-byte value too

    if (text.size() - pos < 4) return std::nullopt;
    const std::int32_t second = detail::uirt_byte(text.data() + pos + 2);
    return uirt_value{((first & 0x7f) << 8) | second, 4};
}

// The UIRT text of a command code: the header "08008104", then one bit pair per bit of the
// model's width (8 or 12), most significant first: "808221" for a 1, "2121" for a 0.
// Codes of 0 or below give nothing.
[[nodiscard]] std::optional<code_text> encode_uirt(std::int32_t code, model robot);

// The command code that a UIRT text carries: −1 unless it is "R" and at least eight more
// characters (the header, skipped unseen), then one bit for each complete pair of values up to
// the end of the text or its first newline after the header.
// decode_uirt("R080081043000") -> 1; decode_uirt("r08008104") -> −1.
[[nodiscard]] std::int32_t decode_uirt(std::string_view text);

// The command code of the bit pairs that follow a UIRT text's header, up to the end of the
// text or its first newline: decode_uirt(text) is decode_uirt_pairs(text.substr(9)) for a
// text of "R" and at least eight more characters.
[[nodiscard]] std::int32_t decode_uirt_pairs(std::string_view pairs);

// The longest text encode_uirt writes: "R", the header and twelve "808221" pairs.
inline constexpr std::size_t uirt_text_capacity = 1 + 8 + 12 * 6;

}  // namespace vexlo
