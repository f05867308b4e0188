#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/v1_commands.h"
#include "catalogue/v2_commands.h"

namespace {

using vexlo::find_command;
using vexlo::MODEL_V1;
using vexlo::MODEL_V2;

TEST(Catalogue, TablesHaveTheirDocumentedShape) {
    int named = 0;
    for (std::string_view name : vexlo::v1_command_names) named += name != "-";
    EXPECT_EQ(named, 66);
    EXPECT_EQ(std::string_view(vexlo::v1_command_names[0x8f - 0x80]), "-");
    EXPECT_EQ(std::string_view(vexlo::v1_command_names[0xfb - 0x80]), "nothing");
    EXPECT_EQ(std::string_view(vexlo::v2_command_names[9]), "_head_and_upper_body");
    EXPECT_EQ(std::string_view(vexlo::v2_command_names[63]), "_head_and_upper_body_2");
    EXPECT_EQ(vexlo::v2_command_codes[9], 0x320);
    EXPECT_EQ(vexlo::v2_command_codes[63], 0x310);
}

TEST(Catalogue, EveryNameFindsItsEntryAndThePlaceholderNone) {
    for (std::size_t i = 0; i < std::size(vexlo::v1_command_names); ++i) {
        const std::string_view name = vexlo::v1_command_names[i];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(find_command(name, MODEL_V1), name == "-" ? std::nullopt : std::optional(0x80 + static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < std::size(vexlo::v2_command_names); ++i) {
        const std::string_view name = vexlo::v2_command_names[i];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(find_command(name, MODEL_V2), vexlo::v2_command_codes[i]);
    }
}

// Every code of both models that has a name goes code -> name -> code, and every name the
// lookup takes goes name -> code -> name, with the names as the tool writes them.
TEST(Catalogue, EveryNameMeansOneCodeAndBack) {
    int named = 0;
    for (const auto robot : {MODEL_V1, MODEL_V2}) {
        for (std::int32_t code = -1; code <= 0x1000; ++code) {
            const auto name = vexlo::command_name(code, robot);
            if (!name) continue;
            ++named;
            ASSERT_EQ(find_command(text(*name), robot), code) << text(*name);
        }
    }
    EXPECT_EQ(named, 66 + 136);
    for (std::size_t i = 0; i < std::size(vexlo::v2_command_names); ++i) {
        const std::string_view name = vexlo::v2_command_names[i];
        for (char d = '0'; d <= '7' && name.starts_with('_'); ++d) {
            const std::string member = std::string("D") + d + std::string(name);
            const auto code = find_command(member, MODEL_V2);
            ASSERT_TRUE(code) << member;
            EXPECT_EQ(text(*vexlo::command_name(*code, MODEL_V2)), d == '0' ? std::string(name) : member);
        }
    }
}

TEST(Catalogue, NamesAreWholeAndCaseSensitive) {
    struct name_case { std::string_view name; vexlo::model robot; std::optional<std::int32_t> code; };
    const name_case cases[] = {
        {"stop", MODEL_V1, 0x8e},
        {"stop", MODEL_V2, 0x3aa},
        {"Stop", MODEL_V1, std::nullopt},
        {"stop ", MODEL_V1, std::nullopt},
        {"sto", MODEL_V1, std::nullopt},
        {"", MODEL_V1, std::nullopt},
        {"", MODEL_V2, std::nullopt},
        {"D3_walking", MODEL_V1, std::nullopt},
        {"D3_walking", MODEL_V2, 0x303},
        {"D7_head_only", MODEL_V2, 0x34f},
        {"D0_walking", MODEL_V2, 0x300},
        {"_head_and_upper_body_2", MODEL_V2, 0x310},
        {"D1_head_and_upper_body_2", MODEL_V2, 0x311},
        {"D1_head_and_upper_body", MODEL_V2, 0x321},
        // The direction is a digit from 0 to 7, and only a family takes one.
        {"D\x80_walking", MODEL_V2, std::nullopt},
        {"D8_walking", MODEL_V2, std::nullopt},
        {"DX_walking", MODEL_V2, std::nullopt},
        {"D/_walking", MODEL_V2, std::nullopt},
        {"Dxstop", MODEL_V2, std::nullopt},
        {"D3stop", MODEL_V2, std::nullopt},
        {"D", MODEL_V2, std::nullopt},
        {"D3", MODEL_V2, std::nullopt},
        {"D3_", MODEL_V2, std::nullopt},
        {"DD3_walking", MODEL_V2, std::nullopt},
        {"-", MODEL_V1, std::nullopt},
        {std::string_view("stop\0x", 6), MODEL_V1, std::nullopt},
        {std::string_view("stop\0", 5), MODEL_V1, std::nullopt},
        {std::string_view("\0", 1), MODEL_V1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(find_command(c.name, c.robot), c.code);
    }
}

TEST(Catalogue, V1NamesOfCodes) {
    EXPECT_EQ(vexlo::v1_name_of(0x86), "walk_forward");
    EXPECT_EQ(vexlo::v1_name_of(0xff), std::nullopt);  // unassigned: "-" in the table
    EXPECT_EQ(vexlo::v1_name_of(0x8f), std::nullopt);
    EXPECT_EQ(vexlo::v1_name_of(0x7f), std::nullopt);
    EXPECT_EQ(vexlo::v1_name_of(0x100), std::nullopt);
    EXPECT_EQ(vexlo::v1_name_of(-1), std::nullopt);
}

// Every code a 12-bit field (and a little beyond) can hold, against the family table and the
// plain codes written out independently of the command table.
TEST(Catalogue, EveryV2CodeIsNamedByItsFamilyOrItsEntry) {
    const std::map<std::int32_t, std::string> families = {
        {0x300, "_walking"},   {0x310, "_head_and_upper_body_2"}, {0x318, "_upper_body_only"},
        {0x320, "_head_and_upper_body"}, {0x328, "_right_arm"}, {0x330, "_left_arm"},
        {0x338, "_both_arms"}, {0x340, "_hip_and_waist_tilt"},  {0x348, "_head_only"},
    };
    auto is_plain = [](std::int32_t c) {
        return (c >= 0x350 && c <= 0x37a) || (c >= 0x380 && c <= 0x38b) || c == 0x390 || c == 0x3aa ||
               (c >= 0x3f0 && c <= 0x3f6);
    };
    int named = 0;
    for (std::int32_t code = -8; code <= 0x1008; ++code) {
        SCOPED_TRACE(code);
        const auto got = vexlo::name_v2_code(code);
        named += got.has_value();
        if (auto family = families.find(code & ~7); code >= 0 && family != families.end()) {
            ASSERT_TRUE(got);
            EXPECT_EQ(got->name, family->second);
            EXPECT_EQ(got->direction, code & 7);
        } else if (is_plain(code)) {
            ASSERT_TRUE(got);
            EXPECT_EQ(got->direction, 0);
            EXPECT_EQ(find_command(got->name, MODEL_V2), code);
        } else {
            EXPECT_FALSE(got);
        }
    }
    EXPECT_EQ(named, 136);
}

TEST(Catalogue, NamesAsTheToolWritesThem) {
    struct written_case { std::int32_t code; vexlo::model robot; std::optional<std::string_view> name; };
    const written_case cases[] = {
        {0x300, MODEL_V2, "_walking"}, {0x317, MODEL_V2, "D7_head_and_upper_body_2"}, {0x3aa, MODEL_V2, "stop"},
        {-1, MODEL_V2, std::nullopt},   {0x86, MODEL_V1, "walk_forward"},              {0x8f, MODEL_V1, std::nullopt},
        {0x86, MODEL_V2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto name = vexlo::command_name(c.code, c.robot);
        EXPECT_EQ(name ? std::optional(text(*name)) : std::nullopt, c.name);
    }
}

}  // namespace
