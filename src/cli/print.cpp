#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "irtext/put_text.h"
#include "print.h"

namespace vexlo {

number_text decimal(std::uint64_t value) {
    number_text n{};
    n.size = static_cast<std::size_t>(std::to_chars(n.digits, n.digits + sizeof n.digits, value).ptr - n.digits);
    return n;
}

decimal_text six_decimals(double value) {
    decimal_text n{};
    const auto end = std::to_chars(n.digits, n.digits + sizeof n.digits, value, std::chars_format::fixed, 6).ptr;
    n.size = static_cast<std::size_t>(end - n.digits);
    return n;
}

void print_frequency(double hz) { print_line({"vexlo: the frequency is ", text(six_decimals(hz)), "Hz"}); }

void print_unexpected_carrier(double hz) {
    print_line({"vexlo: warning, unexpected carrier frequency ", text(six_decimals(hz))});
}

int finish_output(int status) {
    if (flush_output()) return status;
    if (output.error != EPIPE) {  // a reader that has gone needs no message
        const std::string_view reason = std::strerror(output.error);
        for (std::string_view piece : {std::string_view("vexlo: write error: "), reason, std::string_view("\n")})
            if (write(STDERR_FILENO, piece.data(), piece.size()) < 0) break;
    }
    return 1;
}

}  // namespace vexlo
