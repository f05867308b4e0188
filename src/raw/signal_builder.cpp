#include <algorithm>

#include "signal_builder.h"

namespace vexlo {

void start_signal(signal_area& s, std::uint32_t carrier_hz, bool zero_joins) {
    s.count = s.used = s.frame_start = s.read = 0;
    s.carrier_hz = carrier_hz;
    s.run_is_pulse = true;
    s.run_us = 0;
    s.zero_joins = zero_joins;
    s.refusal = {};
}

void detail::push_run(signal_area& s) {
    if (s.used - s.frame_start == max_frame_durations) {
        if (s.refusal.kind == FAULT_NONE) s.refusal = {FAULT_RAW_FRAME_TOO_LONG, 0, {max_frame_durations}};
    } else if (s.used == max_signal_durations) {
        if (s.refusal.kind == FAULT_NONE) s.refusal = {FAULT_RAW_SIGNAL_TOO_LONG, 0, {max_signal_durations}};
    } else {
        s.durations[s.used++] = s.run_us;
    }
}

// A frame's durations end with its last pulse; a space still being added up is its gap, unless
// the frame's source ended it with one of its own.
void end_signal_frame(signal_area& s, std::uint32_t gap_us) {
    if (s.run_us != 0 && s.run_is_pulse) detail::push_run(s);
    if (s.run_us != 0 && !s.run_is_pulse && gap_us == 0) gap_us = s.run_us;
    s.run_us = 0;
    s.run_is_pulse = true;
    if (s.used == s.frame_start) return;
    s.frames[s.count] = {s.durations + s.frame_start, s.used - s.frame_start, static_cast<std::uint32_t>(s.count + 1), s.carrier_hz, gap_us, 0, nullptr};
    ++s.count;
    s.frame_start = s.used;
}

void add_frame(signal_area& s, const raw_frame& frame) {
    if (frame.count > max_signal_durations - s.used) {
        if (s.refusal.kind == FAULT_NONE) s.refusal = {FAULT_RAW_SIGNAL_TOO_LONG, 0, {max_signal_durations}};
        return;
    }
    std::copy_n(frame.durations, frame.count, s.durations + s.used);
    s.frames[s.count++] = {s.durations + s.used, frame.count, frame.number, frame.carrier_hz, frame.gap_us, frame.line, nullptr};
    s.used += frame.count;
    s.frame_start = s.used;
}

signal_reading finish_signal(signal_area& s, signal_origin origin) {
    end_signal_frame(s);
    if (s.refusal.kind != FAULT_NONE) return refused_signal(s.refusal);
    if (s.count == 0) return refused_signal({FAULT_RAW_NO_DURATIONS});
    return {{s.frames, s.count, origin}, {}};
}

}  // namespace vexlo
