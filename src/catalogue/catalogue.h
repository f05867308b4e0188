#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model.h"

namespace vexlo {

// The command code of a name under a model, or nothing when the model's table has no such name.
// Under MODEL_V2 a leading "D" takes the next character as a direction offset (character − '0'):
// find_command("D3_walking", MODEL_V2) -> 0x303, find_command("walk_forward", MODEL_V1) -> 0x86.
[[nodiscard]] std::optional<std::int32_t> find_command(std::string_view name, model robot);

// find_command, printing "vexlo: unrecognized command: <name>\n" and giving 0 for an unknown name.
[[nodiscard]] std::int32_t lookup_command(std::string_view name, model robot);

// The Sapien v1 name of a code from 0x80 to 0xff ("-" for an unassigned one), or nothing.
[[nodiscard]] std::optional<std::string_view> v1_name_of(std::int32_t code);

// How a Sapien v2 code is named: the table name, and the direction 1 to 7 when the code is a
// family member other than the base (direction 0 means the name alone).
struct v2_code_name {
    std::string_view name;
    int direction;
};

// name_v2_code(0x303) -> {"_walking", 3}; name_v2_code(0x3aa) -> {"stop", 0}; 0x308 -> nothing.
[[nodiscard]] std::optional<v2_code_name> name_v2_code(std::int32_t code);

// Prints the one line that names a Sapien v2 code: "stop\n", "D3_walking\n" or "not recognized\n".
void describe_v2_code(std::int32_t code);

}  // namespace vexlo
