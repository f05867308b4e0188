#pragma once

#include <string_view>

#include "model.h"

namespace vexlo {

// The name of a model in a file: "Sapien v1", and as part of an identifier, "sapien_v1".
[[nodiscard]] constexpr std::string_view robot_title(model robot) { return robot == MODEL_V1 ? "Sapien v1" : "Sapien v2"; }
[[nodiscard]] constexpr std::string_view robot_id(model robot) { return robot == MODEL_V1 ? "sapien_v1" : "sapien_v2"; }

}  // namespace vexlo
