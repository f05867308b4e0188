#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexlo {

// Text arriving in pieces, handed on a line at a time (without its newline): where it stands in
// the piece, or, when it runs on into the next piece, through one fixed buffer, so that memory
// does not grow with the input. A line longer than the buffer is handed on cut to its first
// line_capacity characters, marked cut.
inline constexpr std::size_t line_capacity = 64 * 1024;

struct line_assembler {
    char text[line_capacity];
    std::size_t size = 0;
    std::size_t length = 0;  // the whole line's, past what is kept
};

struct text_line {
    std::string_view text;
    bool cut;
};

// Hands every line that ends in a piece to on_line, which gives false to stop.
template <typename OnLine>
bool feed_lines(line_assembler& a, std::string_view piece, OnLine&& on_line) {
    while (!piece.empty()) {
        const std::size_t newline = piece.find('\n');
        if (a.length == 0 && newline != std::string_view::npos) {  // a whole line of the piece is read where it stands
            const std::size_t kept = std::min(newline, line_capacity);
            if (!on_line(text_line{piece.substr(0, kept), newline > kept})) return false;
            piece.remove_prefix(newline + 1);
            continue;
        }
        const std::string_view part = piece.substr(0, newline);
        const std::size_t room = line_capacity - a.size;
        const std::size_t kept = std::min(room, part.size());
        std::copy_n(part.data(), kept, a.text + a.size);
        a.size += kept;
        a.length += part.size();
        if (newline == std::string_view::npos) return true;
        piece.remove_prefix(newline + 1);
        const text_line line{{a.text, a.size}, a.length > a.size};
        a.size = a.length = 0;
        if (!on_line(line)) return false;
    }
    return true;
}

// Ends the text: the last line, when something follows the last newline.
template <typename OnLine>
bool finish_lines(line_assembler& a, OnLine&& on_line) {
    if (a.length == 0) return true;
    const text_line line{{a.text, a.size}, a.length > a.size};
    a.size = a.length = 0;
    return on_line(line);
}

}  // namespace vexlo
