// The line assembler that every line-reading source reads through: where lines end, that a
// line longer than its buffer is refused whole by its number and never handed on cut, and
// that text cut into pieces anywhere gives the same lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raw/lines.h"

namespace {

using namespace vexlo;

// Each line as "N:text", its refusal as "N:long"; with_lf checked against the text on the way.
std::vector<std::string> lines_of(const std::vector<std::string_view>& pieces) {
    static line_assembler lines;
    start_lines(lines);
    std::vector<std::string> out;
    auto on_line = [&](const text_line& line) {
        const std::string text(line.text);
        EXPECT_TRUE(line.with_lf.empty() || line.with_lf == text + "\n" || line.with_lf == text + "\r\n");
        out.push_back(std::to_string(line.number) + ":" + std::string(line.text));
        return true;
    };
    auto on_long = [&](long_line line) {
        out.push_back(std::to_string(line.number) + ":long");
        return true;
    };
    for (auto piece : pieces) feed_lines(lines, piece, on_line, on_long);
    finish_lines(lines, on_line, on_long);
    return out;
}

TEST(Lines, WhereLinesEndAndLongOnesAreRefused) {
    const std::string longest(line_capacity, 'x'), too_long(line_capacity + 1, 'x');
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb\r\nc\rd", {"1:a", "2:b", "3:c", "4:d"}},  // LF, CR LF, a lone CR, the end of the text
        {"a\r\r\nb\n\n", {"1:a", "2:", "3:b", "4:"}},    // a lone CR before a CR LF is a line of its own
        {"", {}},
        {"\r", {"1:"}},
        {std::string(line_capacity - 1, 'x') + "\n", {"1:" + std::string(line_capacity - 1, 'x')}},
        {longest + "\r\n+1", {"1:" + longest, "2:+1"}},
        {too_long + "\nnext\n", {"1:long", "2:next"}},
        {"a\n" + too_long + too_long + "\rb", {"1:a", "2:long", "3:b"}},  // refused whole, however long
        {too_long, {"1:long"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20) + " (" + std::to_string(c.text.size()) + " characters)");
        const std::string_view text = c.text;
        EXPECT_EQ(lines_of({text}), c.lines);
        for (std::size_t cut : {std::size_t{1}, std::size_t{2}, text.size() / 2, line_capacity, line_capacity + 1, text.size() - 1}) {
            if (cut > text.size()) continue;
            SCOPED_TRACE("cut at " + std::to_string(cut));
            EXPECT_EQ(lines_of({text.substr(0, cut), text.substr(cut)}), c.lines);
        }
    }
}

TEST(Lines, TextCutAnywhereGivesTheSameLines) {
    const std::string text = "sendir,1:1,1\rsendir,2\r\n\r\nname: x\ndata: 1 2\r\r\n\n# end\r";
    const auto whole = lines_of({text});
    ASSERT_EQ(whole, (std::vector<std::string>{"1:sendir,1:1,1", "2:sendir,2", "3:", "4:name: x", "5:data: 1 2", "6:", "7:", "8:# end"}));
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string_view all = text;
        EXPECT_EQ(lines_of({all.substr(0, cut), all.substr(cut)}), whole);
    }
    std::vector<std::string_view> bytes;
    for (std::size_t i = 0; i < text.size(); ++i) bytes.push_back(std::string_view(text).substr(i, 1));
    EXPECT_EQ(lines_of(bytes), whole);
}

}  // namespace
