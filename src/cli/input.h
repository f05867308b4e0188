#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

#include "convert.h"
#include "outcome.h"
#include "output.h"
#include "print.h"
#include "raw/lines.h"
#include "raw/stream.h"

namespace vexlo {

// Standard input as the readers take it: what was read of it to tell its form, then the rest.
[[nodiscard]] ssize_t read_input(char* buffer, std::size_t size);
void read_again(std::string_view start);  // a piece read from it, to be read first again
void start_input();                        // forgets that piece, for the next run in the process

// Whether a source reads standard input: operand 3 is "-" and nothing follows it.
[[nodiscard]] bool is_stream(const conversion& c);

// Hands every piece of a source's text to on_piece (false: stop): the operands with a space
// between them, or standard input a buffer at a time, the answers so far handed to the system
// before each wait for more; reading stops when standard output cannot be written. False when
// standard input could not be read, which is then refused with its reason, and when standard
// output could not be written: what is left unread then is not judged.
template <typename OnPiece>
bool read_source(conversion& c, OnPiece&& on_piece) {
    if (!is_stream(c)) {
        for (std::size_t i = 0; i < c.operands.size(); ++i)
            if ((i != 0 && !on_piece(" ")) || !on_piece(c.operands[i])) break;
        return output.error == 0;
    }
    auto answered = [] { return flush_output(); };
    if (read_pieces(read_input, on_piece, answered) != STREAM_FAILED) return output.error == 0;
    refuse_with(c, fault{.kind = FAULT_READ_ERROR, .word = std::strerror(errno)});
    return false;
}

// Standard input as texts of a UIRT or Pronto source read one by one, each as operand 3 would
// be, by read (null: the type's own reader).
void read_texts(conversion& c, read_fn read);

// Hands every line of a source to on_line(text_line) as it ends, through the one line
// assembler: a line longer than it holds is refused here, by its number, and on_long(long_line)
// then lets the source drop what the line would have joined. Either gives false to stop.
// False when reading stopped early.
template <typename OnLine, typename OnLong>
bool read_lines(conversion& c, line_assembler& lines, OnLine&& on_line, OnLong&& on_long) {
    auto refuse_long = [&](long_line l) {
        refuse_with(c, fault{.kind = FAULT_RAW_LINE_TOO_LONG, .figures = {l.number, line_capacity}});
        return on_long(l);
    };
    start_lines(lines);
    return read_source(c, [&](std::string_view piece) { return feed_lines(lines, piece, on_line, refuse_long); }) &&
           finish_lines(lines, on_line, refuse_long);
}

}  // namespace vexlo
