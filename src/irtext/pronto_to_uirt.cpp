#include <array>

#include "pronto.h"
#include "pronto_words.h"
#include "put_text.h"
#include "text_limits.h"

namespace vexlo {
namespace {

constexpr std::uint32_t largest_uirt_value = 0x7fff;

constexpr const char* too_large = "burst words above 7fff cannot be written as UIRT values";
constexpr const char* too_long = "Pronto texts longer than 327695 characters are not converted";
static_assert(max_pronto_length == 327695);

// "R" and up to count burst words from word number first on, stopping at the first missing
// word; nothing when a word is too large for a UIRT value. Word numbers and counts come from
// 32-bit words, so positions are worked out in 64 bits.
char* put_packet(char* out, std::string_view pronto, std::uint64_t first, std::uint64_t count) {
    *out++ = 'R';
    std::uint64_t pos = (first - 1) * pronto_word_length;
    for (std::uint64_t n = 0; n < count; ++n, pos += pronto_word_length) {
        const auto word = pronto_word_at(pronto, pos);
        if (!word) break;
        if (*word > largest_uirt_value) return nullptr;
        out = put_uirt_value(out, *word);
    }
    return out;
}

}  // namespace

// The repeat sequence starts at word 5 + 2 × C1 by the fixed layout, even where the once
// sequence ran out of words before that.
const char* pronto_to_uirt(std::string_view pronto) {
    static std::array<char, longest_uirt_from_pronto + 1> area;
    if (pronto.size() > max_pronto_length) return too_long;

    const std::uint64_t once = read_pronto_word(pronto, 3).value_or(0);
    const std::uint64_t repeat = read_pronto_word(pronto, 4).value_or(0);
    char* out = area.data();
    if (once != 0) {
        out = put_packet(out, pronto, 5, 2 * once);
        if (!out) return too_large;
        *out++ = '\n';
    }
    if (repeat != 0) {
        out = put_packet(out, pronto, 5 + 2 * once, 2 * repeat);
        if (!out) return too_large;
    }
    *out = '\0';
    return area.data();
}

}  // namespace vexlo
