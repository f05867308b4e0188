#pragma once

#include <cstddef>
#include <string_view>

namespace vexlo {

// A frequency as "%lf" prints it: the double's exact value rounded to six decimals.
// text(six_decimals(4145146.0 / 0x6a)) -> "39105.150943"
struct decimal_text {
    char digits[320];  // the largest double has 309 digits before the point
    std::size_t size;
};
[[nodiscard]] decimal_text six_decimals(double value);
[[nodiscard]] inline std::string_view text(const decimal_text& n) { return {n.digits, n.size}; }

}  // namespace vexlo
