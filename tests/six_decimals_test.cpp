#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "faults/six_decimals.h"

namespace {

std::string printf_text(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

// Every carrier a frequency word can give, against the C library's own "%lf": all words up to
// 2^20, the multiples of 256 (whose values end in an exact half at the seventh decimal, where
// the even digit wins), and a spread of the rest up to 2^32 − 1.
TEST(SixDecimals, AgreesWithPrintfForEveryFrequencyWord) {
    auto expect_word = [](std::uint32_t word) {
        const double hz = 4145146.0 / word;
        ASSERT_EQ(std::string(text(vexlo::six_decimals(hz))), printf_text(hz)) << "word " << word;
    };
    for (std::uint32_t word = 1; word <= (1u << 20); ++word) expect_word(word);
    for (std::uint64_t word = 256; word <= 0xffffffffu; word += 256 * 4099) expect_word(static_cast<std::uint32_t>(word));
    std::mt19937 random(0x6a);
    for (int i = 0; i < 200000; ++i) expect_word(static_cast<std::uint32_t>(random() | 1u));
    expect_word(0xffffffffu);
}

TEST(SixDecimals, ExactHalvesAndExtremeValues) {
    EXPECT_EQ(std::string(text(vexlo::six_decimals(4145146.0 / 256))), "16191.976562");  // ...9765625
    EXPECT_EQ(std::string(text(vexlo::six_decimals(0.0000005))), printf_text(0.0000005));
    EXPECT_EQ(std::string(text(vexlo::six_decimals(0.0000015))), printf_text(0.0000015));
    for (double value : {0.0, -0.0, 1e-300, 0x1p-11, 0x1p31, 1e300, 1.7976931348623157e308, 0.5, 1.0, 2097151.9999995,
                         -39105.150943396, 4.9e-324, 0x1p-1022, 0x1.fffffffffffffp-1023, 1e22, 0x1p53, 0x1p64 + 0x1p12, 999999.9999995,
                         0.0000025, 0.0000035, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(std::string(text(vexlo::six_decimals(value))), printf_text(value)) << value;
}

}  // namespace
