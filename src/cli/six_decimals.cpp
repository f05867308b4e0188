#include <bit>
#include <cstdint>
#include <cstdio>

#include "six_decimals.h"

namespace vexlo {
namespace {

constexpr std::uint64_t million = 1000000;

// Carrier frequencies lie well inside [2^-11, 2^31); there the value is mantissa / 2^shift with
// shift from 22 to 63, and mantissa × 10^6 fits in two 64-bit halves. Printing a double in
// full otherwise takes multi-precision arithmetic, which is what printf's own path costs.
std::uint64_t rounded_millionths(double value) {
    // value = mantissa / 2^shift, from the IEEE fields of a normal double
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);

    // mantissa × 10^6 = high × 2^32 + low
    const std::uint64_t low_product = (mantissa & 0xffffffff) * million;
    const std::uint64_t high = (mantissa >> 32) * million + (low_product >> 32);
    const std::uint64_t low = low_product & 0xffffffff;

    std::uint64_t quotient, remainder;
    if (shift >= 32) {
        const int s = shift - 32;
        quotient = high >> s;
        remainder = ((high & ((std::uint64_t{1} << s) - 1)) << 32) | low;
    } else {
        quotient = (high << (32 - shift)) | (low >> shift);
        remainder = low & ((std::uint64_t{1} << shift) - 1);
    }
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1))) ++quotient;
    return quotient;
}

}  // namespace

decimal_text six_decimals(double value) {
    decimal_text out{};
    if (!(value >= 0x1p-11 && value < 0x1p31)) {
        std::snprintf(out.text, sizeof out.text, "%lf", value);
        return out;
    }
    std::uint64_t millionths = rounded_millionths(value);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + millionths % 10);
        millionths /= 10;
    } while (millionths != 0 || count < 7);  // at least one digit before the point
    char* at = out.text;
    while (count > 6) *at++ = digits[--count];
    *at++ = '.';
    while (count > 0) *at++ = digits[--count];
    return out;
}

}  // namespace vexlo
