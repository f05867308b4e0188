#pragma once

#include <span>
#include <string_view>

namespace vexlo {

// The formats of whole remotes, as -export names them.
inline constexpr std::string_view export_formats[] = {"flipper", "esphome", "arduino", "homeassistant", "lircd", "zigbee2mqtt", "tasmota"};

// "vexlo -export FORMAT [v1|v2] [ENTITY|DEVICE|TOPIC]": writes a whole remote of the robots for
// a device on standard output and gives the exit status; a format that does not exist, flipper
// without a robot, a bad entity id, device name or topic, or an operand more gets one line that
// says what is wrong, and 1.
[[nodiscard]] int run_export(std::span<const char* const> operands);

}  // namespace vexlo
