#include <algorithm>

#include "convert.h"
#include "input.h"
#include "irtext/hex_scan.h"
#include "irtext/pronto.h"
#include "print.h"
#include "types.h"
#include "white_space.h"

namespace vexlo {
namespace {

// A Pronto text gathered over lines: it ends once it holds the words its pair counts ask for,
// at a line that holds anything but four-digit hexadecimal words, at a blank line and at the
// end of the input.
struct pronto_gather {
    char text[line_capacity + 1];
    std::size_t size = 0;
    std::size_t words = 0;
    std::uint32_t header[4] = {};
    bool words_only = true;  // every word so far four hexadecimal digits
    std::uint32_t first_line = 0;
};

// Takes a line's words into the text; false when the text cannot hold them.
bool gather(pronto_gather& g, std::string_view line, std::uint32_t number) {
    if (g.size + line.size() + 1 > sizeof g.text) return false;
    if (g.size == 0) g.first_line = number;
    std::copy(line.begin(), line.end(), g.text + g.size);
    g.size += line.size();
    g.text[g.size++] = ' ';
    for (std::size_t at = 0; at < line.size();) {
        if (is_white_space(line[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        std::uint32_t value = 0;
        for (; end < line.size() && !is_white_space(line[end]); ++end) value = value * 16 + static_cast<std::uint32_t>(std::max(0, hex_digit_or_negative(line[end])));
        const std::string_view word = line.substr(at, end - at);
        g.words_only = g.words_only && word.size() == 4 && std::all_of(word.begin(), word.end(), [](char c) { return hex_digit_or_negative(c) >= 0; });
        if (g.words < 4) g.header[g.words] = value;
        ++g.words;
        at = end;
    }
    return true;
}

// Sets a gathering up for the next text; the text's area is left as it is.
void start_gather(pronto_gather& g) {
    g.size = g.words = 0;
    g.words_only = true;
    g.first_line = 0;
}

bool is_whole(const pronto_gather& g) {
    return !g.words_only || (g.words >= 4 && (g.header[0] != 0 || g.words >= 4 + 2 * (std::size_t{g.header[2]} + g.header[3])));
}

constinit pronto_gather pronto{};
constinit line_assembler lines{};

}  // namespace

// Standard input as texts of a source read one by one: a UIRT text a line, a Pronto text over
// the lines its pair counts ask for; each is read as operand 3 would be, by the row's own
// reader (null: the type's), its refusals naming its first line, its answer a line of its own.
void read_texts(conversion& c, read_fn read) {
    start_gather(pronto);
    c.newline = true;  // a stream's answers are one a line, whatever the row's of one operand
    bool any = false;
    const bool is_pronto = &c.from == &pronto_type;
    auto convert_text = [&](std::string_view text, std::uint32_t line) {
        any = true;
        c.operand = is_pronto ? pronto_text(text) : text;
        c.line = line;
        if (read)
            read(c);
        else
            read_as(c.from, c);
        c.line = 0;
        return output.error == 0;
    };
    auto flush = [&] {
        if (pronto.size == 0) return true;
        const bool more = convert_text({pronto.text, pronto.size}, pronto.first_line);
        start_gather(pronto);
        return more;
    };
    auto on_line = [&](const text_line& line) {
        if (is_blank(line.text)) return flush();
        if (!is_pronto) return convert_text(trimmed(line.text), line.number);
        if (!gather(pronto, line.text, line.number)) {
            start_gather(pronto);
            refuse_with(c, fault{.kind = FAULT_PRONTO_LINES_TOO_LONG, .figures = {line_capacity}}, {.line = line.number});
            return output.error == 0;
        }
        return !is_whole(pronto) || flush();
    };
    auto on_long = [&](long_line) {
        any = true;
        start_gather(pronto);
        return output.error == 0;
    };
    if (!read_lines(c, lines, on_line, on_long) || !flush()) return;
    if (!any) answer(c, failure(fault{is_pronto ? FAULT_NO_PRONTO_TEXT : FAULT_NO_UIRT_TEXT}));
}

}  // namespace vexlo
