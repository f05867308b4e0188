#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "irtext/put_text.h"
#include "print.h"

namespace vexlo {
namespace {

// A line is gathered and written at once where it fits, as one write costs as much as a short
// line's formatting; a longer one goes out piece by piece.
constexpr std::size_t gathered_size = 256;

void write_pieces(std::initializer_list<std::string_view> pieces, bool newline) {
    char line[gathered_size];
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    if (size + newline > sizeof line) {
        for (std::string_view piece : pieces) std::fwrite(piece.data(), 1, piece.size(), stdout);
        if (newline) std::fputc('\n', stdout);
        return;
    }
    char* at = line;
    for (std::string_view piece : pieces) at = std::copy(piece.begin(), piece.end(), at);
    if (newline) *at++ = '\n';
    std::fwrite(line, 1, static_cast<std::size_t>(at - line), stdout);
}

}  // namespace

void print_text(std::initializer_list<std::string_view> pieces) { write_pieces(pieces, false); }

void print_line(std::initializer_list<std::string_view> pieces) { write_pieces(pieces, true); }

number_text decimal(std::uint64_t value) {
    number_text n{};
    n.size = static_cast<std::size_t>(std::to_chars(n.digits, n.digits + sizeof n.digits, value).ptr - n.digits);
    return n;
}

number_text hex_word(std::uint16_t value) {
    number_text n{};
    n.size = static_cast<std::size_t>(put_hex(n.digits, value, 4, HEX_UPPER) - n.digits);
    return n;
}

bool flush_output() { return std::fflush(stdout) == 0; }

int finish_output(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "vexlo: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

void print_code(std::int32_t code) {
    char digits[8];
    char* first = digits + sizeof digits;
    auto bits = static_cast<std::uint32_t>(code);
    do *--first = "0123456789abcdef"[bits & 0xf];
    while ((bits >>= 4) != 0);
    print_line({"0x", std::string_view(first, static_cast<std::size_t>(digits + sizeof digits - first))});
}

}  // namespace vexlo
