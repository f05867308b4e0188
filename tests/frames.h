#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "raw/frame.h"
#include "raw/ir_signal.h"

namespace vexlo::testing {

// Frames with areas of their own, for the tests that make signals by hand or keep what a reader
// read: a raw_frame is a view into its maker's area, which the next reading reuses.

// A frame's durations as plain values.
inline std::vector<std::uint32_t> durations_of(const raw_frame& f) { return {f.durations, f.durations + f.count}; }
inline std::vector<std::uint32_t> durations_of(const frame_area& f) { return {f.durations, f.durations + f.count}; }

// A view's frame copied into an area of its own, its fault too.
inline frame_area area_of(const raw_frame& f) {
    frame_area a{};
    std::copy_n(f.durations, f.count, a.durations);
    a.count = f.count;
    a.number = f.number;
    a.carrier_hz = f.carrier_hz;
    a.gap_us = f.gap_us;
    a.line = f.line;
    if (f.fault != nullptr) a.fault = *f.fault;
    return a;
}

// A frame of durations, numbered 1, at no carrier stated.
inline frame_area frame_with(const std::vector<std::uint32_t>& durations, std::uint32_t gap_us = 0) {
    frame_area a{};
    a.number = 1;
    a.count = std::min(durations.size(), max_frame_durations);
    std::copy_n(durations.begin(), a.count, a.durations);
    a.gap_us = gap_us;
    return a;
}

// A signal's frames in areas of their own: signal() gives the ir_signal of them, its views made
// anew, as the areas may have moved since.
struct frames_copy {
    std::vector<frame_area> frames;
    std::size_t repeat_from = 0;
    std::uint32_t repeats = 0;
    std::string why;  // the refusal's line, "" for none
    std::vector<raw_frame> views;

    ir_signal signal(signal_origin origin = ORIGIN_CAPTURE) {
        views.clear();
        for (const frame_area& a : frames) views.push_back(frame_of(a));
        return {views.data(), views.size(), origin, 0, {}, repeat_from, repeats};
    }
};

// A signal's frames and repeats, copied.
inline frames_copy copy_frames(const ir_signal& s) {
    frames_copy c;
    for (std::size_t i = 0; i < s.count; ++i) c.frames.push_back(area_of(s.frames[i]));
    c.repeat_from = s.repeat_from;
    c.repeats = s.repeats;
    return c;
}

}  // namespace vexlo::testing
