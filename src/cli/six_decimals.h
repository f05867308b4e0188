#pragma once

namespace vexlo {

// A number as "%lf" prints it: the exact value of the double rounded to six decimals, an exact
// half to the even digit. six_decimals(4145146.0 / 0x6a).text -> "39105.150943"
struct decimal_text {
    char text[352];  // "%lf" of the largest double: 309 digits, the point and six decimals
};
[[nodiscard]] decimal_text six_decimals(double value);

}  // namespace vexlo
