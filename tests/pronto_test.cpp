#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "said.h"
#include "irtext/pronto.h"
#include "irtext/text_limits.h"
#include "irtext/uirt.h"

namespace {

using vexlo::MODEL_V1;
using vexlo::MODEL_V2;
using vexlo::read_pronto_word;

// The texts encode_pronto and encode_uirt make of a code, or nothing.
std::optional<std::string> pronto_of(std::int32_t code, vexlo::model robot) {
    const auto made = vexlo::encode_pronto(code, robot);
    if (!made) return std::nullopt;
    return std::string(text(*made));
}
std::optional<std::string> uirt_of(std::int32_t code, vexlo::model robot) {
    const auto made = vexlo::encode_uirt(code, robot);
    if (!made) return std::nullopt;
    return std::string(text(*made));
}

// The converters, each making its text in an area of its own, as large as the run's: what one
// made stands until its next call, and can be handed to the other.
vexlo::outcome to_pronto(std::string_view uirt) {
    static std::vector<char> area(vexlo::longest_pronto_from_uirt);
    return vexlo::uirt_to_pronto(uirt, area);
}
vexlo::outcome to_uirt(std::string_view pronto) {
    static std::vector<char> area(vexlo::longest_uirt_from_pronto);
    return vexlo::pronto_to_uirt(pronto, area);
}
std::int32_t decoded(std::string_view pronto) {
    static std::vector<char> area(vexlo::longest_uirt_from_pronto);
    return vexlo::decode_pronto(pronto, area);
}
std::string_view laid_out(std::string_view pronto) {
    static std::vector<char> area(vexlo::max_pronto_length);
    return vexlo::pronto_text(pronto, area);
}

// What the first tool's rows print of a converter's outcome: the text it made (also one of no
// value, refused all the same), or the reason alone of its refusal.
std::string among_answers(const vexlo::outcome& o) {
    if (!o.failed || o.why.kind == vexlo::FAULT_NO_VALUE) return std::string(o.text);
    return vexlo::testing::reason(o.why);
}

// A UIRT value as the converters write it: two lower-case digits up to 0x7f, else four.
std::string uirt_bytes(unsigned value) {
    auto byte = [](unsigned b) { return std::string{"0123456789abcdef"[b >> 4], "0123456789abcdef"[b & 0xf]}; };
    return value <= 0x7f ? byte(value) : byte(0x80 | (value >> 8)) + byte(value & 0xff);
}

// The words after the header, as many as the pair counts say: what strict readers require.
bool counts_match(std::string_view pronto) {
    const auto once = read_pronto_word(pronto, 3), repeat = read_pronto_word(pronto, 4);
    return once && repeat && pronto.size() == 20 + 10 * (*once + *repeat) && pronto.size() % 5 == 0;
}

TEST(Pronto, EncoderWritesTheDocumentedTextsWithTheLeadOut) {
    EXPECT_EQ(pronto_of(0x86, MODEL_V1),
              "0000 006A 0000 0009 0105 0082 0021 0021 0021 0021 0021 0021 0021 0021 0021 0082 0021 0082 0021 "
              "0021 0021 07A3 ");
    EXPECT_EQ(pronto_of(0x3aa, MODEL_V2),
              "0000 006A 0000 000D 0105 0021 0021 0021 0021 0082 0021 0082 0021 0082 0021 0021 0021 0082 0021 "
              "0021 0021 0082 0021 0021 0021 0082 0021 0021 0021 07A3 ");
    EXPECT_EQ(pronto_of(0x13aa, MODEL_V2), pronto_of(0x3aa, MODEL_V2));
    EXPECT_EQ(pronto_of(0, MODEL_V1), std::nullopt);
    EXPECT_EQ(pronto_of(INT32_MIN, MODEL_V2), std::nullopt);
    for (std::int32_t code = 1; code <= 0xff; ++code) ASSERT_TRUE(counts_match(*pronto_of(code, MODEL_V1))) << code;
    for (std::int32_t code = 1; code <= 0xfff; ++code) ASSERT_TRUE(counts_match(*pronto_of(code, MODEL_V2))) << code;
}

TEST(Pronto, TextsAreReadWhateverTheirSpacing) {
    struct spacing_case { std::string_view text; std::string_view read; };
    const spacing_case cases[] = {
        {"0000  006A\t0000\n0001 0021", "0000 006A 0000 0001 0021 "},
        {"\n 0000 006a 0000 0001 0021 \r\n", "0000 006a 0000 0001 0021 "},
        {"0000 006A 0000 0001 0021 ", "0000 006A 0000 0001 0021 "},
        {"0000 006A 0000 0001 021", "0000 006A 0000 0001 021"},      // a word of three digits: as it is
        {"0000 006A 0000 0001 00210", "0000 006A 0000 0001 00210"},  // of five
        {"0000,006A", "0000,006A"},
        {"0000 0x6A", "0000 0x6A"},
        {"", ""},
        {"   ", "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(laid_out(c.text), c.read);
    }
}

TEST(Pronto, WordsAreReadAtTheirFixedPlace) {
    const std::string_view text = "0000 006A 0000 0009";
    EXPECT_EQ(read_pronto_word(text, 2), 0x6au);
    EXPECT_EQ(read_pronto_word(text, 4), 9u);
    EXPECT_EQ(read_pronto_word(text, 5), std::nullopt);
    EXPECT_EQ(read_pronto_word(text, 0), std::nullopt);
    EXPECT_EQ(read_pronto_word(text, SIZE_MAX), std::nullopt);
    EXPECT_EQ(read_pronto_word("0000 xyz", 2), std::nullopt);
    EXPECT_EQ(read_pronto_word("0000  0x6a", 2), 0x6au);
    EXPECT_EQ(read_pronto_word("0000 -001", 2), 0xffffffffu);
    EXPECT_EQ(read_pronto_word("0000 0x", 2), 0u);
    EXPECT_EQ(read_pronto_word("0000 1234567890", 2), 0x34567890u);
    EXPECT_EQ(read_pronto_word("0000 12 34", 2), 0x12u);  // the next place is not searched
}

TEST(Pronto, FrequencyAndCarrierCheck) {
    EXPECT_NEAR(*vexlo::pronto_frequency("0000 006A "), 39105.150943, 1e-6);
    EXPECT_EQ(vexlo::pronto_frequency("0000 0000 "), std::nullopt);
    EXPECT_EQ(vexlo::pronto_frequency("0000"), std::nullopt);
    for (unsigned word = 0x66; word <= 0x6d; ++word) EXPECT_FALSE(vexlo::carrier_is_unexpected(4145146.0 / word));
    EXPECT_TRUE(vexlo::carrier_is_unexpected(4145146.0 / 0x65));
    EXPECT_TRUE(vexlo::carrier_is_unexpected(4145146.0 / 0x6e));
    EXPECT_FALSE(vexlo::carrier_is_unexpected(37700.0));
    EXPECT_FALSE(vexlo::carrier_is_unexpected(40700.0));
    EXPECT_TRUE(vexlo::carrier_is_unexpected(40700.001));
}

TEST(Pronto, UirtToProntoTakesEveryValueOfTheFirstPacket) {
    struct convert_case { std::string_view uirt; std::string_view pronto; };
    const convert_case cases[] = {
        {"R7f80808105ffff", "0000 006A 0000 0002 007f 0080 0105 7fff "},
        {"R7F80808105FFFF", "0000 006A 0000 0002 007f 0080 0105 7fff "},
        {"R", "0000 006A 0000 0000 "},
        {"R21\n21", "0000 006A 0000 0001 0021 07a3 "},  // an odd number of values ends with the lead-out
        {"R212", "0000 006A 0000 0001 0021 07a3 "},     // a value cut short is left out
        {"R21808", "0000 006A 0000 0001 0021 07a3 "},
        {"R 0", "0000 006A 0000 0001 ff00 07a3 "},     // the digit rule, 16 bits shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.uirt));
        const vexlo::outcome pronto = to_pronto(c.uirt);
        EXPECT_EQ(pronto.failed, c.uirt == "R");  // a text of no value is made, and said to be one
        EXPECT_EQ(pronto.text, c.pronto);
        EXPECT_TRUE(counts_match(pronto.text));
    }
    EXPECT_TRUE(to_pronto("X21").failed);
    EXPECT_EQ(among_answers(to_pronto("X21")), "only R-type UIRT packets are recognized");
    const std::string_view v2 = to_pronto(*uirt_of(0xfff, MODEL_V2)).text;
    EXPECT_EQ(v2.size(), 160u);
    EXPECT_EQ(v2.substr(15, 5), "000e ");
}

TEST(Pronto, ProntoToUirtFollowsTheCounts) {
    struct convert_case { std::string_view pronto; std::string_view uirt; };
    const convert_case cases[] = {
        {"0000 006A 0001 0001 0010 0020 0030 0040 ", "R1020\nR3040"},
        {"0000 006A 0000 0009 0105 0082 0021 0021 0021 0021 0021 0021 0021 0021 0021 0082 0021 0082 0021 0021 0021 ",
         "R810580822121212121212121218082218082212121"},
        {"0000 006A 0000 00ff 0001 0002 0003 ", "R010203"},
        {"0000 006A 0001 0001 0001 0002 0003 ", "R0102\nR03"},
        {"0000 006A 0003 0001 0001 0002 0003 ", "R010203\nR"},  // the repeat packet starts at word 11
        {"0000 006A 0000 0000 0001 ", ""},
        {"0000 006A 0001 0000 0001 0002 ", "R0102\n"},
        {"0000 006A 0000 0001 007f 0080 ", "R7f8080"},
        {"0000 006A 0000 0001 7FFF 0000 ", "Rffff00"},
        {"0000 006A 0000 0001 0021 xxxx 0021 ", "R21"},  // stops at the first missing word
        {"0000 006A 0000 0001 8000 ", "burst words above 7fff cannot be written as UIRT values"},
        {"0000 006A 0000 0001 -001 ", "burst words above 7fff cannot be written as UIRT values"},
        {"0000 006A ffff ffff 0021 ", "R21\nR"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pronto));
        EXPECT_EQ(among_answers(to_uirt(c.pronto)), c.uirt);
        EXPECT_EQ(to_uirt(c.pronto).failed, c.uirt.starts_with("burst") || c.uirt.find_first_not_of("R\n") == std::string_view::npos);
    }
}

// The texts of both writers decode to their code, and so do the texts as written before the
// lead-out, one burst word shorter.
TEST(Pronto, EveryCodeComesBackThroughBothProntoWriters) {
    for (const auto& [robot, last] : {std::pair{MODEL_V1, 0xff}, std::pair{MODEL_V2, 0xfff}}) {
        for (std::int32_t code = 1; code <= last; ++code) {
            const std::string pronto = *pronto_of(code, robot);
            ASSERT_EQ(decoded(pronto), code);
            ASSERT_EQ(decoded(pronto.substr(0, pronto.size() - 5)), code);
            ASSERT_EQ(decoded(to_pronto(*uirt_of(code, robot)).text), code);
        }
    }
}

TEST(Pronto, EveryUirtTextComesBackFromItsProntoText) {
    for (const auto& [robot, last] : {std::pair{MODEL_V1, 0xff}, std::pair{MODEL_V2, 0xfff}}) {
        for (std::int32_t code = 1; code <= last; ++code) {
            const std::string uirt = *uirt_of(code, robot);
            ASSERT_EQ(to_uirt(to_pronto(uirt).text).text, uirt + "87a3");  // and the lead-out
        }
    }
}

// A learned code carries the frame twice, as its once and its repeat sequence. The once
// packet's UIRT form ends in half a pair, which the newline before the repeat packet cuts.
TEST(Pronto, ATextWithARepeatSequenceDecodesToItsOncePacket) {
    const std::string frame = "0105 0082 0021 0021 0021 0021 0021 0021 0021 0021 0021 0082 0021 0082 0021 0021 0021 0400 ";
    EXPECT_EQ(decoded("0000 006A 0009 0009 " + frame + frame), 0x86);
    for (std::int32_t code : {0x01, 0x86, 0xff, 0x3aa, 0xfff}) {
        const std::string once = *pronto_of(code, code > 0xff ? MODEL_V2 : MODEL_V1);
        const std::string words = once.substr(20, once.size() - 25) + "0400 ";  // the frame, with its last off-time
        const std::string count = once.substr(15, 5);
        SCOPED_TRACE(once);
        EXPECT_EQ(decoded(once.substr(0, 10) + count + count + words + words), code);
    }
}

TEST(Pronto, UndecodableTextsGiveMinusOne) {
    EXPECT_EQ(decoded(""), -1);
    EXPECT_EQ(decoded("0000 006A 0000 0000 "), -1);
    EXPECT_EQ(decoded("0000 006A 0000 0001 8000 "), -1);
    EXPECT_EQ(decoded("0000 006A 0000 0001 0008 "), -1);  // "R08" and the header makes seven characters
}

// The longest operand Linux passes, in the writers' form, goes to Pronto text and back whole.
TEST(Pronto, OperandsOfTheLongestArgumentConvertCompletely) {
    std::mt19937 random(86);
    std::string uirt = "R";
    std::vector<unsigned> values;
    while (true) {
        const unsigned value = random() % 2 ? random() % 0x80 : random() % 0x8000;
        const std::string bytes = uirt_bytes(value);
        if (uirt.size() + bytes.size() > vexlo::max_operand_length) break;
        uirt += bytes;
        values.push_back(value);
    }
    while (uirt.size() + 2 <= vexlo::max_operand_length) {
        uirt += "00";
        values.push_back(0);
    }
    const std::string pronto(to_pronto(uirt).text);
    ASSERT_EQ(pronto.size(), 20 + 5 * (values.size() + values.size() % 2));
    EXPECT_EQ(read_pronto_word(pronto, 4), (values.size() + 1) / 2);
    for (std::size_t i = 0; i < values.size(); ++i) ASSERT_EQ(read_pronto_word(pronto, 5 + i), values[i]);
    const std::string lead_out = values.size() % 2 ? "87a3" : "";
    EXPECT_EQ(to_uirt(pronto).text, uirt + lead_out);

    // The longest one-byte text: the most values, the largest Pronto text.
    const std::string short_values = "R" + std::string(vexlo::max_operand_length - 1, '1');
    EXPECT_EQ(to_pronto(short_values).text.size(), vexlo::longest_pronto_from_uirt);
    EXPECT_EQ(among_answers(to_pronto(short_values + "11")), "UIRT texts longer than 131071 characters are not converted");

    std::string long_pronto = "0000 006A 0000 3331 ";
    while (long_pronto.size() + 5 <= vexlo::max_operand_length) long_pronto += "7fff ";
    EXPECT_EQ(to_uirt(long_pronto).text.size(), 1 + 4 * ((long_pronto.size() - 20) / 5));
    EXPECT_EQ(among_answers(to_uirt(long_pronto + std::string(vexlo::max_pronto_length, ' '))),
              "Pronto texts longer than 327700 characters are not converted");

    // The largest Pronto text the other way gives the most burst words.
    std::string most_words = std::string(to_pronto(short_values).text).replace(15, 4, "8000");
    EXPECT_EQ(to_uirt(most_words).text.size(), 1 + 2 * ((most_words.size() - 20) / 5 - 1) + 4);  // and "87a3"
}

}  // namespace
