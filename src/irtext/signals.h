#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "outcome.h"
#include "raw/frame.h"
#include "raw/ir_signal.h"

namespace vexlo {

// The UIRT and Pronto texts as signals, and signals as those texts: the readers and writers of
// the -uirt and -pronto types beyond the first tool's rows.

// A Pronto text as durations: each sequence with a pair count a frame, its burst words taken at
// the text's frequency word (0x006A when the text gives none or 0), on-times pulses and
// off-times spaces. A word of 0 joins its neighbours, off-times before the first on-time are
// left out and those after the last are the frame's gap.
// pronto_signal("0000 006A 0000 0002 0105 0082 0021 0400 ") -> one frame: 6674, 3324, 844; gap 26186
[[nodiscard]] signal_reading pronto_signal(std::string_view pronto);

// The first packet of a UIRT text as durations: its values are burst words at 0x006A, on-time
// first, after the header values 0x08 and 0x00 where the text begins with them.
[[nodiscard]] signal_reading uirt_signal(std::string_view uirt);

// Whether a text has the form of a UIRT or a Pronto text, as -auto tells it from its start:
// has_uirt_form("R08008104...") -> true, has_pronto_form("0000 006A 0000 000D ...") -> true.
[[nodiscard]] bool has_uirt_form(std::string_view text);
[[nodiscard]] bool has_pronto_form(std::string_view text);

// The frequency word a frame is written at: 0x006A, or the word nearest to the carrier of its
// carrier line; nothing when no word comes near that carrier.
[[nodiscard]] std::optional<std::uint16_t> frame_frequency_word(const raw_frame& frame);

// A sound signal as Pronto texts, one a frame and a newline between them, each at its frame's
// frequency word: no once sequence, and the frame's durations and its off-time (the space that
// followed it, or the robots' lead-out) as the repeat sequence, so that every pair count covers
// its own words and each text reads back as its frame. Every duration is a burst word, at
// least 1 (a word of 0 would vanish when read back), and one beyond 0xFFFF refuses the signal.
// The words are in upper case as encode_pronto writes them, and the durations of a command give
// that command's encode_pronto text.
[[nodiscard]] outcome signal_pronto(const ir_signal& s);
[[nodiscard]] outcome frame_pronto(const raw_frame& frame);

// A sound signal as a UIRT text: per frame "R", the header values 0x08 and 0x00, then every
// duration as a value of periods at 0x006A (the text states no carrier, and its reader takes
// that one), at least 1 and at most 0x7FFF; a newline between frames.
[[nodiscard]] outcome signal_uirt(const ir_signal& s);

}  // namespace vexlo
