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

// A text with its control characters written out as a line of standard error writes them
// ("\n", "\r", "\xHH"), into area, as much as it holds of whole characters and escapes; the
// text itself where it holds none. controls_escaped("a\tb", area) -> "a\x09b"
[[nodiscard]] constexpr std::string_view controls_escaped(std::string_view text, char* area, std::size_t room) {
    bool any = false;
    for (const char c : text) any = any || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    if (!any) return text;
    std::size_t size = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool control = byte < 0x20 || byte == 0x7f;
        const std::size_t n = !control ? 1 : (byte == '\n' || byte == '\r') ? 2 : 4;
        if (size + n > room) break;
        if (!control) {
            area[size++] = c;
        } else if (n == 2) {
            area[size++] = '\\';
            area[size++] = byte == '\n' ? 'n' : 'r';
        } else {
            constexpr char digits[] = "0123456789abcdef";
            area[size++] = '\\';
            area[size++] = 'x';
            area[size++] = digits[byte >> 4];
            area[size++] = digits[byte & 15];
        }
    }
    return complete_characters({area, size});
}

// Where a text stops being UTF-8: the offset of the first byte that begins no character (a stray
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or a character cut short by
// the end), or the text's size when it is UTF-8 throughout. first_not_utf8("caf\xc3") -> 3
[[nodiscard]] constexpr std::size_t first_not_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3 : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
        if (length == 0 || text.size() - at < length) return at;
        // The second byte's range narrows for E0, ED, F0 and F4; every other continuation byte is 80 to BF.
        const unsigned low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80, high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        for (std::size_t i = 1; i < length; ++i) {
            const auto b = static_cast<unsigned char>(text[at + i]);
            if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xbf)) return at;
        }
        at += length;
    }
    return text.size();
}
static_assert(first_not_utf8("caf\xc3\xa9") == 5 && first_not_utf8("caf\xc3") == 3 && first_not_utf8("\xed\xa0\x80") == 0);

}  // namespace vexlo
