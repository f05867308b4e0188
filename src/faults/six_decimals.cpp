#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "six_decimals.h"

namespace vexlo {
namespace {

// A double is m × 2^e with m below 2^53 and e from -1074 to 971; "%lf" writes m × 2^e × 10^6
// rounded to a whole number (an exact half to the even one), a point put before its last six
// digits. The product is worked out exactly, in 32-bit limbs, least significant first: the
// largest double times 10^6 needs 1044 bits.
constexpr std::size_t max_limbs = 34;
struct whole_number {
    std::array<std::uint32_t, max_limbs> limbs;
    std::size_t size;  // limbs in use; the top one is not 0
};

void multiply(whole_number& n, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n.size; ++i) {
        carry += std::uint64_t{n.limbs[i]} * factor;
        n.limbs[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0) n.limbs[n.size++] = static_cast<std::uint32_t>(carry);
}

void shift_left(whole_number& n, unsigned bits) {
    const std::size_t whole = bits / 32;
    std::array<std::uint32_t, max_limbs> shifted{};
    for (std::size_t i = 0; i < n.size; ++i) {
        const std::uint64_t v = std::uint64_t{n.limbs[i]} << (bits % 32);
        shifted[i + whole] |= static_cast<std::uint32_t>(v);
        if (i + whole + 1 < max_limbs) shifted[i + whole + 1] |= static_cast<std::uint32_t>(v >> 32);
    }
    n.limbs = shifted;
    n.size = std::min(max_limbs, n.size + whole + 1);
    while (n.size != 0 && n.limbs[n.size - 1] == 0) --n.size;
}

bool bit_at(const whole_number& n, std::size_t bit) { return bit / 32 < n.size && (n.limbs[bit / 32] >> (bit % 32)) & 1; }

bool any_bit_below(const whole_number& n, std::size_t bit) {
    for (std::size_t i = 0; i < n.size && i * 32 < bit; ++i) {
        const std::size_t kept = std::min<std::size_t>(32, bit - i * 32);
        if ((kept == 32 ? n.limbs[i] : n.limbs[i] & ((1u << kept) - 1)) != 0) return true;
    }
    return false;
}

// n >> bits, rounded to the nearest, an exact half to the even.
void shift_right_rounded(whole_number& n, unsigned bits) {
    const bool half = bits != 0 && bit_at(n, bits - 1);
    const bool beyond_half = bits > 1 && any_bit_below(n, bits - 1);
    whole_number q{{}, 0};
    for (std::size_t i = 0; i * 32 + bits < n.size * 32; ++i) {
        const std::size_t from = i * 32 + bits;
        std::uint64_t v = n.limbs[from / 32] >> (from % 32);
        if (from % 32 != 0 && from / 32 + 1 < n.size) v |= std::uint64_t{n.limbs[from / 32 + 1]} << (32 - from % 32);
        q.limbs[i] = static_cast<std::uint32_t>(v);
        q.size = i + 1;
    }
    while (q.size != 0 && q.limbs[q.size - 1] == 0) --q.size;
    if (half && (beyond_half || (q.size != 0 && (q.limbs[0] & 1)))) {
        std::size_t i = 0;
        while (i < q.size && ++q.limbs[i] == 0) ++i;
        if (i == q.size) q.limbs[q.size++] = 1;
    }
    n = q;
}

// The remainder of n / divisor, n becoming the quotient.
std::uint32_t divide(whole_number& n, std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = n.size; i-- > 0;) {
        rest = (rest << 32) | n.limbs[i];
        n.limbs[i] = static_cast<std::uint32_t>(rest / divisor);
        rest %= divisor;
    }
    while (n.size != 0 && n.limbs[n.size - 1] == 0) --n.size;
    return static_cast<std::uint32_t>(rest);
}

}  // namespace

decimal_text six_decimals(double value) {
    decimal_text out{};
    std::uint64_t bits;  // std::bit_cast, which Emscripten's C++ library lacks
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63;
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    auto put = [&out](std::string_view piece) {
        std::copy(piece.begin(), piece.end(), out.digits + out.size);
        out.size += piece.size();
    };
    if (negative) put("-");
    if (biased == 0x7ff) {
        put(fraction == 0 ? "inf" : "nan");
        return out;
    }
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075;
    whole_number n{{static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)}, 2};
    while (n.size != 0 && n.limbs[n.size - 1] == 0) --n.size;
    multiply(n, 1000000);
    if (e >= 0)
        shift_left(n, static_cast<unsigned>(e));
    else
        shift_right_rounded(n, static_cast<unsigned>(-e));
    // Nine digits at a time, least significant first, then turned about.
    char digits[sizeof out.digits];
    std::size_t count = 0;
    do {
        std::uint32_t group = divide(n, 1000000000);
        for (int i = 0; i < 9; ++i, group /= 10) digits[count++] = static_cast<char>('0' + group % 10);
    } while (n.size != 0);
    while (count > 7 && digits[count - 1] == '0') --count;
    for (std::size_t i = count; i-- > 6;) put({&digits[i], 1});
    put(".");
    for (std::size_t i = 6; i-- > 0;) put({&digits[i], 1});
    return out;
}

}  // namespace vexlo
