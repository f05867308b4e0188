#include "signal_builder.h"

namespace vexlo {
namespace {

raw_frame& start_frame(signal_area& s, std::size_t n, std::uint32_t carrier_hz) {
    return start_frame(s.frames[n], static_cast<std::uint32_t>(n + 1), carrier_hz);
}

}  // namespace

void start_signal(signal_area& s, std::uint32_t carrier_hz) {
    s.count = 0;
    s.too_many_frames = false;
    s.builder = frame_builder{&start_frame(s, 0, carrier_hz)};
}

void detail::end_signal_frame(signal_area& s) {
    frame_builder& builder = s.builder;
    builder.finish();
    if (++s.count == s.frames.size()) return;
    const bool too_long = builder.too_long, too_many = builder.too_many;  // a fault of any frame refuses the signal
    builder = frame_builder{&start_frame(s, s.count, builder.frame->carrier_hz)};
    builder.too_long = too_long;
    builder.too_many = too_many;
}

signal_reading finish_signal(signal_area& s, signal_origin origin) {
    if (!s.too_many_frames && s.count < s.frames.size() && s.builder.finish()) ++s.count;
    if (s.too_many_frames) return refused_signal({FAULT_RAW_TOO_MANY_FRAMES, 0, {max_signal_frames}});
    if (s.builder.too_long) return refused_signal({FAULT_RAW_SUM_TOO_LONG, 0, {max_duration_us}});
    if (s.builder.too_many) return refused_signal({FAULT_RAW_FRAME_TOO_LONG, 0, {max_frame_durations}});
    if (s.count == 0) return refused_signal({FAULT_RAW_NO_DURATIONS});
    return {{s.frames.data(), s.count, origin}, {}};
}

}  // namespace vexlo
