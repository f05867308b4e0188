#include <algorithm>

#include "frame.h"
#include "message.h"

namespace vexlo {
namespace {

// Lengths are compared four times over, so that 25 % of a nominal length stays whole.
constexpr std::int64_t widest_shift = 4 * std::int64_t{receiver_shift_us};
static_assert(timing_tolerance_percent == 25);

// The receiver shifts (× 4, added to pulses, taken from spaces) under which a duration lies
// within 25 % of a nominal length: |d ∓ shift − n| ≤ n / 4.
struct shifts {
    std::int64_t low, high;
};
shifts shifts_for(std::uint32_t duration, std::uint32_t nominal, bool pulse) {
    const std::int64_t d = 4 * std::int64_t{duration}, n = nominal;
    return pulse ? shifts{d - 5 * n, d - 3 * n} : shifts{3 * n - d, 5 * n - d};
}
bool fits(shifts s) { return std::max(s.low, -widest_shift) <= std::min(s.high, widest_shift); }

frame_reading refused(message& line) { return {std::nullopt, text_of(line), reason_of(line), no_duration, no_duration, {0, 0}}; }

}  // namespace

frame_reading read_robot_frame(const raw_frame& frame) {
    static message line;
    if (auto fault = raw_fault_line(frame)) return {std::nullopt, *fault, {}, no_duration, no_duration, {0, 0}};

    const std::size_t bits = frame.count / 2;
    if (frame.count % 2 == 0 || (bits != std::size_t(code_bits(MODEL_V1)) && bits != std::size_t(code_bits(MODEL_V2)))) {
        start_frame_message(line, frame.number) << std::uint64_t{bits} << (bits == 1 ? " bit" : " bits")
                                                << ", where the robots send 8 or 12";
        return refused(line);
    }

    // The shift common to all durations so far, and the two durations that bound it.
    shifts common{-widest_shift, widest_shift};
    std::size_t low_at = 0, high_at = 0;
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < frame.count; ++i) {
        const std::uint32_t d = frame.durations[i];
        const bool pulse = i % 2 == 0;
        std::uint32_t nominal = i == 0 ? sapien_signal_us.lead_in : sapien_signal_us.bit_pulse;
        if (!pulse) {
            const bool one = fits(shifts_for(d, sapien_signal_us.one_space, false));
            nominal = one ? sapien_signal_us.one_space : sapien_signal_us.zero_space;
            code = code << 1 | (one ? 1u : 0u);
        }
        const shifts s = shifts_for(d, nominal, pulse);
        if (!fits(s)) {
            start_frame_message(line, frame.number);
            if (!pulse)
                line << "a space of " << d << " \u00b5s is neither a 0 nor a 1";
            else if (i == 0)
                line << "a lead-in pulse of " << d << " \u00b5s is no " << sapien_signal_us.lead_in << " \u00b5s lead-in";
            else
                line << "a pulse of " << d << " \u00b5s is no " << sapien_signal_us.bit_pulse << " \u00b5s bit pulse";
            frame_reading r = refused(line);
            r.fault_at = i;
            r.missed[0] = pulse ? nominal : sapien_signal_us.zero_space;
            r.missed[1] = pulse ? 0 : sapien_signal_us.one_space;
            return r;
        }
        if (s.low > common.low) {
            common.low = s.low;
            low_at = i;
        }
        if (s.high < common.high) {
            common.high = s.high;
            high_at = i;
        }
        if (common.low > common.high) {
            const std::size_t first = std::min(low_at, high_at), second = std::max(low_at, high_at);
            start_frame_message(line, frame.number)
                << (first % 2 == 0 ? "a pulse of " : "a space of ") << frame.durations[first] << " \u00b5s and "
                << (second % 2 == 0 ? "a pulse of " : "a space of ") << frame.durations[second]
                << " \u00b5s do not fit one receiver's timing";
            frame_reading r = refused(line);
            r.fault_at = first;
            r.fault_also = second;
            return r;
        }
    }
    return {robot_command{static_cast<std::int32_t>(code), bits == std::size_t(code_bits(MODEL_V1)) ? MODEL_V1 : MODEL_V2}, {}, {}, no_duration, no_duration, {0, 0}};
}

}  // namespace vexlo
