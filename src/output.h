#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "irtext/put_text.h"

namespace vexlo {

// Where the bytes of a run leave: the process's descriptors, or, for a run inside another program
// (the library), a function that is handed every piece with the descriptor it was meant for.
struct output_sink {
    void (*take)(void* to, int fd, std::string_view bytes) = nullptr;  // nullptr: the descriptors
    void* to = nullptr;
};

// One channel of a run: standard output, which holds the answers, or standard error, which holds
// the diagnostics. Its bytes gather in a fixed buffer that is handed to the sink when it fills,
// when a stream waits for more input and when the run ends; no piece is a format. The first
// failed write is kept with its reason and ends the channel's writing, so a run that lost output
// can say so.
inline constexpr std::size_t channel_size = 64 * 1024;
struct channel {
    int fd = 0;
    const output_sink* sink = nullptr;
    std::size_t size = 0;
    int error = 0;  // errno of the first failed write, 0 while none has failed
    char text[channel_size];
};

// Sets a channel up for a run: empty, writing to fd through sink.
inline void start_channel(channel& c, int fd, const output_sink& sink) {
    c.fd = fd;
    c.sink = &sink;
    c.size = 0;
    c.error = 0;
}

// Writes bytes whole to the channel's descriptor or sink, unless a write of it has failed.
inline void write_whole(channel& c, const char* text, std::size_t size) {
    if (c.sink != nullptr && c.sink->take != nullptr) {
        if (c.error == 0 && size != 0) c.sink->take(c.sink->to, c.fd, std::string_view(text, size));
        return;
    }
    while (c.error == 0 && size != 0) {
        const ssize_t n = write(c.fd, text, size);
        if (n > 0) {
            text += n;
            size -= static_cast<std::size_t>(n);
        } else if (n == 0) {
            c.error = EIO;  // a device that takes nothing would be asked for ever
        } else if (errno != EINTR) {
            c.error = errno;
        }
    }
}

// Hands the buffer on; false once a write has failed.
inline bool flush(channel& c) {
    write_whole(c, c.text, c.size);
    c.size = 0;
    return c.error == 0;
}

// A piece of a kilobyte or more (a listing, a remote's fixed lines) goes out as it is rather than
// through the buffer: copying it would cost more than the write.
inline constexpr std::size_t direct_piece = 1024;

inline void put(channel& c, std::string_view piece) {
    if (piece.size() > channel_size - c.size) {
        flush(c);
        if (piece.size() >= direct_piece) return write_whole(c, piece.data(), piece.size());
    }
    std::copy(piece.begin(), piece.end(), c.text + c.size);
    c.size += piece.size();
}

// Room for up to n bytes (n at most channel_size) written at the pointer given, then taken by
// done(c, end): the writers' numbers and words go straight into the buffer.
[[nodiscard]] inline char* room(channel& c, std::size_t n) {
    if (n > channel_size - c.size) flush(c);
    return c.text + c.size;
}
inline void done(channel& c, const char* end) { c.size = static_cast<std::size_t>(end - c.text); }

inline void put_char(channel& c, char ch) {
    if (c.size == channel_size) flush(c);
    c.text[c.size++] = ch;
}

// A text on a line of its own kind (a line of standard error, a comment, a Flipper name), its
// control characters written out so that the line stays one line: a line feed as "\n", a
// carriage return as "\r", any other as "\xHH": the pieces are handed to put one by one, or
// written into a channel. put_without_controls(c, "a\tb") -> "a\x09b"
template <typename Put>
void put_pieces_without_controls(Put&& put, std::string_view text) {
    for (std::size_t start = 0, at = 0;; ++at) {
        const bool end = at == text.size();
        const auto byte = end ? 0 : static_cast<unsigned char>(text[at]);
        if (!end && byte >= 0x20 && byte != 0x7f) continue;
        put(std::string_view(text.data() + start, at - start));
        if (end) return;
        if (byte == '\n') {
            put(std::string_view("\\n"));
        } else if (byte == '\r') {
            put(std::string_view("\\r"));
        } else {
            char hex[4] = {'\\', 'x'};
            put_hex_byte(hex + 2, byte);
            put(std::string_view(hex, 4));
        }
        start = at + 1;
    }
}
inline void put_without_controls(channel& c, std::string_view text) {
    put_pieces_without_controls([&c](std::string_view piece) { put(c, piece); }, text);
}

// A number in decimal, without leading zeros: put_decimal(c, 6674) -> "6674".
inline void put_decimal(channel& c, std::uint64_t value) { done(c, put_decimal(room(c, longest_decimal), value)); }

// A number as "%x" writes it: lower-case hexadecimal without leading zeros.
inline void put_hex_number(channel& c, std::uint32_t value) { done(c, put_hex(room(c, 8), value, hex_digits(value))); }

}  // namespace vexlo
