#pragma once

#include <algorithm>
#include <cmath>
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

// How a format holds durations: in units of unit_us (1 for whole microseconds, which it holds
// exactly), and the space between two frames up to longest_space_us, a longer one written as the
// longest (0 where the format keeps no space between frames: a UIRT text's packets).
struct format_rounding {
    long double unit_us = 1;
    long double longest_space_us = max_duration_us;
};

// The frames a signal sends: every frame, then the part repeated again as many times as it
// repeats; frame_sent(s, n) is the nth of them.
inline std::uint64_t frames_sent(const ir_signal& s) {
    return s.count + std::uint64_t{s.repeats} * (s.count - std::min(s.repeat_from, s.count));
}
inline const raw_frame& frame_sent(const ir_signal& s, std::uint64_t n) {
    return s.frames[n < s.count ? n : s.repeat_from + (n - s.count) % (s.count - s.repeat_from)];
}

// Whether a duration read back is the one written within the format's unit: the nearest number
// of units, at least one; a space near the 10 ms that ends a frame, and a space between frames,
// may be a unit further, so that it reads back on its own side of 10 ms.
inline bool within_rounding(long double sent, long double back, const format_rounding& r, bool by_the_gap) {
    const long double expected = std::max(sent, r.unit_us);
    const long double within = r.unit_us == 1 ? 0 : by_the_gap ? r.unit_us + 1 : r.unit_us / 2 + 1;
    return std::fabs(back - expected) <= within;
}

// What differs between the frames a signal sends and those of the signal read back, "" for
// nothing: as many frames, each of as many durations, each duration and each space between two
// frames the same within the format's rounding. The space after the last frame, and that between
// the copies a count holds (a Broadlink repeat byte, an IRsend index), are the device's own.
inline std::string frames_differ(const ir_signal& sent, const ir_signal& back, const format_rounding& r) {
    const std::uint64_t frames = frames_sent(sent);
    if (frames_sent(back) != frames) return std::to_string(frames_sent(back)) + " frames sent, not " + std::to_string(frames);
    const bool alike = sent.count == back.count && sent.repeat_from == back.repeat_from && sent.repeats == back.repeats;
    for (std::uint64_t n = 0; n < (alike ? sent.count : frames); ++n) {
        const raw_frame &a = frame_sent(sent, n), &b = frame_sent(back, n);
        const std::string at = "frame " + std::to_string(n + 1) + " sent: ";
        if (a.count != b.count) return at + std::to_string(b.count) + " durations, not " + std::to_string(a.count);
        for (std::size_t i = 0; i < a.count; ++i) {
            const bool by_the_gap = i % 2 == 1 && a.durations[i] + 2 * r.unit_us >= frame_gap_us;
            if (!within_rounding(a.durations[i], b.durations[i], r, by_the_gap))
                return at + "duration " + std::to_string(i + 1) + " " + std::to_string(b.durations[i]) + ", not " + std::to_string(a.durations[i]);
        }
        if (n + 1 == frames || r.longest_space_us == 0 || (alike && n + 1 == sent.count)) continue;
        const long double space = std::min<long double>(space_after(a), r.longest_space_us);
        if (!within_rounding(space, space_after(b), r, true))
            return at + "the space after it " + std::to_string(space_after(b)) + ", not " + std::to_string(space_after(a));
    }
    return "";
}

}  // namespace vexlo::testing
