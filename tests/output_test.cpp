// A run's channel: its bytes gather in one fixed buffer, handed to the sink or the descriptor
// when it fills and when it is flushed; a piece of a kilobyte or more that does not fit goes
// out as it is; the first failed write is kept and ends the writing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "output.h"
#include "run/context.h"
#include "run/say.h"
#include "said.h"

namespace {

using namespace vexlo;

// Every piece handed to the sink, as it was handed.
struct taken_pieces {
    std::vector<std::string> pieces;
    std::vector<int> fds;
    std::string all() const {
        std::string text;
        for (const auto& piece : pieces) text += piece;
        return text;
    }
};

void take(void* to, int fd, std::string_view bytes) {
    auto& t = *static_cast<taken_pieces*>(to);
    t.pieces.emplace_back(bytes);
    t.fds.push_back(fd);
}

// A channel on the heap (its buffer is 64 KiB) writing through a sink of its own.
struct sunk_channel {
    taken_pieces taken;
    output_sink sink{take, &taken};
    std::unique_ptr<channel> c = std::make_unique<channel>();
    explicit sunk_channel(int fd = STDOUT_FILENO) { start_channel(*c, fd, sink); }
};

// The bytes of a descriptor's file, from its start.
std::string file_text(int fd) {
    std::string text(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    return text;
}

TEST(Channel, APieceThatFillsTheBufferWaitsForTheNextByte) {
    sunk_channel s;
    const std::string fills(channel_size, 'f');
    put(*s.c, fills);
    EXPECT_EQ(s.c->size, channel_size);
    EXPECT_TRUE(s.taken.pieces.empty());
    put_char(*s.c, '+');  // the full buffer goes out, the byte starts the next
    ASSERT_EQ(s.taken.pieces.size(), 1u);
    EXPECT_EQ(s.taken.pieces[0], fills);
    EXPECT_EQ(s.c->size, 1u);

    // A short piece that would run past the end goes out after what the buffer held.
    put(*s.c, std::string(channel_size - 2, 'a'));
    put(*s.c, "bc");
    EXPECT_EQ(s.taken.pieces.size(), 2u);
    ASSERT_EQ(s.c->size, 2u);
    EXPECT_EQ(std::string_view(s.c->text, 2), "bc");
    EXPECT_EQ(s.taken.pieces[1], std::string("+").append(channel_size - 2, 'a'));
}

// A piece of direct_piece bytes or more that does not fit goes out as it is, after the buffer;
// one byte shorter, it is copied into the emptied buffer.
TEST(Channel, ALongPieceGoesOutDirectly) {
    const struct {
        std::size_t held, piece;
        bool direct;
    } cases[] = {
        {5, channel_size + 1, true},             // longer than the buffer itself
        {5, channel_size, true},                 // as long as the buffer, with bytes held
        {0, channel_size, false},                // as long as the buffer, which is empty: it fits
        {channel_size - 10, direct_piece, true},  // at the limit
        {channel_size - 10, direct_piece - 1, false},
        {channel_size - direct_piece, direct_piece, false},  // fits exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held) + ", piece " + std::to_string(c.piece));
        sunk_channel s;
        const std::string held(c.held, 'h'), piece(c.piece, 'p');
        put(*s.c, held);
        put(*s.c, piece);
        const bool fits = c.held + c.piece <= channel_size;
        if (c.direct) {
            ASSERT_EQ(s.taken.pieces.size(), 2u);
            EXPECT_EQ(s.taken.pieces[0], held);
            EXPECT_EQ(s.taken.pieces[1], piece);
            EXPECT_EQ(s.c->size, 0u);
        } else {
            ASSERT_EQ(s.taken.pieces.size(), fits ? 0u : 1u);
            if (!fits) {
                EXPECT_EQ(s.taken.pieces[0], held);
            }
            EXPECT_EQ(s.c->size, fits ? c.held + c.piece : c.piece);
        }
        put_char(*s.c, '.');
        EXPECT_TRUE(flush(*s.c));
        EXPECT_EQ(s.taken.all(), held + piece + ".");
    }
}

// room(c, n) gives the buffer's own end while n bytes fit there, and empties it first when they
// do not; done takes what was written. put_decimal asks room for the longest number.
TEST(Channel, RoomAtTheBuffersEnd) {
    for (const std::size_t free : {std::size_t{8}, std::size_t{7}}) {
        SCOPED_TRACE("free " + std::to_string(free));
        sunk_channel s;
        put(*s.c, std::string(channel_size - free, 'x'));
        char* at = room(*s.c, 8);
        EXPECT_EQ(at, free >= 8 ? s.c->text + channel_size - free : s.c->text);
        EXPECT_EQ(s.taken.pieces.size(), free >= 8 ? 0u : 1u);
        done(*s.c, put_text(at, "12345678"));
        EXPECT_TRUE(flush(*s.c));
        EXPECT_EQ(s.taken.all(), std::string(channel_size - free, 'x') + "12345678");
    }
    for (const std::size_t free : {longest_decimal, longest_decimal - 1}) {
        SCOPED_TRACE("decimal, free " + std::to_string(free));
        sunk_channel s;
        put(*s.c, std::string(channel_size - free, 'x'));
        put_decimal(*s.c, 7);
        EXPECT_EQ(s.taken.pieces.size(), free >= longest_decimal ? 0u : 1u);
        put_decimal(*s.c, 18446744073709551615u);
        EXPECT_TRUE(flush(*s.c));
        EXPECT_EQ(s.taken.all(), std::string(channel_size - free, 'x') + "718446744073709551615");
    }
    // room for the whole buffer, asked of a buffer that holds one byte.
    sunk_channel s;
    put_char(*s.c, 'a');
    char* at = room(*s.c, channel_size);
    EXPECT_EQ(at, s.c->text);
    done(*s.c, put_text(at, std::string(channel_size, 'b')));
    EXPECT_EQ(s.c->size, channel_size);
    EXPECT_TRUE(flush(*s.c));
    EXPECT_EQ(s.taken.all(), std::string("a").append(channel_size, 'b'));
}

// The first failed write is kept with its reason; nothing is written after it, also to a
// descriptor that could be written again.
TEST(Channel, AFailedWriteIsKeptAndEndsWriting) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const int fd = dup(fileno(file));
    ASSERT_GE(fd, 0);
    close(fd);  // the number names nothing: a write to it fails
    auto c = std::make_unique<channel>();
    const output_sink descriptors;
    start_channel(*c, fd, descriptors);
    put(*c, "lost");
    EXPECT_FALSE(flush(*c));
    EXPECT_EQ(c->error, EBADF);
    ASSERT_EQ(dup2(fileno(file), fd), fd);  // the number names a file again
    put(*c, "after");
    put(*c, std::string(channel_size + 1, 'd'));
    put_char(*c, '!');
    EXPECT_FALSE(flush(*c));
    EXPECT_EQ(c->error, EBADF);
    EXPECT_EQ(file_text(fd), "");
    close(fd);

    // A channel started again writes again.
    start_channel(*c, fileno(file), descriptors);
    put(*c, "again");
    EXPECT_TRUE(flush(*c));
    EXPECT_EQ(file_text(fileno(file)), "again");
    std::fclose(file);
}

// A run that could not write its answers says so on standard error and ends with status 1; a
// reader that has gone (a closed pipe) gets no line.
TEST(Channel, AFailedWriteEndsTheRunRefused) {
    std::signal(SIGPIPE, SIG_IGN);
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    close(pipe_ends[0]);
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const struct {
        int fd;
        std::string err;
    } cases[] = {
        {full, "vexlo: write error: No space left on device\n"},
        {pipe_ends[1], ""},
    };
    const output_sink descriptors;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        vexlo::testing::test_run t;
        start_channel(t.run().out, c.fd, descriptors);  // the answers to the descriptor, the diagnostics to the test
        put(t.run().out, "answer\n");
        EXPECT_EQ(finish_run(t, 0), 1);
        EXPECT_EQ(t.err, c.err);
    }
    close(full);
    close(pipe_ends[1]);
}

// Every way of writing, at every place in the buffer: the sink and a descriptor are handed every
// byte, in order, with the channel's descriptor.
TEST(Channel, EveryByteInOrder) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    sunk_channel s(STDERR_FILENO);
    auto to_file = std::make_unique<channel>();
    const output_sink descriptors;
    start_channel(*to_file, fileno(file), descriptors);
    std::string expected;
    std::uint32_t state = 0x6a;
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    for (int i = 0; i < 4000; ++i) {
        const std::uint32_t pick = next() >> 16;
        for (channel* c : {s.c.get(), to_file.get()}) {
            switch (pick % 6) {
            case 0: put(*c, std::string(pick % 3000, static_cast<char>('a' + i % 26))); break;
            case 1: put_char(*c, static_cast<char>('A' + i % 26)); break;
            case 2: put_decimal(*c, pick * 1000003ull); break;
            case 3: put_hex_number(*c, pick); break;
            case 4: done(*c, put_text(room(*c, 16), "<room>")); break;
            case 5: put(*c, std::string(channel_size + pick % 100, static_cast<char>('0' + i % 10))); break;
            }
        }
        switch (pick % 6) {
        case 0: expected += std::string(pick % 3000, static_cast<char>('a' + i % 26)); break;
        case 1: expected += static_cast<char>('A' + i % 26); break;
        case 2: expected += std::to_string(pick * 1000003ull); break;
        case 3: {
            char hex[9];
            std::snprintf(hex, sizeof hex, "%x", pick);
            expected += hex;
            break;
        }
        case 4: expected += "<room>"; break;
        case 5: expected += std::string(channel_size + pick % 100, static_cast<char>('0' + i % 10)); break;
        }
    }
    EXPECT_TRUE(flush(*s.c));
    EXPECT_TRUE(flush(*to_file));
    EXPECT_EQ(s.taken.all(), expected);
    EXPECT_EQ(file_text(fileno(file)), expected);
    for (int fd : s.taken.fds) EXPECT_EQ(fd, STDERR_FILENO);
    for (const auto& piece : s.taken.pieces) EXPECT_FALSE(piece.empty());
    std::fclose(file);
}

}  // namespace
