#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "convert.h"
#include "input.h"
#include "types.h"
#include "white_space.h"

namespace vexlo {
namespace {

// Where a text's first line ends, at its LF or CR: two searches at the C library's speed, where
// find_first_of would search the set of two for every character.
std::size_t line_end(std::string_view text) { return std::min(text.find('\n'), text.find('\r')); }

// Whether the start read of standard input is enough to tell its form: its first line that is
// no comment has ended, or the buffer is full.
bool is_told(std::string_view start) {
    const std::string_view text = after_comment_lines(start);
    return !text.empty() && line_end(text) != std::string_view::npos;
}

// The type of a text by its form: the first row whose form it has, in the table's order, else
// the type of what has none of the forms, when it holds a digit or is standard input.
const type_row* told_type(std::string_view text, bool stream) {
    text = trimmed_front(text);
    const type_row* otherwise = nullptr;
    for (const type_row& row : types) {
        if (row.told == TOLD_BY_FORM && row.tells(text)) return &row;
        if (row.told == TOLD_OTHERWISE) otherwise = &row;
    }
    return otherwise != nullptr && (stream || otherwise->tells(text)) ? otherwise : nullptr;
}

}  // namespace

const type_row* type_of_form(std::string_view text) { return told_type(text, false); }

// The form is told by operand 3, or by the start of standard input (its first line that is no
// comment, or its first 64 KiB, or all of it when shorter), which the reader of that form then
// reads again.
void read_auto(conversion& c) {
    static std::array<char, 64 * 1024> start;
    std::string_view text = c.operand;
    if (is_stream(c)) {
        std::size_t size = 0;
        for (ssize_t n = 1; n != 0 && size < start.size() && !is_told({start.data(), size});) {
            n = read_input(start.data() + size, start.size() - size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return refuse_with(c, fault{.kind = FAULT_READ_ERROR, .word = std::strerror(errno)});
            size += static_cast<std::size_t>(n);
        }
        text = std::string_view(start.data(), size);
        read_again(text);
    }
    const type_row* type = told_type(text, is_stream(c));
    if (!type) return refuse_with(c, fault{FAULT_NO_FORM});
    // Told, a text converts even to its own type: written again as that type writes it.
    if (!convert_from(*type, c.to, c.operands, false)) c.failed = true;
}

}  // namespace vexlo
