#pragma once

#include <cstdint>
#include <optional>

#include "model.h"
#include "outcome.h"
#include "frame.h"
#include "ir_signal.h"

namespace vexlo {

// Each writer gives a text in an area that its next call reuses, or fails with the fault that
// refuses it, of the frame at fault where there is one ("vexlo: frame N: ...").

// A signal in the list format of ir-ctl: a pulse as "+N", a space as "-N", one space between
// them, a pulse first and last; the frames one after another with the space that followed each
// between them. A signal read from a text or a capture begins with a comment line that gives its
// carrier ("# carrier 39105 Hz"), which ir-ctl passes over and vexlo -raw reads; the frame of a
// code has none. The space between frames is space_after's, so that the frames read back apart. signal_list(code_signal(0x86, MODEL_V1)) -> "+6674 -3324 +844 -844 ... -844 +844"
[[nodiscard]] outcome signal_list(const ir_signal& s);
// The same after another list of one output: an empty line first, which ends the frame where the
// lists are read again, so that two signals do not read back as one.
[[nodiscard]] outcome signal_list_after_another(const ir_signal& s);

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
