#pragma once

#include <span>
#include <string_view>

namespace vexlo {

// The formats of whole remotes, as -export names them.
inline constexpr std::string_view export_formats[] = {"flipper", "esphome", "arduino", "homeassistant", "lircd"};

// "vexlo -export FORMAT [v1|v2] [ENTITY]": writes a whole remote of the robots for a device on
// standard output and gives the exit status; a format that does not exist, flipper without a
// robot, a bad entity id or an operand more gets one line that says what -export takes, and 1.
[[nodiscard]] int run_export(std::span<const char* const> operands);

}  // namespace vexlo
