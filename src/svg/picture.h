#pragma once

#include "outcome.h"
#include "raw/ir_signal.h"

namespace vexlo {

// A timing diagram of a run's frames as a standalone SVG 1.1 picture: one row a frame, its
// square wave on a time axis in milliseconds, pulses filled. A frame that names a command has
// its bits under it and its name, code and robot above; a captured one (not a code's own frame)
// has the command's ideal frame drawn faint behind it. A refused frame has its refusal above it
// and the duration at fault in a second colour, with its length and the lengths it missed. The
// carrier stands in a corner. The first max_drawn_frames frames are kept, in a fixed area; the
// rest are counted.
inline constexpr std::size_t max_drawn_frames = 32;

// Forgets the frames added, for the next run in the same process.
void start_picture();

// Adds a signal's frames to the picture.
void add_to_picture(const ir_signal& s);

// The picture of the frames added, or the line that says there were none. The text lives in
// an area that the next call reuses.
[[nodiscard]] outcome picture();

}  // namespace vexlo
