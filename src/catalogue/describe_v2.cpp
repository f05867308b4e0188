#include <cstdio>

#include "catalogue.h"
#include "v2_commands.h"

namespace vexlo {

// Each entry is tried exactly before it is tried as a family, so a family's base code is named
// by the bare family name and a direction form always carries a digit from 1 to 7.
std::optional<v2_code_name> name_v2_code(std::int32_t code) {
    for (std::size_t i = 0; i < std::size(v2_command_names); ++i) {
        const std::string_view name = v2_command_names[i];
        if (code == v2_command_codes[i]) return v2_code_name{name, 0};
        if (name.starts_with('_') && (code & ~v2_direction_mask) == v2_command_codes[i])
            return v2_code_name{name, code & v2_direction_mask};
    }
    return std::nullopt;
}

void describe_v2_code(std::int32_t code) {
    auto named = name_v2_code(code);
    if (!named)
        std::fputs("not recognized\n", stdout);
    else if (named->direction == 0)
        std::printf("%s\n", named->name.data());
    else
        std::printf("D%i%s\n", named->direction, named->name.data());
}

}  // namespace vexlo
