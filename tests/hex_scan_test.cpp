/*
 * Pins down how hexadecimal text becomes a 32-bit value: scan_hex takes bare text and gives
 * nullopt when it finds no digit, while read_hex_operand takes text that begins with 0x and gives
 * a signed code, 0 when no digit follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/hex_operand.h"
#include "irtext/hex_scan.h"

namespace {

TEST(HexScan, ReadsLikeTheFormattedScan) {
    struct scan_case { std::string_view text; std::optional<std::uint32_t> value; };
    // Values are kept modulo 2^32: "-86" gives 0x100000000 - 0x86 = 0xffffff7a, and "100000086"
    // loses its ninth digit.
    const scan_case cases[] = {
        {"86", 0x86},
        {"aBcDeF", 0xabcdef},
        {" \t\n\v\f\r86", 0x86},
        {"+86", 0x86},
        {"-86", 0xffffff7a},
        {"0x86", 0x86},
        {"0X86", 0x86},
        {"-0x10", 0xfffffff0},
        {"0x", 0},
        {"0xg", 0},
        {"0", 0},
        {"86zz 12", 0x86},
        {"ffffffff", 0xffffffff},
        {"100000086", 0x86},
        {"1000000000000000086", 0x86},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"x86", std::nullopt},
        {"g", std::nullopt},
        {"0x0x86", 0},  // one prefix only: the second "0" is a digit and "x" stops the run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(vexlo::scan_hex(c.text), c.value);
    }
}

TEST(HexScan, NeverReadsPastTheView) {
    const std::string text = "86ff";
    // The string goes on with "ff", so a scan that ignored the view's length would give 0x86ff.
    EXPECT_EQ(vexlo::scan_hex(std::string_view(text).substr(0, 2)), 0x86u);
    EXPECT_EQ(vexlo::scan_hex(std::string_view("0x1", 1)), 0u);
    EXPECT_EQ(vexlo::scan_hex(std::string_view("-1", 1)), std::nullopt);
}

TEST(HexOperand, ValueAfterThePrefix) {
    struct operand_case { std::string_view text; std::int32_t code; };
    // The text after the first 0x may carry a sign, blanks or a second prefix: "0x0x86" gives 0x86
    // here, but 0 from scan_hex.
    const operand_case cases[] = {
        {"0x86", 0x86},      {"0x0x86", 0x86},    {"0x0X86", 0x86},   {"0x86zz", 0x86},
        {"0x100000086", 0x86}, {"0xffffffff", -1}, {"0x80000000", INT32_MIN}, {"0x-1", -1},
        {"0x", 0},           {"0xg", 0},          {"0x-", 0},         {"0x 7f", 0x7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(vexlo::read_hex_operand(c.text), c.code);
    }
    EXPECT_TRUE(vexlo::has_hex_prefix("0x"));
    // The leading prefix must be lower case, though a second one may be 0X.
    EXPECT_FALSE(vexlo::has_hex_prefix("0X86"));
    EXPECT_FALSE(vexlo::has_hex_prefix("0"));
    EXPECT_FALSE(vexlo::has_hex_prefix(""));
}

}  // namespace
