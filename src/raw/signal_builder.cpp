#include "signal_builder.h"

namespace vexlo {
namespace {

using detail::signal_made;

raw_frame& start_frame(std::size_t n, std::uint32_t carrier_hz) {
    return start_frame(signal_made.frames[n], static_cast<std::uint32_t>(n + 1), carrier_hz);
}

}  // namespace

void start_signal(std::uint32_t carrier_hz) {
    signal_made.count = 0;
    signal_made.too_many_frames = false;
    signal_made.builder = frame_builder{&start_frame(0, carrier_hz)};
}

void detail::end_signal_frame() {
    frame_builder& builder = signal_made.builder;
    builder.finish();
    if (++signal_made.count == signal_made.frames.size()) return;
    const bool too_long = builder.too_long, too_many = builder.too_many;  // a fault of any frame refuses the signal
    builder = frame_builder{&start_frame(signal_made.count, builder.frame->carrier_hz)};
    builder.too_long = too_long;
    builder.too_many = too_many;
}

signal_reading finish_signal(signal_origin origin) {
    detail::signal_area& s = signal_made;
    if (!s.too_many_frames && s.count < s.frames.size() && s.builder.finish()) ++s.count;
    if (s.too_many_frames) return refused_signal({FAULT_RAW_TOO_MANY_FRAMES, 0, {max_signal_frames}});
    if (s.builder.too_long) return refused_signal({FAULT_RAW_SUM_TOO_LONG, 0, {max_duration_us}});
    if (s.builder.too_many) return refused_signal({FAULT_RAW_FRAME_TOO_LONG, 0, {max_frame_durations}});
    if (s.count == 0) return refused_signal({FAULT_RAW_NO_DURATIONS});
    return {{s.frames.data(), s.count, origin}, made({})};
}

}  // namespace vexlo
