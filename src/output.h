#pragma once

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace vexlo {

// Every text of the tool goes out here, through standard output's buffer, as it is: no piece
// is a format. A line that fits is gathered and handed over at once, as each hand-over costs
// as much as a short line's gathering; a longer one goes piece by piece.
inline void print_pieces(std::initializer_list<std::string_view> pieces, bool newline) {
    char line[256];
    std::size_t size = newline;
    for (std::string_view piece : pieces) size += piece.size();
    if (size > sizeof line) {
        for (std::string_view piece : pieces) std::fwrite(piece.data(), 1, piece.size(), stdout);
        if (newline) std::fputc('\n', stdout);
        return;
    }
    char* at = line;
    for (std::string_view piece : pieces) at = std::copy(piece.begin(), piece.end(), at);
    if (newline) *at++ = '\n';
    std::fwrite(line, 1, size, stdout);
}

// print_text({"D", digit, name}) writes the pieces one after another.
inline void print_text(std::initializer_list<std::string_view> pieces) { print_pieces(pieces, false); }

// print_text, then a newline: print_line({"vexlo: the frequency is ", hz, "Hz"}).
inline void print_line(std::initializer_list<std::string_view> pieces) { print_pieces(pieces, true); }

}  // namespace vexlo
