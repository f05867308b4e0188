#pragma once

#include <string_view>

namespace vexlo {

// White space as the C library's isspace takes it in the "C" locale: space, tab, LF, VT, FF
// and CR. The one trimming of every text that is read.
[[nodiscard]] constexpr bool is_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A text without the white space at its start: trimmed_front("  R08") -> "R08".
[[nodiscard]] constexpr std::string_view trimmed_front(std::string_view text) {
    while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
    return text;
}

// A text without the white space around it: trimmed(" name: Power\r") -> "name: Power".
[[nodiscard]] constexpr std::string_view trimmed(std::string_view text) {
    text = trimmed_front(text);
    while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
    return text;
}

// The text after its blank lines and "#" comment lines, as a Flipper file or a capture may
// begin: after_comment_lines("# learned\nname: Power") -> "name: Power".
[[nodiscard]] constexpr std::string_view after_comment_lines(std::string_view text) {
    for (;;) {
        text = trimmed_front(text);
        if (!text.starts_with('#')) return text;
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end);
    }
}

// The UTF-8 byte-order mark that some editors put before a text; the readers pass over it.
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
[[nodiscard]] constexpr std::string_view without_bom(std::string_view text) {
    return text.starts_with(byte_order_mark) ? text.substr(byte_order_mark.size()) : text;
}

// Whether a line holds nothing but white space.
[[nodiscard]] constexpr bool is_blank(std::string_view line) { return trimmed_front(line).empty(); }

}  // namespace vexlo
