#pragma once

#include <cstdint>

#include "frame_builder.h"
#include "ir_signal.h"

namespace vexlo {

// Makes a signal of durations of known kind as the reader of durations makes frames: a space
// of frame_gap_us or more ends a frame and is its gap, spaces before a frame's first pulse are
// skipped, and adjacent durations of one kind add up. One signal at a time: start_signal begins
// the next in the same area.
void start_signal(std::uint32_t carrier_hz);
void add_to_signal(bool pulse, std::uint32_t us);

// The signal, or why there is none: "vexlo: no durations in the text", more frames than a
// signal holds, a frame of more than max_frame_durations durations, or durations that add up
// beyond the longest.
[[nodiscard]] signal_reading finish_signal(signal_origin origin);

}  // namespace vexlo
