#include <algorithm>

#include "hex_scan.h"
#include "pronto_lines.h"
#include "text_from.h"
#include "white_space.h"

namespace vexlo {

bool gather(pronto_lines& g, std::string_view line, std::uint32_t number) {
    if (g.size + line.size() + 1 > sizeof g.text) return false;
    if (g.size == 0) g.first_line = number;
    std::copy(line.begin(), line.end(), g.text + g.size);
    g.size += line.size();
    g.text[g.size++] = ' ';
    for (std::size_t at = 0; at < line.size();) {
        if (is_white_space(line[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        std::uint32_t value = 0;
        for (; end < line.size() && !is_white_space(line[end]); ++end) value = value * 16 + static_cast<std::uint32_t>(std::max(0, hex_digit_or_negative(line[end])));
        const std::string_view word = text_from(line, at).substr(0, end - at);
        g.words_only = g.words_only && word.size() == 4 && std::all_of(word.begin(), word.end(), [](char c) { return hex_digit_or_negative(c) >= 0; });
        if (g.words < 4) g.header[g.words] = value;
        ++g.words;
        at = end;
    }
    return true;
}

void start_gather(pronto_lines& g) {
    g.size = g.words = 0;
    g.words_only = true;
    g.first_line = 0;
}

bool is_whole(const pronto_lines& g) {
    return !g.words_only || (g.words >= 4 && (g.header[0] != 0 || g.words >= 4 + 2 * (std::size_t{g.header[2]} + g.header[3])));
}

}  // namespace vexlo
