#pragma once

#include <cstddef>
#include <string_view>

namespace vexlo {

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

}  // namespace vexlo
