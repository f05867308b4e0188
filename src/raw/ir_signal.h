#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "faults/fault.h"
#include "frame.h"
#include "model.h"

namespace vexlo {

// A signal: what its source gives as one code (one text, one device's code, one capture, one
// command), its frames in time order. Each frame holds its durations (a pulse first and last),
// the space that followed it (gap_us, 0 for none) and its carrier (0 for none stated). The frames
// from repeat_from on are sent repeats more times after the whole: a Broadlink packet's repeat
// byte, a sendir command's repeat count, a Tasmota IRsend's repeat index.
enum signal_origin {
    ORIGIN_CODE,  // the frame of a command code, made by the walker: the ideal one
    ORIGIN_TEXT,  // read from an IR code text
    ORIGIN_CAPTURE,  // read from captured durations
};
// The durations a signal holds at most, in frames of max_frame_durations at most.
inline constexpr std::size_t max_signal_durations = 16384;
struct ir_signal {
    const raw_frame* frames;
    std::size_t count;
    signal_origin origin;
    std::uint32_t signal_number = 0;  // of a file's signals: its answers say "signal 2 (Power)" for "frame N"
    std::string_view signal_name = {};
    std::size_t repeat_from = 0;      // the first frame of the part repeated
    std::uint32_t repeats = 0;        // how many more times that part is sent
};

// The space a writer puts after a frame that another follows in the same code: the frame's gap,
// lengthened to frame_gap_us where it is shorter so that every reader ends the frame there again,
// or the robots' lead-out where the frame states none. space_after(frame with gap 4000) -> 10000
[[nodiscard]] constexpr std::uint32_t space_after(const raw_frame& frame) {
    return frame.gap_us == 0 ? lead_out_us : frame.gap_us < frame_gap_us ? frame_gap_us : frame.gap_us;
}

// Whether a writer holds a signal's repeats in a count of its format: the whole signal's (a
// Broadlink packet's repeat byte, Tasmota's repeat index), a part's from a place (sendir's
// repeat count and offset), or none, so that it writes them out.
enum repeats_held { HOLDS_NO_COUNT, HOLDS_WHOLE_COUNT, HOLDS_PART_COUNT };

// Whether the repeats of a signal stand in the format's count, or are written out.
[[nodiscard]] constexpr bool counts_repeats(const ir_signal& s, repeats_held held) {
    return s.repeats != 0 && (held == HOLDS_PART_COUNT || (held == HOLDS_WHOLE_COUNT && s.repeat_from == 0));
}

// Where a duration stands in what a writer writes: inside a frame, or the space after a frame
// that another follows (space_after), which must read back as a frame's end.
enum duration_place { IN_FRAME, BETWEEN_FRAMES };

// Hands put(us, pulse, place, frame, i) every duration of a signal as a writer writes it, pulse
// first: the frames one after another with the space after each between them, and, unless the
// format's count holds them, the repeated part again as many times as it repeats. i is the
// duration's place in its frame (frame.count for the space after it).
template <typename Put>
constexpr void for_each_duration(const ir_signal& s, repeats_held held, Put&& put) {
    const std::uint32_t sends = counts_repeats(s, held) ? 0 : s.repeats;
    const std::size_t last = sends == 0 ? s.count : s.count + std::size_t{sends} * (s.count - s.repeat_from);
    for (std::size_t n = 0; n < last; ++n) {
        const raw_frame& frame = s.frames[n < s.count ? n : s.repeat_from + (n - s.count) % (s.count - s.repeat_from)];
        for (std::size_t i = 0; i < frame.count; ++i) put(frame.durations[i], i % 2 == 0, IN_FRAME, frame, i);
        if (n + 1 < last) put(space_after(frame), false, BETWEEN_FRAMES, frame, frame.count);
    }
}

// The units a format holds a space in, so that it reads back on the same side of frame_gap_us as
// it stands: a frame's end at frame_gap_us or more, a space inside a frame below it. units(us)
// gives the nearest, micro(units) the microseconds they read back as.
template <typename Units, typename Micro>
constexpr std::uint64_t space_units(std::uint32_t us, duration_place place, Units units, Micro micro) {
    std::uint64_t n = units(us);
    if (place == BETWEEN_FRAMES)
        while (micro(n) < frame_gap_us) ++n;
    else
        while (n > 1 && micro(n) >= frame_gap_us) --n;
    return n;
}

// The frame of a command code (above 0), from its low 8 or 12 bits, made in area: the walker's
// durations, the lead-out as its gap.
struct code_area {
    std::uint32_t durations[frame_durations(MODEL_V2)];
    raw_frame frame;
};
[[nodiscard]] ir_signal code_signal(code_area& area, std::int32_t code, model robot);

// Whether a fault says something went wrong: FAULT_NONE says all went well.
[[nodiscard]] constexpr bool failed(const fault& f) { return f.kind != FAULT_NONE; }

// A reader of a signal text gives the signal, or the fault that says why there is none.
struct signal_reading {
    ir_signal value;
    fault why;          // FAULT_NONE where value is the signal
    bool more = false;  // the text holds another code after this one, which the reader's next gives
};

// The reading of a text that gives no signal, for the fault that says why.
[[nodiscard]] constexpr signal_reading refused_signal(const fault& why) { return {{nullptr, 0, ORIGIN_TEXT}, why, false}; }

}  // namespace vexlo
