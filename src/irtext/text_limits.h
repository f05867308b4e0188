#pragma once

#include <cstddef>

namespace vexlo {

// The longest single argument Linux passes to a program (MAX_ARG_STRLEN, 32 pages of 4 KiB,
// less the terminating NUL). The converters' text areas are sized so that any operand up to
// this length converts completely, and so that what one converter writes the other takes back.
// A longer text, which only a direct call can hand over, is refused rather than cut.
inline constexpr std::size_t max_operand_length = 32 * 4096 - 1;

// uirt_to_pronto takes UIRT texts up to the operand length. It writes the 20-character header
// and a five-character burst word for each value (every value takes at least two characters),
// and the lead-out after an odd number of them.
inline constexpr std::size_t max_uirt_length = max_operand_length;
inline constexpr std::size_t longest_pronto_from_uirt = 20 + ((max_uirt_length - 1) / 2 + 1) * 5;

// pronto_to_uirt takes Pronto texts up to that length. Burst words stand one every five
// characters from character 20 on and each becomes at most four characters; two "R" and the
// newline between the packets come on top.
inline constexpr std::size_t max_pronto_length = longest_pronto_from_uirt;
inline constexpr std::size_t max_pronto_words = (max_pronto_length - 20) / 5 + 1;
inline constexpr std::size_t longest_uirt_from_pronto = ((max_pronto_length - 20) / 5 + 1) * 4 + 3;

}  // namespace vexlo
