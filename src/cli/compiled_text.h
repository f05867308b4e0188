#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "output.h"

namespace vexlo {

// Texts fixed by the tables (the listings, the LIRC definitions) are put together at compile
// time and printed with a single write. A text is a function of put(piece) called with each
// piece in turn; it is run once to measure the text and once to fill it in.

template <typename Text>
constexpr auto compiled_text() {
    constexpr std::size_t size = [] {
        std::size_t n = 0;
        Text{}([&n](std::string_view piece) { n += piece.size(); });
        return n;
    }();
    std::array<char, size> text{};
    std::size_t at = 0;
    Text{}([&](std::string_view piece) {
        for (char c : piece) text[at++] = c;
    });
    return text;
}

template <typename Text>
void print_compiled() {
    static constexpr auto text = compiled_text<Text>();
    print_text({std::string_view(text.data(), text.size())});
}

// A number in lower-case hexadecimal or in decimal, without leading zeros.
template <typename Put>
constexpr void put_number(Put& put, unsigned long value, unsigned base) {
    char digits[24] = {};
    int count = 0;
    for (unsigned long rest = value; rest != 0 || count == 0; rest /= base) ++count;
    for (int i = count - 1; i >= 0; --i, value /= base) digits[i] = "0123456789abcdef"[value % base];
    put(std::string_view(digits, static_cast<std::size_t>(count)));
}

}  // namespace vexlo
