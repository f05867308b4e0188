#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "irtext/pronto.h"
#include "model.h"
#include "reader.h"

namespace vexlo {

// Durations are written in the list format of ir-ctl: a pulse as "+N", a space as "-N", one
// space between them, a pulse first and last. Each writer gives a text in an area that its next
// call reuses.

// The robots' signal for a command code, from its low 8 or 12 bits; "unrecognized" for codes of
// 0 or below. code_durations(0x86, MODEL_V1) -> "+6674 -3324 +844 -844 +844 ... -844 +844"
[[nodiscard]] const char* code_durations(std::int32_t code, model robot);

// One sequence of a Pronto text as durations, each burst word taken at the frequency word
// given: on-times are pulses, off-times spaces. As ir-ctl sends neither a duration of 0 nor a
// space before the first pulse or after the last, a word of 0 joins its neighbours into one
// and leading and trailing off-times are left out. A refusal line (beginning "vexlo: ") when a
// duration would be longer than max_duration_us.
// pronto_durations("0000 006A 0000 0002 0105 0082 0021 ", PRONTO_REPEAT, 0x6a) -> "+6674 -3324 +844"
[[nodiscard]] const char* pronto_durations(std::string_view pronto, pronto_sequence which, std::uint32_t frequency_word);

// The frequency word a frame is written at: 0x006A, or the word nearest to the carrier of its
// carrier line; nothing when no word comes near that carrier.
[[nodiscard]] std::optional<std::uint16_t> frame_frequency_word(const raw_frame& frame);

// A sound frame as a Pronto text at its frequency word: every duration a burst word of the
// repeat sequence, the pair count rounded up, the words in upper case as encode_pronto writes
// them. The durations of a command give that command's encode_pronto text. A refusal line
// (beginning "vexlo: frame N: ") when the carrier has no word or a duration is too long for one.
[[nodiscard]] const char* frame_pronto(const raw_frame& frame);

}  // namespace vexlo
