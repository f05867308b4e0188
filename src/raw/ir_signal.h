#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "faults/fault.h"
#include "frame.h"
#include "model.h"

namespace vexlo {

// A signal: the frames of one text, capture or code, in time order. Each frame holds its
// durations (a pulse first and last), the space that followed it (gap_us, 0 for none) and its
// carrier (0 for none stated, which every writer takes as the robots' 39105 Hz).
enum signal_origin {
    ORIGIN_CODE,  // the frame of a command code, made by the walker: the ideal one
    ORIGIN_TEXT,  // read from an IR code text
    ORIGIN_CAPTURE,  // read from captured durations
};
inline constexpr std::size_t max_signal_frames = 8;  // a Pronto text has two, a device's code a few repeats
struct ir_signal {
    const raw_frame* frames;  // at most max_signal_frames
    std::size_t count;
    signal_origin origin;
    std::uint32_t signal_number = 0;  // of a file's signals: its answers say "signal 2 (Power)" for "frame N"
    std::string_view signal_name = {};
};

// The space a writer puts after a frame that another follows in the same code: the frame's gap,
// lengthened to frame_gap_us where it is shorter so that every reader ends the frame there again,
// or the robots' lead-out where the frame states none. space_after(frame with gap 4000) -> 10000
[[nodiscard]] constexpr std::uint32_t space_after(const raw_frame& frame) {
    return frame.gap_us == 0 ? lead_out_us : frame.gap_us < frame_gap_us ? frame_gap_us : frame.gap_us;
}

// The frame of a command code (above 0), from its low 8 or 12 bits, made in area: the walker's
// durations, the lead-out as its gap.
[[nodiscard]] ir_signal code_signal(raw_frame& area, std::int32_t code, model robot);

// Whether a fault says something went wrong: FAULT_NONE says all went well.
[[nodiscard]] constexpr bool failed(const fault& f) { return f.kind != FAULT_NONE; }

// A reader of a signal text gives the signal, or the fault that says why there is none.
struct signal_reading {
    ir_signal value;
    fault why;  // FAULT_NONE where value is the signal
};

// The reading of a text that gives no signal, for the fault that says why.
[[nodiscard]] constexpr signal_reading refused_signal(const fault& why) { return {{nullptr, 0, ORIGIN_TEXT}, why}; }

}  // namespace vexlo
