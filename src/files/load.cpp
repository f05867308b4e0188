#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "library.h"
#include "run/context.h"
#include "white_space.h"

namespace vexlo {
namespace {

// Reads what read_some gives into the area, and counts what lies beyond it, so that a file too
// large is refused with its size.
template <typename ReadSome>
fault load(library_area& area, ReadSome&& read_some) {
    std::size_t size = 0;
    std::uint64_t beyond = 0;
    char overflow[4096];
    for (;;) {
        const bool room = size < sizeof area.text;
        const ssize_t n = room ? read_some(area.text + size, sizeof area.text - size) : read_some(overflow, sizeof overflow);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {.kind = FAULT_READ_ERROR, .word = std::strerror(errno)};
        if (n == 0) break;
        if (room) size += static_cast<std::size_t>(n);
        else beyond += static_cast<std::uint64_t>(n);
    }
    if (beyond != 0) return {FAULT_JSON_TOO_LARGE, 0, {size + beyond, sizeof area.text}};
    area.size = size;
    return {};
}

}  // namespace

fault load_library(run_context& run, std::string_view operand, input_reader read_input) {
    library_area& area = run.library;
    if (operand == "-") return load(area, [&run, read_input](char* at, std::size_t n) { return read_input(run, at, n); });
    if (without_bom(trimmed_front(operand)).starts_with('{')) {
        if (operand.size() > sizeof area.text) return {FAULT_JSON_TOO_LARGE, 0, {operand.size(), sizeof area.text}};
        std::copy(operand.begin(), operand.end(), area.text);
        area.size = operand.size();
        return {};
    }
    // The operand is a C string: the path ends where it does.
    const int fd = open(operand.data(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {.kind = FAULT_LIBRARY_UNREADABLE, .word = operand, .name = std::strerror(errno)};
    fault loaded = load(area, [fd](char* at, std::size_t n) { return read(fd, at, n); });
    close(fd);
    if (loaded.kind == FAULT_READ_ERROR) loaded = {.kind = FAULT_LIBRARY_UNREADABLE, .word = operand, .name = loaded.word};
    return loaded;
}

}  // namespace vexlo
