#pragma once

#include <cstddef>
#include <string_view>

namespace vexlo {

// The text from pos on, pos being at most its size: substr without the exception that it throws
// for a pos beyond, whose handling the binary would otherwise carry (a few hundred relocations
// and some 5,000 instructions in every run, bench/README.md).
[[nodiscard]] constexpr std::string_view text_from(std::string_view text, std::size_t pos) {
    return {text.data() + pos, text.size() - pos};
}

}  // namespace vexlo
