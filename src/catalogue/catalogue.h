#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model.h"

namespace vexlo {

// The command code of a name under a model, or nothing when the model's table has no such name.
// Under MODEL_V2 a direction family is named bare (direction 0) or with "D" and a direction
// digit from 0 to 7 before it: find_command("D3_walking", MODEL_V2) -> 0x303,
// find_command("walk_forward", MODEL_V1) -> 0x86; "D8_walking", "DX_walking", "D3stop" and the
// placeholder "-" of Sapien v1 -> nothing.
[[nodiscard]] std::optional<std::int32_t> find_command(std::string_view name, model robot);

// The Sapien v1 name of an assigned code from 0x80 to 0xff, or nothing.
[[nodiscard]] std::optional<std::string_view> v1_name_of(std::int32_t code);

// How a Sapien v2 code is named: the table name, and the direction 1 to 7 when the code is a
// family member other than the base (direction 0 means the name alone).
struct v2_code_name {
    std::string_view name;
    int direction;
};

// name_v2_code(0x303) -> {"_walking", 3}; name_v2_code(0x3aa) -> {"stop", 0}; 0x308 -> nothing.
[[nodiscard]] std::optional<v2_code_name> name_v2_code(std::int32_t code);

// The name of a code as the tool writes it, which find_command takes back to that code:
// command_name(0x303, MODEL_V2) -> "D3_walking", (0x300, MODEL_V2) -> "_walking",
// (0x86, MODEL_V1) -> "walk_forward"; a code without a command -> nothing.
struct name_text {
    char text[40];
    std::size_t size;
};
[[nodiscard]] std::optional<name_text> command_name(std::int32_t code, model robot);
[[nodiscard]] inline std::string_view text(const name_text& n) { return {n.text, n.size}; }

// The commands of a model whose names are nearest a name that names none, for a hint: the
// fewest edits first (at most two, or a quarter of the name), then names that hold it whole.
// A Sapien v2 direction is kept for the families: nearest_names("walk_foward", MODEL_V1) ->
// {"walk_forward"}; nearest_names("D3_walkng", MODEL_V2) -> {"D3_walking"}.
inline constexpr std::size_t max_suggestions = 3;
struct name_suggestions {
    name_text names[max_suggestions];
    std::size_t count;
};
[[nodiscard]] name_suggestions nearest_names(std::string_view typed, model robot);

}  // namespace vexlo
