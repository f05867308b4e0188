#include <algorithm>

#include "frame.h"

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

frame_reading refused(const fault& why) { return {std::nullopt, why, no_duration, no_duration, {0, 0}}; }

// The duration at i of a frame missed the nominal lengths it could have had.
frame_reading refused_at(const raw_frame& frame, std::size_t i, std::uint32_t nominal) {
    const bool pulse = i % 2 == 0;
    const std::uint32_t d = frame.durations[i];
    frame_reading r = refused(!pulse    ? fault{FAULT_RAW_SPACE_NO_BIT, frame.number, {d}}
                              : i == 0 ? fault{FAULT_RAW_LEAD_IN, frame.number, {d, sapien_signal_us.lead_in}}
                                       : fault{FAULT_RAW_BIT_PULSE, frame.number, {d, sapien_signal_us.bit_pulse}});
    r.fault_at = i;
    r.missed[0] = pulse ? nominal : sapien_signal_us.zero_space;
    r.missed[1] = pulse ? 0 : sapien_signal_us.one_space;
    return r;
}

// Two durations that bound the shift common to all, which no one shift fits.
frame_reading refused_together(const raw_frame& frame, std::size_t first, std::size_t second) {
    frame_reading r = refused({FAULT_RAW_TIMING_MISFIT, frame.number, {frame.durations[first], frame.durations[second], second % 2 == 0},
                               first % 2 == 0});
    r.fault_at = first;
    r.fault_also = second;
    return r;
}

}  // namespace

std::optional<fault> text_fault(const raw_frame& frame) {
    if (frame.fault == nullptr || frame.fault->kind == FAULT_NONE) return std::nullopt;
    const raw_fault& f = *frame.fault;
    const std::string_view word(f.word, std::min(f.word_length, raw_word_kept));
    if (f.kind == FAULT_RAW_LINE_TOO_LONG) return fault{f.kind, 0, {f.line, f.limit}};
    return fault{f.kind, frame.number, {f.limit}, false, word, f.word_length};
}

frame_reading read_robot_frame(const raw_frame& frame) {
    if (const auto why = text_fault(frame)) return refused(*why);

    const std::size_t bits = frame.count / 2;
    if (frame.count % 2 == 0 || (bits != std::size_t(code_bits(MODEL_V1)) && bits != std::size_t(code_bits(MODEL_V2))))
        return refused({FAULT_RAW_BIT_COUNT, frame.number, {bits}});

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
        if (!fits(s)) return refused_at(frame, i, nominal);
        if (s.low > common.low) {
            common.low = s.low;
            low_at = i;
        }
        if (s.high < common.high) {
            common.high = s.high;
            high_at = i;
        }
        if (common.low > common.high) return refused_together(frame, std::min(low_at, high_at), std::max(low_at, high_at));
    }
    return {robot_command{static_cast<std::int32_t>(code), bits == std::size_t(code_bits(MODEL_V1)) ? MODEL_V1 : MODEL_V2}, {}, no_duration, no_duration, {0, 0}};
}

}  // namespace vexlo
