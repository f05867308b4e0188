#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace vexlo {

// Every text of the tool goes to standard output through this one buffer, as it is: no piece is
// a format. The buffer is handed to the system when it fills, when a stream waits for more
// input and when the run ends. The first failed write is kept with its reason and ends all
// writing, so a run that lost output can say so.
struct output_buffer {
    char text[64 * 1024];
    std::size_t size;
    int error;  // errno of the first failed write, 0 while none has failed
};
inline output_buffer output;

// Hands the buffer to the system; false once a write has failed.
inline bool flush_output() {
    std::size_t sent = 0;
    while (output.error == 0 && sent < output.size) {
        const ssize_t n = write(STDOUT_FILENO, output.text + sent, output.size - sent);
        if (n >= 0)
            sent += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            output.error = errno;
    }
    output.size = 0;
    return output.error == 0;
}

inline void print_piece(std::string_view piece) {
    while (!piece.empty()) {
        const std::size_t n = std::min(piece.size(), sizeof output.text - output.size);
        std::copy_n(piece.data(), n, output.text + output.size);
        output.size += n;
        piece.remove_prefix(n);
        if (output.size == sizeof output.text) flush_output();
    }
}

// print_text({"D", digit, name}) writes the pieces one after another.
inline void print_text(std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) print_piece(piece);
}

// print_text, then a newline: print_line({"vexlo: the frequency is ", hz, "Hz"}).
inline void print_line(std::initializer_list<std::string_view> pieces) {
    print_text(pieces);
    print_piece("\n");
}

}  // namespace vexlo
