#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "raw/lines.h"
#include "raw/stream.h"
#include "run/context.h"
#include "white_space.h"

namespace vexlo {

// Standard input as the readers take it: what was read of it to tell its form, then the rest;
// for a run inside another program, the text it was given.
[[nodiscard]] ssize_t read_input(run_context& run, char* buffer, std::size_t size);

// Whether a source reads standard input: operand 3 is "-" and nothing follows it.
[[nodiscard]] bool is_stream(std::span<const char* const> operands);

// How reading a source ended: at its end, stopped by its reader (or because standard output
// cannot be written: what is left unread then is not judged), or on a read error of standard
// input, whose fault is in why.
struct source_end {
    bool read;  // to its end
    fault why;  // FAULT_READ_ERROR, with its reason; FAULT_NONE for none
};

// Hands on the pieces of a text without the byte-order mark at its start, however the pieces
// cut it: on_piece(piece) for each (false: stop), then finish().
template <typename OnPiece>
struct without_mark {
    OnPiece& on_piece;
    std::size_t matched = 0;  // bytes of the mark met so far at the text's start
    bool past = false;        // the text's start is behind

    bool operator()(std::string_view piece) {
        while (!past && !piece.empty()) {
            if (piece.front() != byte_order_mark[matched]) return past_start() && on_piece(piece);
            piece.remove_prefix(1);
            if (++matched == byte_order_mark.size()) past = true;
        }
        return piece.empty() || on_piece(piece);
    }
    // A text that began as the mark does and went on otherwise keeps the bytes it began with.
    bool past_start() {
        past = true;
        return matched == 0 || on_piece(byte_order_mark.substr(0, matched));
    }
    bool finish() { return past || past_start(); }
};

// Hands every piece of a source's text to on_piece (false: stop): the operands with a space
// between them, or standard input a buffer at a time, the answers so far handed to the system
// before each wait for more; a byte-order mark at the text's start is passed over.
template <typename OnPiece>
source_end read_source(run_context& run, std::span<const char* const> operands, OnPiece&& on_piece) {
    without_mark<OnPiece> text{on_piece};
    if (!is_stream(operands)) {
        for (std::size_t i = 0; i < operands.size(); ++i)
            if ((i != 0 && !text(" ")) || !text(operands[i])) return {false, {}};
        return {text.finish() && run.out.error == 0, {}};
    }
    auto read_some = [&run](char* buffer, std::size_t size) { return read_input(run, buffer, size); };
    auto answered = [&run] { return flush(run.out); };
    const stream_end end = read_pieces(read_some, text, answered);
    if (end == STREAM_FAILED) return {false, {.kind = FAULT_READ_ERROR, .word = std::strerror(errno)}};
    return {end == STREAM_ENDED && text.finish() && run.out.error == 0, {}};
}

// Hands every line of a source to on_line(text_line) as it ends, through a line assembler: a
// line longer than it holds goes to on_long(long_line) instead, to be refused by its number, and
// the source may drop what the line would have joined. Either gives false to stop.
template <typename OnLine, typename OnLong>
source_end read_lines(run_context& run, std::span<const char* const> operands, line_assembler& lines, OnLine&& on_line, OnLong&& on_long) {
    start_lines(lines);
    const source_end end = read_source(run, operands, [&](std::string_view piece) { return feed_lines(lines, piece, on_line, on_long); });
    if (!end.read) return end;
    return {finish_lines(lines, on_line, on_long), {}};
}

// Standard input as texts of a UIRT or Pronto source read one by one, each handed to
// on_text(text, line) as operand 3 would be, the line the text begins on: a UIRT text a line, a
// Pronto text over the lines its pair counts ask for; where comments is set, a line that begins
// with "#" is a comment, passed over. A line too long, or a Pronto text over
// lines longer than the gathering holds, goes to on_refusal(fault, line). Each gives false to
// stop. on_none() is called when the input held no text.
template <typename OnText, typename OnRefusal, typename OnNone>
source_end read_texts(run_context& run, bool pronto, bool comments, OnText&& on_text, OnRefusal&& on_refusal, OnNone&& on_none);

}  // namespace vexlo

#include "text_stream.h"
