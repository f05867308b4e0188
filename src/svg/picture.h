#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "faults/fault.h"
#include "raw/ir_signal.h"

namespace vexlo {

struct run_context;

// A timing diagram of a run's frames as a standalone SVG 1.1 picture: one row a frame (and one
// for each signal that could not be drawn, with its refusal), its
// square wave on a time axis in milliseconds, pulses filled. A frame that names a command has
// its bits under it and its name, code and robot above; a captured one (not a code's own frame)
// has the command's ideal frame drawn faint behind it. A refused frame has its refusal above it
// and the duration at fault in a second colour, with its length and the lengths it missed. The
// carrier stands in a corner. The first max_drawn_frames frames are kept, in the run's area; the
// rest are counted.
inline constexpr std::size_t max_drawn_frames = 32;

struct drawn_frame {
    frame_area frame;
    bool ideal;             // a code's own frame: no ideal frame to draw behind it
    char name[64];          // the name of the signal it is of, from a file of signals; cut to fit
    std::size_t name_size;
    char said[256];         // a row of no frame: the line that refused a signal, cut to fit
    std::size_t said_size;
};
struct picture_area {
    std::array<drawn_frame, max_drawn_frames> drawn;
    std::size_t count = 0;
    std::uint64_t left_out = 0;
    std::uint32_t carrier_hz = 0;  // of the first frame; 0 for none stated
};

// Forgets the frames added, for the next picture.
void start_picture(picture_area& p);

// Adds a signal's frames to the picture.
void add_to_picture(picture_area& p, const ir_signal& s);

// Adds a row that says why a signal could not be drawn: its refusal's line.
void add_refusal_to_picture(picture_area& p, const fault& why, const fault_place& at);

// Writes the picture of the frames added into the run's answers, or gives the fault that says
// there were none.
[[nodiscard]] fault picture(run_context& run);

}  // namespace vexlo
