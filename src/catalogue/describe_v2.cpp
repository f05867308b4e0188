#include "catalogue.h"
#include "output.h"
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
    if (!named) {
        print_line({"not recognized"});
    } else if (named->direction == 0) {
        print_line({named->name});
    } else {
        const char digit = static_cast<char>('0' + named->direction);
        print_line({"D", std::string_view(&digit, 1), named->name});
    }
}

}  // namespace vexlo
