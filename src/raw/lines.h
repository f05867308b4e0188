#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexlo {

// Text arriving in pieces, handed on a line at a time: where it stands in the piece, or, when it
// runs on into the next piece, through one fixed buffer, so that memory does not grow with the
// input. LF, CR LF and a lone CR each end a line (Global Caché ends its commands with a CR).
// A line longer than the buffer is never handed on, cut or whole: it is refused, by its number,
// and reading goes on after its end. Every line-reading source reads through this one assembler.
inline constexpr std::size_t line_capacity = 64 * 1024;

struct line_assembler {
    char text[line_capacity + 1];  // one more for the LF given after an assembled line
    std::size_t size = 0;
    bool open = false;      // a line has begun and not ended
    bool too_long = false;  // the open line has run past line_capacity
    bool after_cr = false;  // the last line ended at a CR, so an LF at once is its end too
    std::uint32_t lines = 0;  // lines ended so far
};

// Sets an assembler at the start of a text.
inline void start_lines(line_assembler& a) {
    a.size = 0;
    a.open = a.too_long = a.after_cr = false;
    a.lines = 0;
}

// A line: its text without its end, its number (1 for the first), and, for readers that read
// ends themselves, the text with its end (LF or CR LF), or empty where it ended at a lone CR.
struct text_line {
    std::string_view text;
    std::uint32_t number;
    std::string_view with_lf;
};

// The refusal of a line too long to hand on, by its number.
struct long_line {
    std::uint32_t number;
};

namespace detail {

// Ends the open line; false when a callback said stop.
template <typename OnLine, typename OnLong>
bool end_line(line_assembler& a, std::string_view in_piece, std::string_view with_lf, OnLine& on_line, OnLong& on_long) {
    const std::uint32_t number = ++a.lines;
    const bool too_long = a.too_long;
    const bool assembled = a.size != 0 || in_piece.data() == nullptr;
    a.open = a.too_long = false;
    if (too_long) {
        a.size = 0;
        return on_long(long_line{number});
    }
    if (!assembled) return on_line(text_line{in_piece, number, with_lf});
    a.text[a.size] = '\n';
    const text_line line{{a.text, a.size}, number, with_lf.empty() ? std::string_view() : std::string_view(a.text, a.size + 1)};
    a.size = 0;
    return on_line(line);
}

}  // namespace detail

// Takes the start of a line, or more of it, that runs on into the next piece: a part with no
// LF or CR.
inline void hold_line(line_assembler& a, std::string_view part) {
    const std::size_t kept = std::min(line_capacity - a.size, part.size());
    std::copy_n(part.data(), kept, a.text + a.size);
    a.size += kept;
    a.too_long = a.too_long || kept < part.size();
    a.open = true;
}

// Hands every line that ends in a piece to on_line(text_line) and every line too long to
// on_long(long_line); either gives false to stop.
template <typename OnLine, typename OnLong>
bool feed_lines(line_assembler& a, std::string_view piece, OnLine&& on_line, OnLong&& on_long) {
    if (a.after_cr && !piece.empty()) {
        a.after_cr = false;
        if (piece.front() == '\n') piece.remove_prefix(1);
    }
    // A line ends at its LF or CR: the next CR is sought once for all the lines before it, as
    // most texts have none.
    std::size_t cr_at = piece.find('\r');
    while (!piece.empty()) {
        const std::size_t end = std::min(piece.find('\n'), cr_at);
        if (end == std::string_view::npos) {  // the line runs on into the next piece
            hold_line(a, piece);
            return true;
        }
        const bool cr = piece[end] == '\r';
        const bool crlf = cr && end + 1 < piece.size() && piece[end + 1] == '\n';
        const std::size_t next = end + (crlf ? 2 : 1);
        const std::string_view part = piece.substr(0, end);
        std::string_view in_piece = part, with_lf = cr && !crlf ? std::string_view() : piece.substr(0, next);
        if (a.open) {  // the end of a line begun in an earlier piece
            const std::size_t kept = std::min(line_capacity - a.size, part.size());
            std::copy_n(part.data(), kept, a.text + a.size);
            a.size += kept;
            a.too_long = a.too_long || kept < part.size();
            in_piece = {};
            with_lf = cr && !crlf ? std::string_view() : std::string_view("\n");
        } else if (part.size() > line_capacity) {
            a.too_long = true;
        }
        a.after_cr = cr && !crlf && next == piece.size();
        piece.remove_prefix(next);
        if (cr_at != std::string_view::npos) cr_at = cr_at >= next ? cr_at - next : piece.find('\r');
        if (!detail::end_line(a, in_piece, with_lf, on_line, on_long)) return false;
    }
    return true;
}

// Ends the text: the last line, when something follows the last line's end.
template <typename OnLine, typename OnLong>
bool finish_lines(line_assembler& a, OnLine&& on_line, OnLong&& on_long) {
    a.after_cr = false;
    if (!a.open) return true;
    return detail::end_line(a, {}, "\n", on_line, on_long);
}

}  // namespace vexlo
