#pragma once

#include <cstdint>
#include <string_view>

#include "compiled_text.h"
#include "model.h"

namespace vexlo {

// The durations of a code's frame in µs, pulse first, each after a separator: the lead-out
// left out, as the formats that take a list end on a pulse. With signed, spaces are negative.
template <typename Put>
constexpr void put_durations(Put& put, std::int32_t code, model robot, std::string_view separator, bool is_signed) {
    bool first = true;
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_OUT) return;
        if (!first) put(separator);
        first = false;
        if (is_signed && part == PART_SPACE) put("-");
        put_decimal(put, part_microseconds(part, word));
    });
}

// The name of a model in a file: "Sapien v1", and as part of an identifier, "sapien_v1".
[[nodiscard]] constexpr std::string_view robot_title(model robot) { return robot == MODEL_V1 ? "Sapien v1" : "Sapien v2"; }
[[nodiscard]] constexpr std::string_view robot_id(model robot) { return robot == MODEL_V1 ? "sapien_v1" : "sapien_v2"; }

}  // namespace vexlo
