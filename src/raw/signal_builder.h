#pragma once

#include <cstddef>
#include <cstdint>

#include "faults/fault.h"
#include "ir_signal.h"

namespace vexlo {

// Makes a signal of durations of known kind as the reader of durations makes frames: a space
// of frame_gap_us or more ends a frame and is its gap, spaces before a frame's first pulse are
// skipped, and adjacent durations of one kind add up. The signal is made in an area of the run's,
// one at a time: start_signal begins the next in the same area. The area holds max_signal_durations
// durations, in frames of max_frame_durations at most; what it cannot hold refuses the signal.
struct signal_area {
    std::uint32_t durations[max_signal_durations];
    raw_frame frames[max_signal_durations];  // a frame holds one duration at least
    std::size_t count = 0;                   // frames ended
    std::size_t used = 0;                    // durations of the frames ended and of the one being made
    std::size_t frame_start = 0;             // the first duration of the frame being made
    std::size_t read = 0;                    // durations taken, a zero among them
    std::uint32_t carrier_hz = 0;
    bool run_is_pulse = true;
    std::uint32_t run_us = 0;                // the duration being added up
    bool zero_joins = false;                 // a duration of 0 joins its neighbours, as Pronto's words of 0 do
    fault refusal;                           // the first thing the signal cannot hold; FAULT_NONE while none
};

// Starts the next signal, at a carrier (0 for none stated); zero_joins as a Pronto text's words of 0.
void start_signal(signal_area& s, std::uint32_t carrier_hz, bool zero_joins = false);

// Takes the next duration; a duration of 0 refuses the signal ("a duration of 0 µs at word 3")
// unless zeros join.
inline void add_to_signal(signal_area& s, bool pulse, std::uint32_t us);

// Ends the frame being made where its source ends one (a Pronto sequence, a UIRT packet).
void end_signal_frame(signal_area& s, std::uint32_t gap_us = 0);

// Takes a captured frame whole as the signal's next, its durations copied into the area; the
// frame's number, carrier, gap and line stay its own. What the signal cannot hold is its refusal.
void add_frame(signal_area& s, const raw_frame& frame);

// The signal, or why there is none: no durations (FAULT_RAW_NO_DURATIONS), a frame of more than
// max_frame_durations durations, more than max_signal_durations in all, durations that add up
// beyond the longest, or a zero.
[[nodiscard]] signal_reading finish_signal(signal_area& s, signal_origin origin);

namespace detail {
void push_run(signal_area& s);
}  // namespace detail

// Inline, as it is called for every duration of a device's code, and a device's code is to read
// no slower than the same frames as mode2 lines.
inline void add_to_signal(signal_area& s, bool pulse, std::uint32_t us) {
    ++s.read;
    if (us == 0) {
        if (!s.zero_joins && s.refusal.kind == FAULT_NONE) s.refusal = {FAULT_RAW_ZERO_DURATION, 0, {s.read}};
        return;
    }
    if (!pulse && s.used == s.frame_start && s.run_us == 0) return;  // spaces before a frame's first pulse
    if (pulse != s.run_is_pulse && s.run_us != 0) {
        detail::push_run(s);
        s.run_us = 0;
    }
    s.run_is_pulse = pulse;
    if (us > max_duration_us - s.run_us) {
        if (s.refusal.kind == FAULT_NONE) s.refusal = {FAULT_RAW_SUM_TOO_LONG, 0, {max_duration_us}};
        s.run_us = max_duration_us;
    } else {
        s.run_us += us;
    }
    if (!pulse && s.run_us >= frame_gap_us && s.used != s.frame_start) end_signal_frame(s, s.run_us);
}

}  // namespace vexlo
