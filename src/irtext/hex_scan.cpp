#include "hex_scan.h"

namespace vexlo {
namespace {

bool is_scan_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<std::uint32_t> digit_of(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> scan_hex(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && is_scan_space(text[pos])) ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

    // The "0" of a "0x" prefix is itself a digit: "0x" with nothing after it reads as 0.
    bool found = false;
    if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        found = true;
        pos += 2;
    }

    std::uint32_t value = 0;
    for (; pos < text.size(); ++pos) {
        auto digit = digit_of(text[pos]);
        if (!digit) break;
        value = (value << 4) | *digit;  // digits past the eighth push the high ones out
        found = true;
    }
    if (!found) return std::nullopt;
    return negative ? 0u - value : value;
}

}  // namespace vexlo
