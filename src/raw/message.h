#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text_from.h"

namespace vexlo {

// A refusal line put together in a fixed area, always ending in a NUL; what does not fit is
// cut, never overrun.
struct message {
    char text[160];
    std::size_t size;
    std::size_t head;  // the characters of "vexlo: frame N: ", before the reason
};

inline message& operator<<(message& m, std::string_view piece) {
    for (char c : piece)
        if (m.size + 1 < sizeof m.text) m.text[m.size++] = c;
    m.text[m.size] = '\0';
    return m;
}

inline message& operator<<(message& m, std::uint64_t number) {
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return m << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

inline std::string_view text_of(const message& m) { return {m.text, m.size}; }
inline std::string_view reason_of(const message& m) { return text_from(std::string_view(m.text, m.size), m.head); }

// "vexlo: frame 3: " begins every line that refuses a frame.
inline message& start_message(message& m) {
    m.size = 0;
    m << "vexlo: ";
    m.head = m.size;
    return m;
}
inline message& start_frame_message(message& m, std::uint32_t frame_number) {
    start_message(m) << "frame " << std::uint64_t{frame_number} << ": ";
    m.head = m.size;
    return m;
}

}  // namespace vexlo
