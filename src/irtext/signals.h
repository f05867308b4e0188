#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "faults/fault.h"
#include "raw/frame.h"
#include "raw/ir_signal.h"

namespace vexlo {

struct run_context;

// The UIRT and Pronto texts as signals, and signals as those texts: the readers and writers of
// the -uirt and -pronto types beyond the first tool's rows. The readers read a text whole or
// refuse it, naming the character or word at fault.

// A learned Pronto text as durations: four-digit hexadecimal words between white space of any
// kind and amount, the format word 0000, a frequency word N (a carrier of 4145146 / N Hz) other
// than 0, the once and repeat pair counts, then exactly the burst words they count (the last,
// the repeat sequence's final off-time, may be missing, as texts without their lead-out were
// written). Each sequence with a pair count is a frame, on-times pulses and off-times spaces; a
// word of 0 joins its neighbours, off-times before the first on-time are left out and those
// after the last are the frame's gap. A text of any other format word (5000, an RC5 code) is
// refused by what it is.
// pronto_signal(run, "0000 006A 0000 0002 0105 0082 0021 0400") -> one frame: 6674, 3324, 844; gap 26186
[[nodiscard]] signal_reading pronto_signal(run_context& run, std::string_view pronto);

// A UIRT text as durations: "R" and values of pairs of hexadecimal digits (one byte up to 0x7f,
// two from 0x80 on), a packet a line; each packet's values are burst words at 0x006A, on-time
// first, after the header values 0x08 and 0x00 where the packet begins with them, and each
// packet is a frame. Any other character, and a value cut short, refuse the text.
[[nodiscard]] signal_reading uirt_signal(run_context& run, std::string_view uirt);

// Whether a line has the form of a UIRT or a Pronto text, as -auto tells it from the first line
// of a text: has_uirt_form("R08008104...") -> true, has_pronto_form("0000 006A 0000 000D ...") -> true.
// A Pronto text of another format word has the form too, and its reader says what it is.
[[nodiscard]] bool has_uirt_form(std::string_view line);
[[nodiscard]] bool has_pronto_form(std::string_view line);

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
[[nodiscard]] fault signal_pronto(run_context& run, const ir_signal& s);

// A sound signal as a UIRT text: per frame "R", the header values 0x08 and 0x00, then every
// duration as a value of periods at 0x006A (the text states no carrier, and its reader takes
// that one), at least 1 and at most 0x7FFF; a newline between frames.
[[nodiscard]] fault signal_uirt(run_context& run, const ir_signal& s);

}  // namespace vexlo
