#include "uirt.h"

namespace vexlo {
namespace {

// Two characters make a byte. Characters outside the digits can make it negative, so the
// shift is done unsigned and the byte read back as signed.
std::int32_t byte_at(std::string_view text, std::size_t pos) {
    const auto high = static_cast<std::uint32_t>(hex_digit_value(text[pos]));
    const auto low = static_cast<std::uint32_t>(hex_digit_value(text[pos + 1]));
    return static_cast<std::int32_t>((high << 4) | low);
}

}  // namespace

std::optional<uirt_value> read_uirt_value(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text.size() - pos < 2) return std::nullopt;
    const std::int32_t first = byte_at(text, pos);
    if (first <= 0x7f) return uirt_value{first, 2};  // a negative byte is a one-byte value too

    if (text.size() - pos < 4) return std::nullopt;
    const std::int32_t second = byte_at(text, pos + 2);
    return uirt_value{((first & 0x7f) << 8) | second, 4};
}

}  // namespace vexlo
