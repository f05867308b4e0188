#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "irtext/put_text.h"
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

// The page's build (Emscripten) makes each text as it prints it, piece by piece, from the same
// function: held whole, the texts would make most of the page's size.
#ifdef VEXLO_TEXTS_AT_RUN_TIME
inline constexpr bool texts_at_run_time = true;
#else
inline constexpr bool texts_at_run_time = false;
#endif

template <typename Text>
void print_compiled() {
    if constexpr (texts_at_run_time) {
        Text{}([](std::string_view piece) { print_piece(piece); });
    } else {
        static constexpr auto text = compiled_text<Text>();
        print_text({std::string_view(text.data(), text.size())});
    }
}

// A number as "%x" writes it: lower-case hexadecimal without leading zeros.
template <typename Put>
constexpr void put_hex_number(Put& put, std::uint32_t value) {
    char digits[8] = {};
    put(std::string_view(digits, static_cast<std::size_t>(put_hex(digits, value, hex_digits(value)) - digits)));
}

// A number in decimal, without leading zeros.
template <typename Put>
constexpr void put_decimal(Put& put, std::uint64_t value) {
    char digits[longest_decimal] = {};
    put(std::string_view(digits, static_cast<std::size_t>(put_decimal(digits, value) - digits)));
}

}  // namespace vexlo
