// The JSON of the code-library files: every refusal of the checker by the line it gives, each
// limit at the limit and one past it, the string rule over every byte against a statement of
// its own, the reader's order, lines and unescaping, the writer's bytes as Home Assistant lays
// out its .storage files, and files written back by the writer that read back the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json/json.h"
#include "json_same.h"
#include "said.h"

namespace {

using namespace vexlo;
using namespace std::string_literals;
using vexlo::testing::said;
using vexlo::testing::same_json;
using vexlo::testing::written_back;

json_check_area& area() {
    static const std::unique_ptr<json_check_area> kept(new json_check_area);
    return *kept;
}

// "" for a file that is JSON, else the line that refuses it.
std::string checked(std::string_view document) {
    const fault f = json_check(document, area());
    return f.kind == FAULT_NONE ? std::string() : said(f);
}

// A file as a trace shows it: its first bytes, those beyond printable ASCII as \xHH.
std::string shown(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 48)) {
        const auto b = static_cast<unsigned char>(c);
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", b);
        out += b >= 0x20 && b < 0x7f ? std::string(1, c) : std::string(hex);
    }
    return text.size() > 48 ? out + "... (" + std::to_string(text.size()) + " bytes)" : out;
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

struct check_case {
    std::string document;
    std::string line;  // "" for a file that is JSON
};

void expect_lines(const std::vector<check_case>& cases) {
    for (const check_case& c : cases) {
        SCOPED_TRACE(shown(c.document));
        EXPECT_EQ(checked(c.document), c.line);
    }
}

TEST(JsonCheck, ValuesOfEveryKind) {
    expect_lines({
        {"{}", ""},
        {"[]", ""},
        {" \t\r\n{ } \r\n", ""},
        {"\xef\xbb\xbf{}", ""},  // a byte-order mark before the value is passed over
        {"0", ""},
        {"-0", ""},
        {"-0.0e+0", ""},
        {"1.5E-3", ""},
        {"123456789012345678901234567890", ""},
        {"true", ""},
        {"false", ""},
        {"null", ""},
        {R"("")", ""},
        {R"("\" \\ \/ \b \f \n \r \t \u00e9 \uD83D\uDE00 \uDBFF\uDFFF \u0000")", ""},
        {"\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf \x7f\"", ""},  // DEL is no control character of JSON's
        {R"([1, [2, {"a": null, "b": [true, false]}], {}, []])", ""},
        {R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}]})", ""},  // one key in many objects
        {R"({"a": 1, "\u0061b": 2, "A": 3, "": 4})", ""},
    });
}

TEST(JsonCheck, RefusalsOfTheStructure) {
    expect_lines({
        {"", "vexlo: line 1: the JSON file holds no value"},
        {" \n\t\r\n ", "vexlo: line 3: the JSON file holds no value"},
        {"\xef\xbb\xbf", "vexlo: line 1: the JSON file holds no value"},
        {"{} x", "vexlo: line 1: the JSON file goes on after its value: x"},
        {"[1]\n[2]", "vexlo: line 2: the JSON file goes on after its value: ["},
        {R"("a" "b")", R"(vexlo: line 1: the JSON file goes on after its value: "b")"},
        {"{}\xff", "vexlo: line 1: the top value: the byte 0xff begins no UTF-8 character"},
        {"True", R"(vexlo: line 1: the top value: "True" is no JSON value)"},
        {"nul", R"(vexlo: line 1: the top value: "nul" is no JSON value)"},
        {"[truex]", R"(vexlo: line 1: 0: "truex" is no JSON value)"},
        {"[1, NaN]", R"(vexlo: line 1: 1: "NaN" is no JSON value)"},
        {"\xc3\xa9", "vexlo: line 1: the top value: \"\xc3\xa9\" is no JSON value"},
        {"\xff", "vexlo: line 1: the top value: the byte 0xff begins no UTF-8 character"},
        {"[\x01]", "vexlo: line 1: 0: \"\x01\" is no JSON value"},
        {R"({"a":})", R"(vexlo: line 1: "a": "}" is no JSON value)"},
        {"[,1]", R"(vexlo: line 1: 0: "," is no JSON value)"},
        {"[1,]", R"(vexlo: line 1: the top value: a comma just before the closing "]", with nothing after it)"},
        {"{\"a\": 1,\n}", R"(vexlo: line 1: the top value: a comma just before the closing "}", with nothing after it)"},
        {"[", R"(vexlo: line 1: the top value: the file ends inside an object or array, without its closing "]")"},
        {"{\"data\": {\"tv\": [1,\n", R"(vexlo: line 2: "data"/"tv": the file ends inside an object or array, without its closing "]")"},
        {R"({"a": )", R"(vexlo: line 1: "a": the file ends inside an object or array, without its closing "}")"},
        {R"({"a")", R"(vexlo: line 1: "a": the file ends inside an object or array, without its closing "}")"},
        {R"({"a" 1})", R"(vexlo: line 1: "a": 1 where a colon should follow the key)"},
        {R"({"a" "b"})", R"(vexlo: line 1: "a": "b" where a colon should follow the key)"},
        {R"({"a": 1 "b": 2})", R"(vexlo: line 1: "a": "b" where a comma or "}" should follow the member)"},
        {R"({"a": 1]})", R"(vexlo: line 1: "a": ] where a comma or "}" should follow the member)"},
        {"[1 2]", R"(vexlo: line 1: 0: 2 where a comma or "]" should follow the element)"},
        {"[[1]\n[2]]", R"(vexlo: line 2: 0: [ where a comma or "]" should follow the element)"},
        {"{a: 1}", R"(vexlo: line 1: the top value: "a" where a member's key in quotes should be)"},
        {R"({"a": 1, 'b': 2})", R"(vexlo: line 1: the top value: "'b'" where a member's key in quotes should be)"},
        {"[\r\n1,\r\n01]", "vexlo: line 3: 1: the number 01 begins with a 0 that other digits follow"},
    });
}

TEST(JsonCheck, AKeyTwiceInOneObject) {
    expect_lines({
        {R"({"a": 1, "a": 2})", R"(vexlo: line 1: the top value: the key "a" stands twice in one object, first on line 1)"},
        {"{\"tv\": {\n  \"menu\": \"A\",\n  \"power\": \"B\",\n  \"m\\u0065nu\": \"C\"\n}}",
         R"(vexlo: line 4: "tv": the key "m\u0065nu" stands twice in one object, first on line 2)"},
        {"{\"\\uD83D\\uDE00\": 1, \"\xf0\x9f\x98\x80\": 2}", "vexlo: line 1: the top value: the key \"\xf0\x9f\x98\x80\" stands twice in one object, first on line 1"},
        {R"({"": 1, "": 2})", R"(vexlo: line 1: the top value: the key "" stands twice in one object, first on line 1)"},
        {R"({"a": {"b": 1}, "c": {"b": 2}, "b": {"b": 3}})", ""},  // the same key in objects side by side and inside
        {R"({"a": 1, "A": 2, "a ": 3, "\u00e9": 4, "e\u0301": 5})", ""},
    });

    // One object of many keys, then one of them again; and many objects of the same keys.
    std::string many = "{\n";
    for (int i = 0; i < 200000; ++i) many += "  \"k" + std::to_string(i) + "\": 0,\n";
    EXPECT_EQ(checked(many + "  \"k\": 1\n}"), "");
    EXPECT_EQ(checked(many + "  \"k100000\": 1\n}"),
              "vexlo: line 200002: the top value: the key \"k100000\" stands twice in one object, first on line 100002");
    std::string cells = "[";
    for (int i = 0; i < 100000; ++i) cells += R"({"mode": "cool", "fan": "auto", "temp": 16},)";
    EXPECT_EQ(checked(cells + "{}]"), "");
    EXPECT_EQ(checked(cells + R"({"fan": 1, "mode": 2, "fan": 3}])"),
              R"(vexlo: line 1: 100000: the key "fan" stands twice in one object, first on line 1)");
}

TEST(JsonCheck, RefusalsOfStrings) {
    expect_lines({
        {"{\"cool\": {\"low\": [1, 2, 3, \"a\nb\"]}}", R"(vexlo: line 1: "cool"/"low"/3: a string holds the control character 0x0a)"},
        {R"("abc)", "vexlo: line 1: the top value: a string without its closing quote"},
        {R"(["abc\)", "vexlo: line 1: 0: a string without its closing quote"},
        {R"(["abc\")", "vexlo: line 1: 0: a string without its closing quote"},
        {R"({"cool": {"low": [1, "a\x"]}})", R"(vexlo: line 1: "cool"/"low"/1: a string holds \x, none of JSON's escapes (\" \\ \/ \b \f \n \r \t \uXXXX))"},
        {R"("\U0041")", R"(vexlo: line 1: the top value: a string holds \U, none of JSON's escapes (\" \\ \/ \b \f \n \r \t \uXXXX))"},
        {"\"\\\xc3\xa9\"", "vexlo: line 1: the top value: a string holds \\\xc3\xa9, none of JSON's escapes (\\\" \\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX)"},
        {"\"\\\xff\"", "vexlo: line 1: the top value: the byte 0xff begins no UTF-8 character"},
        {"\"\\\n\"", "vexlo: line 1: the top value: a string holds the control character 0x0a"},
        {R"("\u12")", R"(vexlo: line 1: the top value: the escape \u12 is not four hexadecimal digits)"},
        {R"("\u12G4")", R"(vexlo: line 1: the top value: the escape \u12G4 is not four hexadecimal digits)"},
        {R"("\u)", R"(vexlo: line 1: the top value: the escape \u is not four hexadecimal digits)"},
        {R"("\uD800\uDC00")", ""},
        {R"("\uD800")", R"(vexlo: line 1: the top value: the escape \uD800 is half of a UTF-16 surrogate pair, without the other half)"},
        {R"("\udfff")", R"(vexlo: line 1: the top value: the escape \udfff is half of a UTF-16 surrogate pair, without the other half)"},
        {R"("\uDC00\uD800")", R"(vexlo: line 1: the top value: the escape \uDC00 is half of a UTF-16 surrogate pair, without the other half)"},
        {R"("\uD800\u0041")", R"(vexlo: line 1: the top value: the escape \uD800 is half of a UTF-16 surrogate pair, without the other half)"},
        {R"("\uD800\uD800")", R"(vexlo: line 1: the top value: the escape \uD800 is half of a UTF-16 surrogate pair, without the other half)"},
        {R"("\uD800\n")", R"(vexlo: line 1: the top value: the escape \uD800 is half of a UTF-16 surrogate pair, without the other half)"},
        {R"("\uD800\uZZZZ")", R"(vexlo: line 1: the top value: the escape \uZZZZ is not four hexadecimal digits)"},
        {"\"\xc0\x80\"", "vexlo: line 1: the top value: the byte 0xc0 begins no UTF-8 character"},      // an overlong NUL
        {"\"\xc1\xbf\"", "vexlo: line 1: the top value: the byte 0xc1 begins no UTF-8 character"},      // an overlong U+007F
        {"\"\xe0\x9f\xbf\"", "vexlo: line 1: the top value: the byte 0xe0 begins no UTF-8 character"},  // an overlong U+07FF
        {"\"\xf0\x8f\xbf\xbf\"", "vexlo: line 1: the top value: the byte 0xf0 begins no UTF-8 character"},  // an overlong U+FFFF
        {"\"\xed\xa0\x80\"", "vexlo: line 1: the top value: the byte 0xed begins no UTF-8 character"},  // U+D800 in UTF-8
        {"\"\xed\x9f\xbf\"", ""},                                                                        // U+D7FF
        {"\"\xf4\x90\x80\x80\"", "vexlo: line 1: the top value: the byte 0xf4 begins no UTF-8 character"},  // beyond U+10FFFF
        {"\"a\x80\"", "vexlo: line 1: the top value: the byte 0x80 begins no UTF-8 character"},
        {"\"\xe2\x82\"", "vexlo: line 1: the top value: the byte 0xe2 begins no UTF-8 character"},      // cut short by the quote
        {"\"\xe2\x82", "vexlo: line 1: the top value: the byte 0xe2 begins no UTF-8 character"},        // by the end
    });
}

// The refusal that a SmartIR file with a line feed inside a code gives.
TEST(JsonCheck, TheLineAndThePathOfAString) {
    const std::string file =
        "{\n"
        "  \"version\": 1,\n"
        "  \"auto\": {\n"
        "    \"low\": \"JgAa\",\n"
        "    \"high\": \"JgAb\"\n"
        "  },\n"
        "  \"cool\": {\n"
        "    \"auto\": \"JgAc\",\n"
        "    \"medium\": \"JgAd\",\n"
        "    \"high\": \"JgAe\",\n"
        "    \"quiet\": \"JgAf\",\n"
        "    \"low\": \"JgAg\n\"\n"
        "  }\n"
        "}\n";
    EXPECT_EQ(checked(file), R"(vexlo: line 12: "cool"/"low": a string holds the control character 0x0a)");
    const fault f = json_check(file, area());
    EXPECT_EQ(f.kind, FAULT_JSON_CONTROL_CHARACTER);
    EXPECT_EQ(f.figures[0], 12u);
    EXPECT_EQ(f.figures[1], 0x0au);
    EXPECT_EQ(f.name, R"("cool"/"low")");
}

// Every control character in a string is refused by its code, and its escape is taken.
TEST(JsonCheck, EveryControlCharacter) {
    for (unsigned b = 0; b < 0x20; ++b) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02x", b);
        SCOPED_TRACE(code);
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(checked("[\"a" + byte + "\"]"), "vexlo: line 1: 0: a string holds the control character "s + code);
        EXPECT_EQ(checked("{\"" + byte + "\": 1}"), "vexlo: line 1: the top value: a string holds the control character "s + code);
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", b);
        EXPECT_EQ(checked("[\""s + escape + "\"]"), "");
    }
}

TEST(JsonCheck, RefusalsOfNumbers) {
    expect_lines({
        {"01", "vexlo: line 1: the top value: the number 01 begins with a 0 that other digits follow"},
        {"[-00]", "vexlo: line 1: 0: the number -00 begins with a 0 that other digits follow"},
        {"1.", "vexlo: line 1: the top value: the number 1. has no digit after its decimal point"},
        {"1.e5", "vexlo: line 1: the top value: the number 1.e5 has no digit after its decimal point"},
        {".5", "vexlo: line 1: the top value: the number .5 begins with neither a digit nor a minus sign"},
        {"+1", "vexlo: line 1: the top value: the number +1 begins with neither a digit nor a minus sign"},
        {"[-]", "vexlo: line 1: 0: the number - has no digit after its minus sign"},
        {"-Infinity", "vexlo: line 1: the top value: the number -Infinity has no digit after its minus sign"},
        {"1e", "vexlo: line 1: the top value: the number 1e has no digit in its exponent"},
        {"1E+", "vexlo: line 1: the top value: the number 1E+ has no digit in its exponent"},
        {"1e-x", "vexlo: line 1: the top value: the number 1e-x has no digit in its exponent"},
        {"1.2.3", R"(vexlo: line 1: the top value: "1.2.3" is no JSON number)"},
        {"0x1F", R"(vexlo: line 1: the top value: "0x1F" is no JSON number)"},
        {"[12a]", R"(vexlo: line 1: 0: "12a" is no JSON number)"},
        {"1-2", R"(vexlo: line 1: the top value: "1-2" is no JSON number)"},
    });
}

// A number is less than 10^308 in size, and 0 or at least 10^-307: each at the limit and past it.
TEST(JsonCheck, TheRangeOfNumbers) {
    const std::string number = "vexlo: line 1: the top value: the number ", beyond = " is 1e308 or more, beyond what a number is read as";
    const std::string nearer = " is nearer 0 than 1e-307, beyond what a number is read as";
    expect_lines({
        {"9.999999e307", ""},
        {"1e308", number + "1e308" + beyond},
        {"-1e308", number + "-1e308" + beyond},
        {"100e305", ""},
        {"1000e305", number + "1000e305" + beyond},
        {"1" + std::string(307, '0'), ""},
        {"1" + std::string(308, '0'), number + "1" + std::string(31, '0') + "..." + beyond},
        {"1e400", number + "1e400" + beyond},
        {"1e99999999999999999999", number + "1e99999999999999999999" + beyond},
        {"1e-307", ""},
        {"-0.01e-305", ""},
        {"9.9e-308", number + "9.9e-308" + nearer},
        {"0.01e-306", number + "0.01e-306" + nearer},
        {"0." + std::string(306, '0') + "1", ""},
        {"0." + std::string(307, '0') + "1", number + "0." + std::string(30, '0') + "..." + nearer},
        {"1e-400", number + "1e-400" + nearer},
        {"0e99999999999999999999", ""},
        {"-0.000e-999", ""},
    });
}

TEST(JsonCheck, DepthAtTheLimitAndOnePast) {
    EXPECT_EQ(checked(std::string(json_deepest, '[') + std::string(json_deepest, ']')), "");
    std::string indices = "0";
    for (std::uint32_t i = 1; i < json_deepest; ++i) indices += "/0";
    EXPECT_EQ(checked(std::string(json_deepest + 1, '[') + std::string(json_deepest + 1, ']')),
              "vexlo: line 1: " + indices + ": objects and arrays nested more than 64 deep");

    // A path longer than the room is its innermost steps: 31 of "a" fit in 128 bytes after ".../".
    EXPECT_EQ(checked(repeated(R"({"a": )", json_deepest) + "1" + std::string(json_deepest, '}')), "");
    EXPECT_EQ(checked(repeated(R"({"a": )", json_deepest + 1) + "1" + std::string(json_deepest + 1, '}')),
              "vexlo: line 1: .../" + repeated(R"("a"/)", 30) + R"("a": objects and arrays nested more than 64 deep)");
}

// A key in a path is shown by its first 32 bytes, cut between characters.
TEST(JsonCheck, KeysInAPathAreCut) {
    const std::string k40(40, 'k'), e20 = "x" + repeated("\xc3\xa9", 20);
    expect_lines({
        {"{\"" + k40 + "\": [01]}", "vexlo: line 1: \"" + std::string(32, 'k') + "...\"/0: the number 01 begins with a 0 that other digits follow"},
        {"{\"" + std::string(32, 'k') + "\": 01}", "vexlo: line 1: \"" + std::string(32, 'k') + "\": the number 01 begins with a 0 that other digits follow"},
        {"{\"" + e20 + "\": 01}", "vexlo: line 1: \"x" + repeated("\xc3\xa9", 15) + "...\": the number 01 begins with a 0 that other digits follow"},
    });
    // Four keys of 40 bytes take more than the room: the outermost gives way to ".../".
    const std::string step = "\"" + std::string(32, 'k') + "...\"";
    EXPECT_EQ(checked(repeated("{\"" + k40 + "\": ", 4) + "01" + std::string(4, '}')),
              "vexlo: line 1: .../" + step + "/" + step + "/" + step + ": the number 01 begins with a 0 that other digits follow");
}

TEST(JsonCheck, SizeAtTheLimitAndOnePast) {
    std::string file = "\"" + std::string(json_largest_file - 2, 'a') + "\"";
    EXPECT_EQ(checked(file), "");
    file.insert(1, "a");
    EXPECT_EQ(checked(file), "vexlo: a JSON file of 16777217 bytes, more than the 16777216 that are read");

    // The largest file of keys: one object of distinct keys of four characters up to the limit,
    // which fills the checker's table the most that a file of them can, then its first key again.
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string keys = "{";
    keys.reserve(json_largest_file);
    const std::string last = R"("aaaa":1})";
    for (std::size_t i = 0; keys.size() + 9 + last.size() <= json_largest_file; ++i) {
        std::size_t n = i;
        keys += '"';
        for (int d = 0; d < 4; ++d, n /= letters.size()) keys += letters[n % letters.size()];
        keys += "\":0,";
    }
    EXPECT_EQ(checked(keys + R"("aaa":1})"), "");
    EXPECT_EQ(checked(keys + last), R"(vexlo: line 1: the top value: the key "aaaa" stands twice in one object, first on line 1)");
}

// The string rule against a statement of its own: a string's bytes are JSON as they stand when
// none is a control character, a quote or a backslash and together they are UTF-8, each
// character in its shortest form, no surrogate and none beyond U+10FFFF.
bool utf8_by_its_bits(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const int length = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3 : (lead & 0xf8) == 0xf0 ? 4 : 0;
        if (length == 0 || bytes.size() - at < static_cast<std::size_t>(length)) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto b = static_cast<unsigned char>(bytes[at + i]);
            if ((b & 0xc0) != 0x80) return false;
            code = code << 6 | (b & 0x3f);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}
bool string_rule(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
    return utf8_by_its_bits(bytes);
}

TEST(JsonCheck, TheStringRuleOverEveryByte) {
    const auto expect_rule = [](const std::string& bytes) {
        SCOPED_TRACE(shown(bytes));
        const bool taken = json_check("[\"" + bytes + "\"]", area()).kind == FAULT_NONE;
        EXPECT_EQ(taken, string_rule(bytes));
    };
    for (unsigned b = 0; b < 256; ++b) expect_rule(std::string(1, static_cast<char>(b)));
    // Every lead byte beyond ASCII with every second byte, and the longer forms with each second
    // byte and continuation bytes after it.
    for (unsigned lead = 0x80; lead < 0x100; ++lead)
        for (unsigned second = 0; second < 256; ++second) {
            const std::string two = {static_cast<char>(lead), static_cast<char>(second)};
            expect_rule(two);
            if (lead >= 0xe0) expect_rule(two + "\x80" + (lead >= 0xf0 ? "\xbf" : ""));
        }

    // After a backslash, the eight letters of the short escapes and u with its digits.
    for (unsigned b = 0; b < 256; ++b) {
        const std::string escape = {'\\', static_cast<char>(b)};
        SCOPED_TRACE(shown(escape));
        const bool taken = json_check("\"" + escape + (b == 'u' ? "0041" : "") + "\"", area()).kind == FAULT_NONE;
        EXPECT_EQ(taken, std::string_view("\"\\/bfnrtu").find(static_cast<char>(b)) != std::string_view::npos);
    }
}

// The refusal as a value: its kind, its figures, the word and the path.
TEST(JsonCheck, RefusalsAsValues) {
    const std::string file = "{\"data\": {\n  \"tv\": 1,\n  \"tv\": 2\n}}";
    const fault f = json_check(file, area());
    EXPECT_EQ(f.kind, FAULT_JSON_DUPLICATE_KEY);
    EXPECT_EQ(f.figures[0], 3u);
    EXPECT_EQ(f.figures[1], 2u);
    EXPECT_EQ(f.word, "tv");
    EXPECT_EQ(f.name, "\"data\"");
    EXPECT_EQ(kind_name(f.kind), "json_duplicate_key");
    EXPECT_EQ(severity_of(f.kind), SEVERITY_REFUSAL);

    const fault large = json_check(std::string(json_largest_file + 1, ' '), area());
    EXPECT_EQ(large.kind, FAULT_JSON_TOO_LARGE);
    EXPECT_EQ(large.figures[0], json_largest_file + 1);
    EXPECT_EQ(large.figures[1], json_largest_file);
}

TEST(JsonRead, MembersInTheFilesOrder) {
    const std::string file = "\xef\xbb\xbf\n{\n  \"z\": 1,\n  \"a\": [true, null],\n  \"m\": {\"k\": \"v\"},\n  \"e\\u0301\": -2.5e3\n}";
    ASSERT_EQ(checked(file), "");
    const json_value top = json_document(file);
    EXPECT_EQ(top.kind, JSON_OBJECT);
    EXPECT_EQ(top.line, 2u);
    EXPECT_EQ(top.text.front(), '{');
    EXPECT_EQ(top.text.back(), '}');

    struct seen {
        std::string key;
        json_kind kind;
        std::string text;
        std::uint32_t line;
        bool operator==(const seen&) const = default;
    };
    std::vector<seen> members;
    for_each_member(top, [&](std::string_view key, const json_value& v) { members.push_back({std::string(key), v.kind, std::string(v.text), v.line}); });
    const std::vector<seen> expected = {
        {"z", JSON_NUMBER, "1", 3},
        {"a", JSON_ARRAY, "[true, null]", 4},
        {"m", JSON_OBJECT, R"({"k": "v"})", 5},
        {R"(e\u0301)", JSON_NUMBER, "-2.5e3", 6},
    };
    EXPECT_EQ(members, expected);

    std::vector<seen> elements;
    for_each_element(*find_member(top, "a"), [&](const json_value& v) { elements.push_back({"", v.kind, std::string(v.text), v.line}); });
    EXPECT_EQ(elements, (std::vector<seen>{{"", JSON_BOOLEAN, "true", 4}, {"", JSON_NULL, "null", 4}}));

    // A member found by its key as unescaped; f that returns false stops.
    EXPECT_EQ(find_member(top, "e\xcc\x81")->text, "-2.5e3");
    EXPECT_FALSE(find_member(top, "e"));
    EXPECT_FALSE(find_member(*find_member(top, "z"), "z"));
    int calls = 0;
    for_each_member(top, [&](std::string_view, const json_value&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
}

// A value's line counts the lines of the values before it, however deep.
TEST(JsonRead, LinesOfNestedValues) {
    const std::string file = "[\n  {\n    \"a\": \"x\\ny\",\n    \"b\": [\n      1\n    ]\n  },\n  2, \"three\"\n]";
    ASSERT_EQ(checked(file), "");
    std::vector<std::uint32_t> lines;
    for_each_element(json_document(file), [&](const json_value& v) { lines.push_back(v.line); });
    EXPECT_EQ(lines, (std::vector<std::uint32_t>{2, 8, 8}));
    json_cursor inner = json_items(json_document(file));
    const json_value first = *next_element(inner);
    EXPECT_EQ(find_member(first, "b")->line, 4u);
    json_cursor b = json_items(*find_member(first, "b"));
    EXPECT_EQ(next_element(b)->line, 5u);
    EXPECT_FALSE(next_element(b));
}

TEST(JsonRead, StringsUnescaped) {
    const struct {
        std::string_view written;
        std::string text;
    } cases[] = {
        {R"(a\tb)", "a\tb"},
        {R"(\" \\ \/ \b \f \n \r)", "\" \\ / \b \f \n \r"},
        {R"(caf\u00e9 \u20AC)", "caf\xc3\xa9 \xe2\x82\xac"},
        {R"(\uD83D\uDE00\uDBFF\uDFFF)", "\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf"},
        {R"(\u0000)", "\0"s},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.written));
        std::vector<char> room(c.text.size());
        EXPECT_EQ(json_unescape(c.written, room), c.text);
        if (!c.text.empty()) {
            room.pop_back();
            EXPECT_FALSE(json_unescape(c.written, room));  // an area one byte short
        }
        const std::string value = "\"" + std::string(c.written) + "\"";
        ASSERT_EQ(checked(value), "");
        std::vector<char> area(value.size());
        EXPECT_EQ(json_string(json_document(value), area), c.text);
        EXPECT_TRUE(json_key_is(c.written, c.text));
        EXPECT_FALSE(json_key_is(c.written, c.text + "x"));
    }
    std::vector<char> room(8);
    EXPECT_FALSE(json_string(json_document("12"), room));
}

TEST(JsonRead, Integers) {
    const struct {
        std::string_view written;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"42", 42},
        {"-16", -16},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775808", INT64_MIN},
        {"-9223372036854775809", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"16.0", std::nullopt},
        {"1e3", std::nullopt},
        {"1E3", std::nullopt},
        {"\"16\"", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        ASSERT_EQ(checked(c.written), "");
        EXPECT_EQ(json_integer(json_document(c.written)), c.value);
    }
    EXPECT_EQ(json_number_text(json_document("16.5")), "16.5");
    EXPECT_EQ(json_number_text(json_document("\"16.5\"")), "");
    EXPECT_EQ(json_boolean(json_document("true")), true);
    EXPECT_EQ(json_boolean(json_document("false")), false);
    EXPECT_EQ(json_boolean(json_document("null")), std::nullopt);
}

// Home Assistant's store of Broadlink codes with a toggle, as its writer lays it out.
constexpr std::string_view ha_store = R"({
  "version": 1,
  "minor_version": 1,
  "key": "broadlink_remote_34ea34b43b5a_codes",
  "data": {
    "television": {
      "power": [
        "JgAcAB0d",
        "JgAaABwe"
      ],
      "mute": "JgBIAAAB"
    }
  }
})";

TEST(JsonWrite, TheLayoutOfHomeAssistantsStore) {
    vexlo::testing::gathered g;
    json_writer w{g.out.get()};
    begin_object(w);
    key(w, "version");
    put_number(w, 1);
    key(w, "minor_version");
    put_number(w, 1);
    key(w, "key");
    put_string(w, "broadlink_remote_34ea34b43b5a_codes");
    key(w, "data");
    begin_object(w);
    key(w, "television");
    begin_object(w);
    key(w, "power");
    begin_array(w);
    put_string(w, "JgAcAB0d");
    put_string(w, "JgAaABwe");
    end_array(w);
    key(w, "mute");
    put_string(w, "JgBIAAAB");
    end_object(w);
    end_object(w);
    end_object(w);
    EXPECT_EQ(g.taken(), ha_store);
    EXPECT_EQ(w.depth, 0u);

    // What the writer lays out it reads back, and writes again the same.
    ASSERT_EQ(checked(ha_store), "");
    EXPECT_EQ(written_back(ha_store), ha_store);
}

TEST(JsonWrite, EmptyObjectsAndArraysAndValuesAlone) {
    vexlo::testing::gathered g;
    json_writer w{g.out.get()};
    begin_object(w);
    key(w, "a");
    begin_object(w);
    end_object(w);
    key(w, "b");
    begin_array(w);
    end_array(w);
    key(w, "c");
    begin_array(w);
    begin_array(w);
    end_array(w);
    begin_object(w);
    end_object(w);
    put_raw(w, "16.5");
    put_number(w, INT64_MIN);
    end_array(w);
    end_object(w);
    EXPECT_EQ(g.taken(), "{\n  \"a\": {},\n  \"b\": [],\n  \"c\": [\n    [],\n    {},\n    16.5,\n    -9223372036854775808\n  ]\n}");

    for (const std::string_view alone : {"{}", "[]", "null", "-0", "\"x\""}) {
        SCOPED_TRACE(alone);
        EXPECT_EQ(written_back(alone), alone);
    }
}

// The writer's escapes against a statement of their own: " and \ after a backslash, five
// control characters by their letters and the others as \u00XX, every other byte as it is.
TEST(JsonWrite, StringsOverEveryASCIIByte) {
    for (unsigned b = 0; b < 0x80; ++b) {
        const std::string byte(1, static_cast<char>(b));
        SCOPED_TRACE(shown(byte));
        std::string expected = byte;
        const char* letters = "\b\f\n\r\t\"\\";
        if (b != 0 && std::string_view(letters).find(static_cast<char>(b)) != std::string_view::npos) {
            expected = std::string("\\") + "bfnrt\"\\"[std::string_view(letters).find(static_cast<char>(b))];
        } else if (b < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", b);
            expected = escape;
        }
        vexlo::testing::gathered g;
        put_json_string(*g.out, byte);
        const std::string written = g.taken();
        EXPECT_EQ(written, "\"" + expected + "\"");
        ASSERT_EQ(checked(written), "");
        std::vector<char> room(1);
        EXPECT_EQ(json_string(json_document(written), room), byte);
    }
    vexlo::testing::gathered g;
    put_json_string(*g.out, "caf\xc3\xa9 / \xe2\x80\xa8 \xf0\x9f\x98\x80");
    EXPECT_EQ(g.taken(), "\"caf\xc3\xa9 / \xe2\x80\xa8 \xf0\x9f\x98\x80\"");
}

// A value written back has the writer's escapes and layout, whatever the file's were.
TEST(JsonWrite, ValuesWrittenBack) {
    EXPECT_EQ(written_back(R"({"a\/b" : "\u00e9\n\u0001\uD83D\uDE00\u001F", "n":[1,2.50,-0e1, true ,null,{"x\u0022":[]}]})"),
              "{\n  \"a/b\": \"\xc3\xa9\\n\\u0001\xf0\x9f\x98\x80\\u001f\",\n  \"n\": [\n    1,\n    2.50,\n    -0e1,\n    true,\n"
              "    null,\n    {\n      \"x\\\"\": []\n    }\n  ]\n}");
}

// Files of the shapes of the code libraries, written back member by member, read back the
// same and are written again byte for byte as before.
TEST(JsonWrite, RoundTrips) {
    const std::string_view files[] = {
        ha_store,
        R"({
  "manufacturer": "Lucci Air",
  "supportedModels": ["Aria"],
  "supportedController": "ESPHome",
  "commandsEncoding": "Raw",
  "speed": ["low", "medium", "high"],
  "commands": {
    "off": "[1238, -438, 1238, -439, 340, -1272]",
    "default": {
      "low": "[1239, -438, 1239, -439, 339, -1273]"
    }
  }
})",
        R"({
    "off": "{\"Protocol\":\"NEC\",\"Bits\":32,\"Data\":\"0xCF8976\",\"Repeat\":0}",
    "default": {"1": "{\"Protocol\":\"NEC\",\"Bits\":32}"}
})",
        R"({
    "format": "hair-wig/3",
    "name": "Komeco KOS 09QC 3HX",
    "signals": [],
    "climate": {
        "min_temp": 16,
        "precision": 0.5,
        "modes": ["cool", "heat"],
        "cells": [{"mode": "cool", "fan": "auto", "temp": 16, "pronto": "0000 006D 0001 0000 00E5 011A"}]
    },
    "unknown": {"kept": [null, false, 1e-3, "\u00fcber \/ \t"]}
})",
        "{\"timings\":[9000,-4500,562],\"modulation\":38000,\"repeat_count\":0}",
    };
    for (const std::string_view file : files) {
        SCOPED_TRACE(shown(file));
        ASSERT_EQ(checked(file), "");
        const std::string back = written_back(file);
        ASSERT_EQ(checked(back), "");
        EXPECT_TRUE(same_json(json_document(file), json_document(back)));
        EXPECT_EQ(written_back(back), back);
    }
}

}  // namespace
