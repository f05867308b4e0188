#pragma once

#include <array>
#include <cstdint>

#include "frame_builder.h"
#include "ir_signal.h"

namespace vexlo {

// Makes a signal of durations of known kind as the reader of durations makes frames: a space
// of frame_gap_us or more ends a frame and is its gap, spaces before a frame's first pulse are
// skipped, and adjacent durations of one kind add up. One signal at a time in an area of the
// run's: start_signal begins the next in the same area.
struct signal_area {
    std::array<raw_frame, max_signal_frames> frames;
    std::size_t count = 0;  // frames ended
    bool too_many_frames = false;
    frame_builder builder;
};

void start_signal(signal_area& s, std::uint32_t carrier_hz);
inline void add_to_signal(signal_area& s, bool pulse, std::uint32_t us);

// The signal, or why there is none: no durations (FAULT_RAW_NO_DURATIONS), more frames than a
// signal holds, a frame of more than max_frame_durations durations, or durations that add up
// beyond the longest.
[[nodiscard]] signal_reading finish_signal(signal_area& s, signal_origin origin);

namespace detail {
void end_signal_frame(signal_area& s);
}  // namespace detail

// Once every frame of the area is used, only spaces may follow. Inline, as it is called for every
// duration of a device's code, and a device's code is to read no slower than the same frames as
// mode2 lines.
inline void add_to_signal(signal_area& s, bool pulse, std::uint32_t us) {
    if (s.count == s.frames.size()) {
        s.too_many_frames = s.too_many_frames || (pulse && us != 0);
        return;
    }
    s.builder.add(pulse, us);
    if (!pulse && s.builder.run_us >= frame_gap_us && s.builder.frame->count != 0) detail::end_signal_frame(s);
}

}  // namespace vexlo
