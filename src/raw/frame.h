#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model.h"
#include "reader.h"

namespace vexlo {

struct robot_command {
    std::int32_t code;
    model robot;  // MODEL_V1 for an 8-bit frame, MODEL_V2 for a 12-bit one
};

// A frame read as the robots' receivers read it: the command it carries, or the line that
// refuses it ("vexlo: frame 3: a space of 1800 µs is neither a 0 nor a 1").
inline constexpr std::size_t no_duration = static_cast<std::size_t>(-1);

struct frame_reading {
    std::optional<robot_command> command;
    std::string_view refusal;  // lives in an area that the next call reuses
    std::string_view reason;   // the refusal after its "vexlo: frame N: "
    // The durations at fault (no_duration for none: a fault of the text or of the bit count),
    // and the nominal lengths the first of them missed (0 for none).
    std::size_t fault_at = no_duration;
    std::size_t fault_also = no_duration;
    std::uint32_t missed[2] = {0, 0};
};
[[nodiscard]] frame_reading read_robot_frame(const raw_frame& frame);

}  // namespace vexlo
