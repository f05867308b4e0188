#include "catalogue.h"
#include "output.h"
#include "table_entry.h"
#include "v1_commands.h"
#include "v2_commands.h"

namespace vexlo {
namespace {

std::optional<std::int32_t> find_v1(std::string_view name) {
    for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
        if (entry_is(v1_command_names[i], name)) return v1_first_code + static_cast<std::int32_t>(i);
    return std::nullopt;
}

// The direction prefix is not validated: "DX_walking" is 'X' − '0' = 40 codes above 0x300, and
// a byte above 0x7f counts as negative, as a signed char does.
std::optional<std::int32_t> find_v2(std::string_view name) {
    std::int32_t offset = 0;
    if (!name.empty() && name[0] == 'D') {
        if (name.size() == 1) return std::nullopt;
        offset = static_cast<signed char>(name[1]) - '0';
        name.remove_prefix(2);
    }
    for (std::size_t i = 0; i < std::size(v2_command_names); ++i)
        if (entry_is(v2_command_names[i], name)) return v2_command_codes[i] + offset;
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> find_command(std::string_view name, model robot) {
    return robot == MODEL_V1 ? find_v1(name) : find_v2(name);
}

std::int32_t lookup_command(std::string_view name, model robot) {
    if (auto code = find_command(name, robot)) return *code;
    print_line({"vexlo: unrecognized command: ", name});
    return 0;
}

std::optional<std::string_view> v1_name_of(std::int32_t code) {
    if (code < v1_first_code || code > v1_last_code) return std::nullopt;
    return v1_command_names[code - v1_first_code];
}

}  // namespace vexlo
