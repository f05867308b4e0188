#pragma once

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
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

// Diagnostics (notes, warnings, refusals) go to standard error through a buffer of their own,
// a line at a time. Its failed writes end nothing: the answers are what a run is for.
inline output_buffer notes;

// Where the bytes of a run leave, and where its standard input comes from: the file
// descriptors, or, for a run inside another program (the library), a function that is handed
// every piece with the descriptor it was meant for, and a text read in place of standard input.
struct output_sink {
    void (*take)(void* to, int fd, std::string_view bytes);  // nullptr: the file descriptors
    void* to;
    std::string_view input;
};
inline output_sink sink{};

// Writes a text whole to a file descriptor, unless a write to it has failed.
inline void write_whole(output_buffer& to, int fd, const char* text, std::size_t size) {
    if (sink.take != nullptr) {
        if (to.error == 0 && size != 0) sink.take(sink.to, fd, std::string_view(text, size));
        return;
    }
    while (to.error == 0 && size != 0) {
        const ssize_t n = write(fd, text, size);
        if (n > 0) {
            text += n;
            size -= static_cast<std::size_t>(n);
        } else if (n == 0) {
            to.error = EIO;  // a device that takes nothing would be asked for ever
        } else if (errno != EINTR) {
            to.error = errno;
        }
    }
}

// Writes a text to standard output whole, unless a write has failed.
inline void write_output(const char* text, std::size_t size) { write_whole(output, STDOUT_FILENO, text, size); }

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

// The pieces one writev takes: IOV_MAX, or POSIX's least where the system states none.
#ifdef IOV_MAX
inline constexpr std::size_t writev_most_pieces = IOV_MAX;
#else
inline constexpr std::size_t writev_most_pieces = 16;  // _XOPEN_IOV_MAX
#endif

// Writes pieces of text whole, bytes in all, in system calls of as many pieces as one takes,
// unless a write has failed; each piece is handed on in turn where a sink takes the bytes. After
// a write of part of them, the pieces are moved on past what was written.
inline void write_pieces(std::span<iovec> pieces, std::size_t bytes) {
    if (sink.take != nullptr) {
        for (const iovec& piece : pieces) write_output(static_cast<const char*>(piece.iov_base), piece.iov_len);
        return;
    }
    while (output.error == 0 && bytes != 0) {
        while (pieces.front().iov_len == 0) pieces = pieces.subspan(1);
        const ssize_t n = writev(STDOUT_FILENO, pieces.data(), static_cast<int>(std::min(pieces.size(), writev_most_pieces)));
        if (n <= 0) {
            if (n == 0) output.error = EIO;  // a device that takes nothing would be asked for ever
            else if (errno != EINTR) output.error = errno;
            continue;
        }
        bytes -= static_cast<std::size_t>(n);
        for (auto done = static_cast<std::size_t>(n); bytes != 0 && done != 0;) {
            iovec& first = pieces.front();
            const std::size_t taken = std::min(done, first.iov_len);
            first.iov_base = static_cast<char*>(first.iov_base) + taken;
            first.iov_len -= taken;
            done -= taken;
            if (first.iov_len == 0) pieces = pieces.subspan(1);
        }
    }
}

// Writes a text with another put in at each of its places (ascending offsets, the character
// there left out). The pieces are handed to the system as they stand, never copied through the
// buffer, which would cost more than the rest of the run: their area has a place for each, as
// many as the text has places.
template <std::size_t places>
void print_spliced(std::string_view text, const std::array<std::uint32_t, places>& at, std::string_view insert) {
    static std::array<iovec, 2 * places + 1> pieces;
    iovec* piece = pieces.data();
    const char* from = text.data();
    for (const std::uint32_t place : at) {
        *piece++ = iovec{const_cast<char*>(from), static_cast<std::size_t>(text.data() + place - from)};
        *piece++ = iovec{const_cast<char*>(insert.data()), insert.size()};
        from = text.data() + place + 1;
    }
    *piece = iovec{const_cast<char*>(from), static_cast<std::size_t>(text.data() + text.size() - from)};
    flush_output();
    write_pieces(pieces, text.size() - places + places * insert.size());
}

// Empties both buffers and forgets their failed writes, for the next run in the same process.
inline void start_output() {
    output.size = 0;
    output.error = 0;
    notes.size = 0;
    notes.error = 0;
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

// One line on standard error: lead, then the pieces, then a newline. The answers made so far
// go out first, so that a terminal that shows both shows them in the order they were made.
inline void print_note_after(std::string_view lead, std::initializer_list<std::string_view> pieces) {
    flush_output();
    auto add = [](std::string_view piece) {
        while (!piece.empty()) {
            if (notes.size == sizeof notes.text) {
                write_whole(notes, STDERR_FILENO, notes.text, notes.size);
                notes.size = 0;
            }
            const std::size_t n = std::min(piece.size(), sizeof notes.text - notes.size);
            std::copy_n(piece.data(), n, notes.text + notes.size);
            notes.size += n;
            piece.remove_prefix(n);
        }
    };
    add(lead);
    for (std::string_view piece : pieces) {
        // An echoed operand's line breaks are written as \n and \r: a note is one line.
        for (std::size_t at; (at = piece.find_first_of("\n\r")) != std::string_view::npos; piece.remove_prefix(at + 1)) {
            add(piece.substr(0, at));
            add(piece[at] == '\n' ? "\\n" : "\\r");
        }
        add(piece);
    }
    add("\n");
    write_whole(notes, STDERR_FILENO, notes.text, notes.size);
    notes.size = 0;
}

// print_note({"vexlo: write error: ", reason}).
inline void print_note(std::initializer_list<std::string_view> pieces) { print_note_after({}, pieces); }

}  // namespace vexlo
