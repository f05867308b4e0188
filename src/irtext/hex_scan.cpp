#include "hex_scan.h"

namespace vexlo {

std::optional<std::uint32_t> scan_hex(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end && is_scan_space(*at)) ++at;

    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';

    // The "0" of a "0x" prefix is itself a digit: "0x" with nothing after it reads as 0.
    bool found = false;
    if (end - at >= 2 && at[0] == '0' && (at[1] == 'x' || at[1] == 'X')) {
        found = true;
        at += 2;
    }

    std::uint32_t value = 0;
    for (int digit; at < end && (digit = hex_digit_or_negative(*at)) >= 0; ++at) {
        value = (value << 4) | static_cast<std::uint32_t>(digit);  // digits past the eighth push the high ones out
        found = true;
    }
    if (!found) return std::nullopt;
    return negative ? 0u - value : value;
}

}  // namespace vexlo
