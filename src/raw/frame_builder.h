#pragma once

#include <cstdint>

#include "model.h"
#include "frame.h"

namespace vexlo {

// Sets a frame up as empty: its number, and the carrier it is read at.
inline raw_frame& start_frame(raw_frame& f, std::uint32_t number, std::uint32_t carrier_hz) {
    f.count = 0;
    f.number = number;
    f.carrier_hz = carrier_hz;
    f.gap_us = 0;
    f.fault = raw_fault{};
    return f;
}

// Puts durations of known kind into a frame as the list format has them: a duration of 0 adds
// nothing, adjacent durations of one kind add up, spaces before the first pulse are left out
// and those after the last pulse become the frame's gap.
struct frame_builder {
    raw_frame* frame;
    bool run_is_pulse = true;
    std::uint32_t run_us = 0;
    bool too_long = false;  // a run added up beyond max_duration_us
    bool too_many = false;  // more than max_frame_durations durations

    void push() {
        if (frame->count == max_frame_durations)
            too_many = true;
        else
            frame->durations[frame->count++] = run_us;
    }

    void add(bool pulse, std::uint32_t us) {
        if (us == 0 || (!pulse && frame->count == 0 && run_us == 0)) return;
        if (pulse != run_is_pulse && run_us != 0) {
            push();
            run_us = 0;
        }
        run_is_pulse = pulse;
        if (us > max_duration_us - run_us) {
            too_long = true;
            run_us = max_duration_us;
        } else {
            run_us += us;
        }
    }

    // Ends the frame; gives false when it holds no duration.
    bool finish() {
        frame->gap_us = 0;
        if (run_us != 0 && run_is_pulse) push();
        if (run_us != 0 && !run_is_pulse) frame->gap_us = run_us;
        run_us = 0;
        run_is_pulse = true;
        return frame->count != 0;
    }
};

}  // namespace vexlo
