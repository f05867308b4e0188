#include <unistd.h>

#include <algorithm>

#include "input.h"

namespace vexlo {

ssize_t read_input(run_context& run, char* buffer, std::size_t size) {
    if (run.again.empty() && !run.given_input) return read(STDIN_FILENO, buffer, size);
    std::string_view& from = run.again.empty() ? run.input : run.again;
    const std::size_t n = std::min(size, from.size());
    std::copy_n(from.data(), n, buffer);
    from.remove_prefix(n);
    return static_cast<ssize_t>(n);
}

bool is_stream(std::span<const char* const> operands) { return operands.size() == 1 && std::string_view(operands[0]) == "-"; }

}  // namespace vexlo
