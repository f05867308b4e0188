#include <array>

#include "hex_scan.h"
#include "pronto.h"
#include "put_text.h"
#include "text_limits.h"

namespace vexlo {
namespace {

// Whether the text is laid out as the readers take it: a space after every four characters,
// none of which begins with white space. Its words are then read as they stand, and so would
// they be by the rule below: any white space inside four characters leaves a word shorter
// than four digits (and the text as it is), and only four of it would be no word at all.
bool is_laid_out(std::string_view text) {
    if (text.size() % pronto_word_length != 0) return false;
    for (std::size_t at = 0; at < text.size(); at += pronto_word_length)
        if (text[at + 4] != ' ' || is_scan_space(text[at])) return false;
    return true;
}

}  // namespace

std::string_view pronto_text(std::string_view text, std::span<char> area) {
    if (is_laid_out(text)) return text;
    std::size_t size = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (is_scan_space(text[at])) {
            ++at;
            continue;
        }
        const std::string_view word = text.substr(at, 4);
        const bool whole = word.size() == 4 && (at + 4 == text.size() || is_scan_space(text[at + 4]));
        for (char c : word)
            if (hex_digit_or_negative(c) < 0) return text;
        if (!whole || size + pronto_word_length > area.size()) return text;
        put_text(area.data() + size, word);
        area[size + 4] = ' ';
        size += pronto_word_length;
        at += 4;
    }
    if (size == 0) return text;
    return std::string_view(area.data(), size);
}

}  // namespace vexlo
