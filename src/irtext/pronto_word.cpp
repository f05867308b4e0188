/*
 * Finds header words by number through one reader, from which the burst word ranges pronto_to_uirt
 * walks and the carrier frequency are derived.
 */
#include "pronto.h"
#include "pronto_words.h"

namespace vexlo {

std::optional<std::uint32_t> read_pronto_word(std::string_view text, std::size_t n) {
    if (n == 0 || n - 1 >= text.size()) return std::nullopt;  // also keeps 5 × (n − 1) from overflowing
    return pronto_word_at(text, (n - 1) * pronto_word_length);
}

pronto_words sequence_words(std::string_view pronto, pronto_sequence which) {
    // A missing count reads as 0, an empty sequence; 64 bits keep the doubling from wrapping.
    const std::uint64_t once = read_pronto_word(pronto, 3).value_or(0);
    if (which == PRONTO_ONCE) return {5, 2 * once};
    // Counts 1 and 1 give {5, 2} for once and {7, 2} here.
    return {5 + 2 * once, 2 * std::uint64_t{read_pronto_word(pronto, 4).value_or(0)}};
}

std::optional<double> pronto_frequency(std::string_view text) {
    const auto word = read_pronto_word(text, 2);
    if (!word || *word == 0) return std::nullopt;
    return pronto_clock_hz / *word;
}

}  // namespace vexlo
