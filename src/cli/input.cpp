#include <unistd.h>

#include <algorithm>

#include "input.h"

namespace vexlo {
namespace {

std::string_view again;

}  // namespace

ssize_t read_input(char* buffer, std::size_t size) {
    if (again.empty() && sink.take == nullptr) return read(STDIN_FILENO, buffer, size);
    std::string_view& from = again.empty() ? sink.input : again;  // a library run reads a text given
    const std::size_t n = std::min(size, from.size());
    std::copy_n(from.data(), n, buffer);
    from.remove_prefix(n);
    return static_cast<ssize_t>(n);
}

void read_again(std::string_view start) { again = start; }

void start_input() { again = {}; }

bool is_stream(const conversion& c) { return c.operands.size() == 1 && std::string_view(c.operands[0]) == "-"; }

}  // namespace vexlo
