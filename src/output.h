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

// Writes a text to standard output whole, unless a write has failed.
inline void write_output(const char* text, std::size_t size) {
    while (output.error == 0 && size != 0) {
        const ssize_t n = write(STDOUT_FILENO, text, size);
        if (n > 0) {
            text += n;
            size -= static_cast<std::size_t>(n);
        } else if (n == 0) {
            output.error = EIO;  // a device that takes nothing would be asked for ever
        } else if (errno != EINTR) {
            output.error = errno;
        }
    }
}

// Hands the buffer to the system; false once a write has failed.
inline bool flush_output() {
    write_output(output.text, output.size);
    output.size = 0;
    return output.error == 0;
}

// A piece of a kilobyte or more (a listing, the LIRC file) goes out as it is rather than
// through the buffer: copying it would cost more than the write.
inline constexpr std::size_t direct_piece = 1024;

inline void print_piece(std::string_view piece) {
    if (piece.size() >= direct_piece) {
        flush_output();
        write_output(piece.data(), piece.size());
        return;
    }
    if (piece.size() > sizeof output.text - output.size) flush_output();
    std::copy(piece.begin(), piece.end(), output.text + output.size);
    output.size += piece.size();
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
