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

// Where the pieces of a line go: put(to, piece) for each in turn.
struct piece_sink {
    void (*put)(void* to, std::string_view piece);
    void* to;
};

// The one line that says a fault, handed piece by piece to out, without its newline: "vexlo: ",
// the place, "frame N: " for a fault of a frame, then the kind's text with its figures in.
// fault_line({FAULT_FIELD_ABOVE, 0, {65535}, .word = "167954958", .field = FIELD_SENDIR_PERIODS}) ->
//     "vexlo: sendir: the period count 167954958 is more than 65535"
void fault_line(const fault& f, const fault_place& at, piece_sink out);

// The kind's text with its figures alone, without "vexlo: " or a place: what a picture writes
// as a refused frame's title, and what the first tool's rows print among their answers.
void fault_reason(const fault& f, piece_sink out);

// The kind's stable name ("unknown_name") and its weight.
[[nodiscard]] std::string_view kind_name(fault_kind kind);
[[nodiscard]] fault_severity severity_of(fault_kind kind);

// The name of a field, and of the format it belongs to: "period count", "sendir".
[[nodiscard]] std::string_view field_name(fault_field field);
[[nodiscard]] std::string_view field_format(fault_field field);

}  // namespace vexlo
