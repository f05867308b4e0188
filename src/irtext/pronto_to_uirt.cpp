#include <array>

#include "pronto.h"
#include "pronto_words.h"
#include "put_text.h"
#include "text_limits.h"

namespace vexlo {
namespace {

constexpr std::uint32_t largest_uirt_value = 0x7fff;

// "R" and the burst words of a sequence, stopping at the first missing word; nothing when a
// word is too large for a UIRT value. Word numbers come from 32-bit counts, so positions are
// worked out in 64 bits.
char* put_packet(char* out, std::string_view pronto, pronto_words words) {
    *out++ = 'R';
    std::uint64_t pos = (words.first - 1) * pronto_word_length;
    for (std::uint64_t n = 0; n < words.count; ++n, pos += pronto_word_length) {
        const auto word = pronto_word_at(pronto, pos);
        if (!word) break;
        if (*word > largest_uirt_value) return nullptr;
        out = put_uirt_value(out, *word);
    }
    return out;
}

}  // namespace

outcome pronto_to_uirt(std::string_view pronto, std::span<char> area) {
    if (pronto.size() > max_pronto_length) return failure(fault{.kind = FAULT_PRONTO_TOO_LONG, .figures = {max_pronto_length}});

    char* out = area.data();
    bool any_value = false;
    for (const pronto_sequence which : {PRONTO_ONCE, PRONTO_REPEAT}) {
        const pronto_words words = sequence_words(pronto, which);
        if (words.count == 0) continue;
        char* const packet = out;
        out = put_packet(out, pronto, words);
        if (!out) return failure(fault{FAULT_PRONTO_WORD_TOO_LARGE});
        any_value = any_value || out - packet > 1;  // more than its "R"
        if (which == PRONTO_ONCE) *out++ = '\n';
    }
    const std::string_view uirt(area.data(), static_cast<std::size_t>(out - area.data()));
    return any_value ? made(uirt) : made_without_value(uirt);
}

}  // namespace vexlo
