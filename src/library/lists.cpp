#include <vexlo/vexlo.h>

#include "catalogue/catalogue.h"
#include "catalogue/v1_commands.h"
#include "catalogue/v2_commands.h"
#include "cli/export.h"
#include "cli/types.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {

std::vector<type_entry> list_types() {
    std::vector<type_entry> list;
    for (const type_row& row : types)
        list.push_back({row.option, row.usage, row.role != TARGET_ONLY, row.role != SOURCE_ONLY, static_cast<int>(row.robot), is_legacy(row)});
    return list;
}

bool converts(std::string_view from, std::string_view to) {
    const type_row* a = find_type(from);
    const type_row* b = find_type(to);
    return a != nullptr && b != nullptr && converts(*a, *b);
}

std::string_view type_of_text(std::string_view text, std::string_view target) {
    const type_row* to = find_type(target);
    const told_form told = type_of_form(text, to ? to->robot : MODEL_NONE);
    return told.type && !told.also ? std::string_view(told.type->option) : std::string_view();
}

// Sapien v2's families stand in its table once, by the name after the direction ("_walking").
std::vector<command_entry> list_commands(int robot) {
    std::vector<command_entry> list;
    if (robot == MODEL_V1) {
        for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
            if (v1_command_names[i][0] != '-') list.push_back({v1_command_names[i], v1_first_code + static_cast<std::int32_t>(i)});
    } else if (robot == MODEL_V2) {
        for (std::string_view name : v2_command_names) {
            if (!name.starts_with('_')) {
                list.push_back({std::string(name), find_command(name, MODEL_V2).value_or(0)});
                continue;
            }
            for (char direction = '0'; direction <= '7'; ++direction) {
                std::string member = std::string("D") + direction + std::string(name);
                const std::int32_t code = find_command(member, MODEL_V2).value_or(0);
                list.push_back({std::move(member), code});
            }
        }
    }
    return list;
}

std::vector<export_entry> list_exports() {
    std::vector<export_entry> list;
    for (const export_row& row : exports) list.push_back({row.name, row.field, row.field_default, row.one_robot, row.extension, row.package});
    return list;
}

std::string_view version() { return VEXLO_VERSION; }

}  // namespace vexlo
