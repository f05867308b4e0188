#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "faults/fault.h"
#include "model.h"

namespace vexlo {

// A frame of durations, as the reader of durations (reader.h) and the readers of codes make it,
// and the decoder that reads it as the robots' receivers do.

inline constexpr std::size_t max_frame_durations = 1000;
inline constexpr std::size_t raw_word_kept = 32;  // characters of an offending word kept for its report

// Each structure here and in reader.h sets its counts and flags and leaves its arrays as they
// are: only the part that a count covers is ever read, so that a run of one short line does not
// pay for clearing the whole area of a frame.

// The first fault of a frame's text: its kind, the word at fault (its first raw_word_kept
// characters, kept in the frame, as the text it stood in is gone when the frame is said), and
// the figure its line names.
struct raw_fault {
    fault_kind kind = FAULT_NONE;
    char word[raw_word_kept];     // the word at fault, its first raw_word_kept characters
    std::size_t word_length = 0;  // its whole length
    std::uint32_t line = 0;       // the line it stands on, 1 for the first
    std::uint32_t limit = 0;      // the bound it went beyond, where it names one
};

// One frame: durations[0] a pulse, then space and pulse in turn, so count is odd unless a fault
// left the frame without a pulse. Its durations live in the area of whoever made it (a signal's
// area, the reader's frame, a code's frame), as its fault does. A frame is made whole, by an
// initializer of its fields (those it leaves out are 0): it has no default values, so that a
// signal's area of frames costs nothing until its frames are made.
struct raw_frame {
    const std::uint32_t* durations;
    std::size_t count;
    std::uint32_t number;      // 1 for the first frame of the text
    std::uint32_t carrier_hz;  // of the carrier its source states; 0 for none
    std::uint32_t gap_us;      // the space that ended the frame; 0 when something else did
    std::uint32_t line;        // the line of the text its first duration stands on; 0 where no lines are counted
    const raw_fault* fault;    // the first fault inside the frame's text; nullptr for none
};

// A frame with an area of its own: the frame the reader of durations reads, and a code's frame.
struct frame_area {
    std::uint32_t durations[max_frame_durations];
    std::size_t count = 0;
    std::uint32_t number = 0;
    std::uint32_t carrier_hz = 0;
    std::uint32_t gap_us = 0;
    std::uint32_t line = 0;
    raw_fault fault;
};
[[nodiscard]] inline raw_frame frame_of(const frame_area& a) {
    return {a.durations, a.count, a.number, a.carrier_hz, a.gap_us, a.line, a.fault.kind == FAULT_NONE ? nullptr : &a.fault};
}

// The fault of a frame's text, or nothing when the text was sound. Its word lives in the frame's fault.
// text_fault(frame) -> {FAULT_RAW_NOT_A_DURATION, 1, ..., "hello"}: "vexlo: frame 1: \"hello\" is no duration"
// A line too long for the line assembler is said by its own line: "vexlo: line 4: longer than
// 65536 characters".
[[nodiscard]] std::optional<fault> text_fault(const raw_frame& frame);

struct robot_command {
    std::int32_t code;
    model robot;  // MODEL_V1 for an 8-bit frame, MODEL_V2 for a 12-bit one
};

inline constexpr std::size_t no_duration = static_cast<std::size_t>(-1);

// A frame read as the robots' receivers read it: the command it carries, or the fault that
// refuses it, of the frame's number ("vexlo: frame 3: a space of 1800 µs is neither a 0 nor a 1").
// A fault of the frame's text quotes the word the frame keeps: the reading lives no longer than
// the frame.
struct frame_reading {
    std::optional<robot_command> command;
    fault why;  // FAULT_NONE where there is a command
    // The durations at fault (no_duration for none: a fault of the text or of the bit count),
    // and the nominal lengths the first of them missed (0 for none).
    std::size_t fault_at = no_duration;
    std::size_t fault_also = no_duration;
    std::uint32_t missed[2] = {0, 0};
};
[[nodiscard]] frame_reading read_robot_frame(const raw_frame& frame);

}  // namespace vexlo
