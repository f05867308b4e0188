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

// The text with a long line made before it when the chooser asks (one input in eight): the
// text's first bytes, up to 4, repeated to 65,532 to 65,539 characters without a line's end,
// and the text's first line after them, so that a target reaches the line assembler's limit
// of 65,536 from either side. The text lives in an area that the next call reuses.
inline std::string_view lengthened(std::string_view text, unsigned char chooser) {
    constexpr std::size_t longest = 65539, kept = 1 << 16;
    static char area[longest + kept];
    if (chooser < 0xe0 || text.empty()) return text;
    const std::size_t piece = 1 + chooser % 4 < text.size() ? 1 + chooser % 4 : text.size();
    const std::size_t length = longest - chooser % 8;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i % piece];
        area[i] = c == '\n' || c == '\r' ? ' ' : c;
    }
    const std::size_t rest = text.size() < kept ? text.size() : kept;
    for (std::size_t i = 0; i < rest; ++i) area[length + i] = text[i];
    return {area, length + rest};
}
