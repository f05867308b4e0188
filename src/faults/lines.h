#pragma once

#include <cstdint>
#include <string_view>

#include "fault.h"

namespace vexlo {

// Where a fault stands, as its line names it: the line of a stream, a file's signal (its number
// and name, and whether it has more than one frame, so that the frame is named too).
struct fault_place {
    std::uint32_t line = 0;             // 0: none named
    std::uint32_t signal = 0;           // 0: none named
    std::string_view signal_name = {};
    bool one_frame = false;             // a signal of one frame names no frame
};

// Which of a kind's texts a line takes: the first tool's rows print theirs among their answers,
// as it printed them ("unrecognized", "0xffffffff"); every other run says the line on standard
// error, beginning "vexlo: ".
enum fault_voice { VOICE_APART, VOICE_LEGACY };

// The one line that says a fault: "vexlo: ", the place, "frame N: " for a fault of a frame, then
// the kind's text with its figures in. The line lives in an area that the next call reuses.
// fault_line({FAULT_SENDIR_PERIODS_HIGH, 0, {167954958, 65535}}) ->
//     "vexlo: sendir: the period count 167954958 is more than 65535"
[[nodiscard]] std::string_view fault_line(const fault& f, const fault_place& at = {}, fault_voice voice = VOICE_APART);

// The kind's text with its figures alone, without "vexlo: " or a place: what a picture writes
// as a refused frame's title.
[[nodiscard]] std::string_view fault_reason(const fault& f);

}  // namespace vexlo
