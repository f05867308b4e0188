#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A property that failed is a finding: libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                               \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "property failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

inline std::string_view input_text(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The area that lengthened makes its text in: the longest line and the text's first 64 KiB.
inline constexpr std::size_t lengthened_longest = 65539, lengthened_kept = 1 << 16;
struct lengthened_area {
    char text[lengthened_longest + lengthened_kept];
};

// The text with a long line made before it when the chooser asks (one input in eight): the
// text's first bytes, up to 4, repeated to 65,532 to 65,539 characters without a line's end,
// and the text's first line after them, so that a target reaches the line assembler's limit
// of 65,536 from either side. The text is made in the caller's area; other inputs are given as they are.
inline std::string_view lengthened(std::string_view text, unsigned char chooser, lengthened_area& area) {
    if (chooser < 0xe0 || text.empty()) return text;
    const std::size_t piece = 1 + chooser % 4 < text.size() ? 1 + chooser % 4 : text.size();
    const std::size_t length = lengthened_longest - chooser % 8;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i % piece];
        area.text[i] = c == '\n' || c == '\r' ? ' ' : c;
    }
    const std::size_t rest = text.size() < lengthened_kept ? text.size() : lengthened_kept;
    for (std::size_t i = 0; i < rest; ++i) area.text[length + i] = text[i];
    return {area.text, length + rest};
}
