// The splice of a whole remote: a text with a word put in at each of its places, written whole
// through writev in runs of as many pieces as one call takes, and handed piece by piece to a sink.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "output.h"

namespace {

using namespace vexlo;

// A text of n places, one between every two letters of "ab..." and one at each end.
template <std::size_t n>
struct marked_text {
    std::string text;
    std::array<std::uint32_t, n> places{};
};
template <std::size_t n>
marked_text<n> marked() {
    marked_text<n> m;
    for (std::size_t i = 0; i < n; ++i) {
        m.places[i] = static_cast<std::uint32_t>(m.text.size());
        m.text += '#';
        if (i + 1 < n) m.text += static_cast<char>('a' + i % 26);
    }
    return m;
}
template <std::size_t n>
std::string spliced_by_hand(const marked_text<n>& m, const std::string& insert) {
    std::string out;
    for (char c : m.text) out += c == '#' ? insert : std::string(1, c);
    return out;
}

// What print_spliced writes to standard output, a file for the while.
template <std::size_t n>
std::string written(const marked_text<n>& m, std::string_view insert) {
    std::FILE* file = std::tmpfile();
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(file), STDOUT_FILENO);
    start_output();
    print_piece("head ");  // what the buffer held before goes out first
    print_spliced(m.text, m.places, insert);
    flush_output();
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string out(static_cast<std::size_t>(lseek(fileno(file), 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(fileno(file), out.data(), out.size(), 0), static_cast<ssize_t>(out.size()));
    std::fclose(file);
    return out;
}

TEST(Output, SplicedTextHasTheWordAtEveryPlace) {
    const auto few = marked<3>();
    EXPECT_EQ(written(few, "remote.x"), "head remote.xaremote.xbremote.x");
    // More pieces than one writev takes: every run is written, none past its area.
    const auto many = marked<3 * writev_most_pieces>();
    EXPECT_EQ(written(many, "remote.living_room"), "head " + spliced_by_hand(many, "remote.living_room"));
}

TEST(Output, SplicedTextGoesToTheSinkPieceByPiece) {
    std::string taken;
    sink = {[](void* to, int fd, std::string_view bytes) {
                if (fd == STDOUT_FILENO) *static_cast<std::string*>(to) += bytes;
            },
            &taken, {}};
    start_output();
    const auto many = marked<2 * writev_most_pieces>();
    print_spliced(many.text, many.places, "e");
    flush_output();
    sink = {};
    EXPECT_EQ(taken, spliced_by_hand(many, "e"));
}

}  // namespace
