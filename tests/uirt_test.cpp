#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "irtext/uirt.h"

namespace {

using vexlo::decode_uirt;
using vexlo::MODEL_V1;
using vexlo::MODEL_V2;

// The text encode_uirt makes of a code, or nothing.
std::optional<std::string> uirt_of(std::int32_t code, vexlo::model robot) {
    const auto made = vexlo::encode_uirt(code, robot);
    if (!made) return std::nullopt;
    return std::string(text(*made));
}

// The digit rule stated on its own: a byte read as a signed number, measured from '0', 'A' or
// 'a' by the class it falls in.
int expected_digit_value(int byte) {
    const int v = byte >= 128 ? byte - 256 : byte;
    if (v >= 0x61) return v - 0x61 + 10;
    if (v >= 0x41) return v - 0x41 + 10;
    return v - 0x30;
}

TEST(Uirt, DigitValueOfEveryByte) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(vexlo::hex_digit_value(static_cast<char>(byte)), expected_digit_value(byte));
    }
    EXPECT_EQ(vexlo::hex_digit_value('f'), 15);
    EXPECT_EQ(vexlo::hex_digit_value('F'), 15);
    EXPECT_EQ(vexlo::hex_digit_value('9'), 9);
    EXPECT_EQ(vexlo::hex_digit_value('g'), 16);
    EXPECT_EQ(vexlo::hex_digit_value('`'), 41);
    EXPECT_EQ(vexlo::hex_digit_value('\n'), -38);
    EXPECT_EQ(vexlo::hex_digit_value('\xe9'), -71);
}

TEST(Uirt, ValueCodingAtItsBounds) {
    struct value_case { std::string_view text; std::optional<std::int32_t> value; std::size_t length; };
    const value_case cases[] = {
        {"7f", 0x7f, 2},   {"7F", 0x7f, 2},     {"8080", 0x80, 4}, {"ffff", 0x7fff, 4},
        {"8030", 0x30, 4}, {"8104", 0x104, 4},  {"00", 0, 2},      {" 0", -0x100 | 0x00, 2},
        {"", std::nullopt, 0}, {"7", std::nullopt, 0}, {"80", std::nullopt, 0}, {"808", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const auto got = vexlo::read_uirt_value(c.text, 0);
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_EQ(got->value, *c.value);
            EXPECT_EQ(got->length, c.length);
        }
    }
    EXPECT_FALSE(vexlo::read_uirt_value("R", 1));
    EXPECT_FALSE(vexlo::read_uirt_value("R", 7));
}

TEST(Uirt, EncoderWritesTheDocumentedTexts) {
    EXPECT_EQ(uirt_of(0x86, MODEL_V1), "R0800810480822121212121212121218082218082212121");
    EXPECT_EQ(uirt_of(0x3aa, MODEL_V2), "R08008104212121218082218082218082212121808221212180822121218082212121");
    EXPECT_EQ(uirt_of(0x186, MODEL_V1), uirt_of(0x86, MODEL_V1));
    EXPECT_EQ(uirt_of(0, MODEL_V1), std::nullopt);
    EXPECT_EQ(uirt_of(-1, MODEL_V2), std::nullopt);
    EXPECT_EQ(uirt_of(0xff, MODEL_V1)->size(), 57u);
    EXPECT_EQ(uirt_of(0xfff, MODEL_V2)->size(), vexlo::uirt_text_capacity);
}

TEST(Uirt, EveryCodeDecodesToItself) {
    for (std::int32_t code = 1; code <= 0xff; ++code) ASSERT_EQ(decode_uirt(*uirt_of(code, MODEL_V1)), code);
    for (std::int32_t code = 1; code <= 0xfff; ++code) ASSERT_EQ(decode_uirt(*uirt_of(code, MODEL_V2)), code);
}

TEST(Uirt, BitDecisionThreshold) {
    struct pair_case { std::string_view pair; std::int32_t bit; };
    const pair_case cases[] = {
        {"2F00", 0}, {"2fff", 0}, {"3000", 1}, {"3021", 1}, {"00B000", 1}, {"00AFFF", 0},
        {"803021", 1}, {"802F21", 0}, {"3a21", 1}, {"3A21", 1}, {"1a00", 0}, {"2A00", 0},
        {"2g00", 1}, {" 000", 0}, {"\xe9\xe9" "00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pair));
        EXPECT_EQ(decode_uirt("R08008104" + std::string(c.pair)), c.bit);
    }
}

TEST(Uirt, DecoderFramingAndHeader) {
    EXPECT_EQ(decode_uirt(""), -1);
    EXPECT_EQ(decode_uirt("R"), -1);
    EXPECT_EQ(decode_uirt("R0800810"), -1);
    EXPECT_EQ(decode_uirt("r08008104808221"), -1);
    EXPECT_EQ(decode_uirt("R08008104"), 0);
    EXPECT_EQ(decode_uirt("R08008104\n808221"), 0);
    EXPECT_EQ(decode_uirt("RXXXXXXXX3000"), 1);
    EXPECT_EQ(decode_uirt("R080\n81043000"), 1);
    // A newline inside a pair ends the text too, and the pair it cuts is left out.
    EXPECT_EQ(decode_uirt("R08008104" "2121" "30\n0" "3000"), 0);
    EXPECT_EQ(decode_uirt("R08008104300030\n0"), 1);
    EXPECT_EQ(decode_uirt("R08008104" "3000" "80\n82" "21"), 1);
    EXPECT_EQ(decode_uirt(*uirt_of(0x86, MODEL_V1) + "21\nR08008104808221"), 0x86);
    std::string long_text = "R08008104";
    for (int i = 0; i < 33; ++i) long_text += "808221";
    EXPECT_EQ(decode_uirt(long_text), -1);
    EXPECT_EQ(decode_uirt(long_text + "2121"), -2);  // only the last 32 bits remain
}

// Cutting the text of 0x86 at every position: each complete pair counts, a pair cut short
// anywhere is left out, and nothing past the cut is read.
TEST(Uirt, TextsCutShortKeepTheCompletePairs) {
    const std::string text = *uirt_of(0x86, MODEL_V1);
    const int bits[] = {1, 0, 0, 0, 0, 1, 1, 0};
    for (std::size_t cut = 9; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::int32_t expected = 0;
        std::size_t pos = 9;
        for (int bit : bits) {
            const std::size_t pair_length = bit ? 6 : 4;
            if (pos + pair_length > cut) break;
            expected = (expected << 1) | bit;
            pos += pair_length;
        }
        const std::string cut_text = text.substr(0, cut);
        EXPECT_EQ(decode_uirt(cut_text), expected);
        EXPECT_EQ(decode_uirt(std::string_view(text).substr(0, cut)), expected);
    }
}

}  // namespace
