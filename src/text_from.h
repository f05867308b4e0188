#pragma once

#include <cstddef>
#include <string_view>

namespace vexlo {

// The text from pos on, pos being at most its size: substr without the exception that it throws
// for a pos beyond. One such throw brings the C++ runtime's exception handling into the static
// binary, and every run pays for setting it up.
[[nodiscard]] constexpr std::string_view text_from(std::string_view text, std::size_t pos) {
    return {text.data() + pos, text.size() - pos};
}

}  // namespace vexlo
