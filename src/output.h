#pragma once

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// Writes a text of a kilobyte or more with another text put in at each of the places given
// (ascending offsets, the character there left out), in one system call for every 512 pieces
// rather than through the buffer: a Home Assistant file of 202 scripts copied piece by piece
// took twice the instructions of a run.
inline void print_spliced(std::string_view text, std::span<const std::uint32_t> places, std::string_view insert) {
    flush_output();
    constexpr int batch = 512;
    iovec pieces[batch];
    int count = 0;
    std::size_t bytes = 0;
    auto send = [&] {
        if (output.error != 0 || count == 0) return;
        if (sink.take != nullptr) {
            for (int i = 0; i < count; ++i) write_output(static_cast<const char*>(pieces[i].iov_base), pieces[i].iov_len);
            count = 0;
            bytes = 0;
            return;
        }
        ssize_t n;
        while ((n = writev(STDOUT_FILENO, pieces, count)) < 0 && errno == EINTR) {}
        if (n < 0) {
            output.error = errno;
        } else if (static_cast<std::size_t>(n) < bytes) {  // the rest, as write_output writes
            std::size_t done = static_cast<std::size_t>(n);
            for (int i = 0; i < count; ++i) {
                const std::size_t skip = std::min(done, pieces[i].iov_len);
                done -= skip;
                write_output(static_cast<const char*>(pieces[i].iov_base) + skip, pieces[i].iov_len - skip);
            }
        }
        count = 0;
        bytes = 0;
    };
    auto add = [&](const char* data, std::size_t size) {
        pieces[count++] = iovec{const_cast<char*>(data), size};
        bytes += size;
        if (count == batch) send();
    };
    std::size_t at = 0;
    for (const std::uint32_t place : places) {
        add(text.data() + at, place - at);
        add(insert.data(), insert.size());
        at = place + 1;
    }
    add(text.data() + at, text.size() - at);
    send();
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
