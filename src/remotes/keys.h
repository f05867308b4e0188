#pragma once

#include <cstddef>
#include <string_view>

#include "catalogue/v1_commands.h"
#include "catalogue/v2_commands.h"
#include "model.h"

namespace vexlo {

// Every command of a robot as a key of a whole remote, in table order: each Sapien v1 command
// by its name, in code order; each Sapien v2 command by its name, a direction family as its
// eight members "D0_name" to "D7_name". key(prefix, name, code) is called with each, the key's
// name being prefix followed by name. These are the names vexlo writes and reads for the codes
// (a direction 0 member reads back as the bare family name).
template <typename Key>
constexpr void for_each_key(model robot, Key&& key) {
    if (robot == MODEL_V1) {
        for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
            if (v1_command_names[i][0] != '-') key(std::string_view(), std::string_view(v1_command_names[i]), v1_first_code + static_cast<int>(i));
        return;
    }
    for (std::size_t i = 0; i < std::size(v2_command_names); ++i) {
        const std::string_view name = v2_command_names[i];
        if (!name.starts_with('_')) {
            key(std::string_view(), name, v2_command_codes[i]);
            continue;
        }
        for (int direction = 0; direction <= v2_direction_mask; ++direction) {
            constexpr std::string_view prefixes = "D0D1D2D3D4D5D6D7";
            key(prefixes.substr(static_cast<std::size_t>(2 * direction), 2), name, v2_command_codes[i] + direction);
        }
    }
}

// Which robots a whole remote holds.
enum remote_robots { REMOTE_BOTH, REMOTE_V1, REMOTE_V2 };

[[nodiscard]] constexpr bool holds(remote_robots robots, model robot) {
    return robots == REMOTE_BOTH || (robots == REMOTE_V1) == (robot == MODEL_V1);
}

}  // namespace vexlo
