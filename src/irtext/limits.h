#pragma once

#include <cstddef>

namespace vexlo {

// The longest single argument Linux passes to a program (MAX_ARG_STRLEN, 32 pages of 4 KiB,
// less the terminating NUL). The converters' text areas are sized so that any operand up to
// this length converts completely; a longer text, which only a direct call can hand over, is
// refused rather than cut.
inline constexpr std::size_t max_operand_length = 32 * 4096 - 1;

// uirt_to_pronto: the 20-character header, then a five-character burst word for each value,
// and every value takes at least two characters after the "R".
inline constexpr std::size_t longest_pronto_from_uirt = 20 + (max_operand_length - 1) / 2 * 5;

// pronto_to_uirt: burst words stand one every five characters from character 20 on, each
// becomes at most four characters; two "R" and the newline between the packets come on top.
inline constexpr std::size_t longest_uirt_from_pronto = ((max_operand_length - 20) / 5 + 1) * 4 + 3;

}  // namespace vexlo
