#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexlo {

// Whether a table entry, a NUL-terminated text in an array of N characters, holds exactly
// this text: the same length and the same bytes. No length is counted and nothing is read
// past the array.
template <std::size_t N>
[[nodiscard]] constexpr bool entry_is(const char (&entry)[N], std::string_view text) {
    const std::size_t n = text.size();
    return n < N && entry[n] == '\0' && (n == 0 || entry[n - 1] != '\0') &&
           std::char_traits<char>::compare(entry, text.data(), n) == 0;
}

}  // namespace vexlo
