#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <span>

#include "code_text.h"
#include "model.h"
#include "outcome.h"

namespace vexlo {

// A Pronto code text is a run of words, each four hexadecimal digits and one space: word 1 the
// format, word 2 the frequency word N (carrier 4145146 / N Hz), words 3 and 4 the pair counts of
// the once and the repeat sequence, and from word 5 on the burst words, once sequence first.
// Word n stands at character 5 × (n − 1); readers rely on that layout and never search.

// The Pronto text of a command code: header, lead-in 0x105, then two burst words per bit,
// most significant first ("0082 0021" for a 1, "0021 0021" for a 0), and the lead-out 0x07A3,
// so that the words are as many as the pair count says.
// encode_pronto(0x86, MODEL_V1) -> "0000 006A 0000 0009 0105 0082 0021 0021 0021 ... 0021 07A3 "
// Codes of 0 or below give nothing.
[[nodiscard]] std::optional<code_text> encode_pronto(std::int32_t code, model robot);

// A Pronto text made only of four-digit hexadecimal words between white space of any kind and
// amount, as the words written one space after each; any other text as it is.
// pronto_text(" 0000\t006A\n0000 0001  0021", area) -> "0000 006A 0000 0001 0021 "
// The text is made in area (max_pronto_length characters) where it is not laid out so already.
[[nodiscard]] std::string_view pronto_text(std::string_view text, std::span<char> area);

// Word n (from 1) of a Pronto text, read at its fixed place in the manner of "%x" (white space,
// sign, "0x", any run of digits; 32 bits kept), or nothing when the place lies beyond the text
// or holds no digit. read_pronto_word("0000 006A 0000 0009", 2) -> 0x6a; word 5 -> nothing.
[[nodiscard]] std::optional<std::uint32_t> read_pronto_word(std::string_view text, std::size_t n);

// Where the burst words of a sequence stand: count words from word number first on, as the pair
// count promises (twice the count; the text may end before). The once sequence starts at word
// 5 and the repeat sequence right after the 2 × C1 words the once count promises, by the fixed
// layout, even where the once sequence ran out of words before that.
enum pronto_sequence { PRONTO_ONCE, PRONTO_REPEAT };
struct pronto_words {
    std::uint64_t first;
    std::uint64_t count;
};
[[nodiscard]] pronto_words sequence_words(std::string_view pronto, pronto_sequence which);

// The carrier frequency in Hz of a Pronto text, or nothing when its frequency word is missing
// or 0. pronto_frequency("0000 006A ") -> 39105.150943...
[[nodiscard]] std::optional<double> pronto_frequency(std::string_view text);

// Whether a carrier lies further from 39.2 kHz than the robots accept (exactly 1500 Hz passes).
[[nodiscard]] constexpr bool carrier_is_unexpected(double hz) {
    const double off = hz - nominal_carrier_hz;
    return off > carrier_tolerance_hz || -off > carrier_tolerance_hz;
}

// The Pronto text of the first packet of a UIRT text: "0000 006A 0000 ", the repeat pair count,
// then each UIRT value as one lower-case burst word, and after an odd number of values the
// robots' lead-out "07a3". A value cut short by the end of the text is left out. Fails with
// FAULT_UIRT_NOT_R unless the text begins with "R", and with FAULT_NO_VALUE, the text of no burst
// word made (made_without_value), when it holds no value.
// uirt_to_pronto("R7f80808105ffff", area) -> "0000 006A 0000 0002 007f 0080 0105 7fff "
// The text is made in area, of longest_pronto_from_uirt characters.
[[nodiscard]] outcome uirt_to_pronto(std::string_view uirt, std::span<char> area);

// The UIRT text of a Pronto text: "R" and the once sequence's burst words, a newline, then "R"
// and the repeat sequence's burst words. A sequence with a count of 0 is not written, nor is
// the newline when the once count is 0; a sequence ends early at the first missing word.
// pronto_to_uirt("0000 006A 0001 0001 0010 0020 0030 0040 ", area) -> "R1020\nR3040"
// A burst word above 0x7fff, which no UIRT value can carry, fails with
// FAULT_PRONTO_WORD_TOO_LARGE, and a text of no burst word with FAULT_NO_VALUE, the "R" made.
// The text is made in area, of longest_uirt_from_pronto characters.
[[nodiscard]] outcome pronto_to_uirt(std::string_view pronto, std::span<char> area);

// The command code a Pronto text carries, decoded through its UIRT form by decode_uirt. A UIRT
// form that lacks the header values 0x08, 0x00 (as the texts of encode_pronto do) has them
// put back first, so that the decoder's bit pairs line up with the burst words of each bit. The
// UIRT form is made in area, as pronto_to_uirt makes it.
[[nodiscard]] std::int32_t decode_pronto(std::string_view pronto, std::span<char> area);

// The format words of Pronto texts, the first word of each: a learned code's durations (0000),
// or a protocol's code of the kind named, which holds its command rather than its durations.
struct pronto_format {
    std::uint16_t word;
    char name[16];
};
inline constexpr pronto_format pronto_formats[] = {
    // word    kind
    {0x0000,  "learned"},
    {0x0100,  "unmodulated"},
    {0x5000,  "RC5"},
    {0x5001,  "RC5x"},
    {0x6000,  "RC6"},
    {0x900a,  "NEC1"},
};
inline constexpr std::uint16_t pronto_learned = 0x0000;

[[nodiscard]] constexpr const pronto_format* find_pronto_format(std::uint32_t word) {
    for (const pronto_format& f : pronto_formats)
        if (f.word == word) return &f;
    return nullptr;
}

// Characters before the first burst word, and per word.
inline constexpr std::size_t pronto_header_length = 20;
inline constexpr std::size_t pronto_word_length = 5;

}  // namespace vexlo
