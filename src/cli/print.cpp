#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "irtext/put_text.h"
#include "print.h"

namespace vexlo {
namespace {

int write_errno = 0;  // of the first failed write to standard output

bool output_failed() {
    if (write_errno == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout))) write_errno = errno != 0 ? errno : EIO;
    return write_errno != 0;
}

}  // namespace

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

void print_code(std::int32_t code) {
    const auto bits = static_cast<std::uint32_t>(code);
    char digits[8];
    const int count = bits == 0 ? 1 : (std::bit_width(bits) + 3) / 4;
    print_line({"0x", std::string_view(digits, static_cast<std::size_t>(put_hex(digits, bits, count) - digits))});
}

bool flush_output() { return !output_failed(); }

int finish_output(int status) {
    if (!output_failed()) return status;
    if (write_errno != EPIPE) {
        const char* const reason = std::strerror(write_errno);
        std::fputs("vexlo: write error: ", stderr);
        std::fputs(reason, stderr);
        std::fputs("\n", stderr);
    }
    return 1;
}

}  // namespace vexlo
