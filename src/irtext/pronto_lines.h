#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "raw/lines.h"

namespace vexlo {

// A Pronto text gathered over lines of standard input: it ends once it holds the words its pair
// counts ask for, at a line that holds anything but four-digit hexadecimal words, at a blank
// line and at the end of the input.
struct pronto_lines {
    char text[line_capacity + 1];
    std::size_t size = 0;
    std::size_t words = 0;
    std::uint32_t header[4] = {};
    bool words_only = true;  // every word so far four hexadecimal digits
    std::uint32_t first_line = 0;
};

// Sets a gathering up for the next text; the text's area is left as it is.
void start_gather(pronto_lines& g);

// Takes a line's words into the text; false when the text cannot hold them.
[[nodiscard]] bool gather(pronto_lines& g, std::string_view line, std::uint32_t number);

// Whether the text gathered holds what its pair counts ask for, or is no Pronto text to wait on.
[[nodiscard]] bool is_whole(const pronto_lines& g);

[[nodiscard]] inline std::string_view gathered(const pronto_lines& g) { return {g.text, g.size}; }

}  // namespace vexlo
