#include <array>

#include "message.h"
#include "signal_builder.h"

namespace vexlo {
namespace {

std::array<raw_frame, max_signal_frames> frames;
std::size_t count;  // frames ended, and the one being made
bool too_many_frames;
frame_builder builder{&frames[0]};
message refusal;

raw_frame& start_frame(std::size_t n, std::uint32_t carrier_hz) {
    raw_frame& f = frames[n];
    f.count = 0;
    f.number = static_cast<std::uint32_t>(n + 1);
    f.carrier_hz = carrier_hz;
    f.gap_us = 0;
    f.fault = raw_fault{};
    return f;
}

bool builder_failed() { return builder.too_long || builder.too_many; }

}  // namespace

void start_signal(std::uint32_t carrier_hz) {
    count = 0;
    too_many_frames = false;
    builder = frame_builder{&start_frame(0, carrier_hz)};
}

void add_to_signal(bool pulse, std::uint32_t us) {
    if (too_many_frames || builder_failed()) return;
    builder.add(pulse, us);
    if (pulse || builder.run_us < frame_gap_us || builder.frame->count == 0) return;
    builder.finish();
    if (++count == frames.size()) {
        too_many_frames = true;
        return;
    }
    const bool too_long = builder.too_long;
    builder = frame_builder{&start_frame(count, builder.frame->carrier_hz)};
    builder.too_long = too_long;
}

signal_reading finish_signal(signal_origin origin) {
    if (!too_many_frames && builder.finish()) ++count;
    if (too_many_frames)
        return {{}, failure(text_of(start_message(refusal) << "more than " << std::uint64_t{max_signal_frames} << " frames in one code"))};
    if (builder.too_long)
        return {{}, failure(text_of(start_message(refusal) << "durations that add up to more than " << max_duration_us << " \u00b5s"))};
    if (builder.too_many)
        return {{}, failure(text_of(start_message(refusal) << "a frame of more than " << max_frame_durations << " durations"))};
    if (count == 0) return {{}, failure("vexlo: no durations in the text")};
    return {{frames.data(), count, origin}, made({})};
}

}  // namespace vexlo
