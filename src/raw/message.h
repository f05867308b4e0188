#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "irtext/put_text.h"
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
    char digits[longest_decimal];
    const char* end = put_decimal(digits, number);
    return m << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// A character is no number: m << ' ' would write "32". Pieces of text are views.
template <class C>
    requires std::same_as<C, char>
message& operator<<(message& m, C c) = delete;

// A text cut short, without the UTF-8 character that the cut left incomplete at its end.
// complete_characters("caf\xc3") -> "caf"
[[nodiscard]] constexpr std::string_view complete_characters(std::string_view cut) {
    std::size_t lead = cut.size();
    while (lead > 0 && cut.size() - lead < 4 && (static_cast<unsigned char>(cut[lead - 1]) & 0xc0) == 0x80) --lead;
    if (lead == 0) return cut;
    const auto first = static_cast<unsigned char>(cut[lead - 1]);
    const std::size_t length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 1;
    return cut.size() - (lead - 1) < length ? cut.substr(0, lead - 1) : cut;
}

// The first characters of a text, at most most bytes, cut between characters: a refusal that
// quotes the start of a word. whole_characters("caf\xc3\xa9", 4) -> "caf"
[[nodiscard]] constexpr std::string_view whole_characters(std::string_view text, std::size_t most) {
    return text.size() <= most ? text : complete_characters(text.substr(0, most));
}
static_assert(whole_characters("caf\xc3\xa9", 4) == "caf" && whole_characters("caf\xc3\xa9", 5) == "caf\xc3\xa9");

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
