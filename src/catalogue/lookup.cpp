#include "catalogue.h"
#include "table_entry.h"
#include "v1_commands.h"
#include "v2_commands.h"

namespace vexlo {
namespace {

bool is_placeholder(const char (&entry)[v1_name_size]) { return entry_is(entry, "-"); }

std::optional<std::int32_t> find_v1(std::string_view name) {
    for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
        if (entry_is(v1_command_names[i], name) && !is_placeholder(v1_command_names[i]))
            return v1_first_code + static_cast<std::int32_t>(i);
    return std::nullopt;
}

// "D" and a digit from 0 to 7 name a member of the family whose name follows; any other
// character after the "D", or a name that is no family, names nothing.
std::optional<std::int32_t> find_v2(std::string_view name) {
    std::int32_t direction = 0;
    if (name.starts_with('D')) {
        if (name.size() < 3 || name[1] < '0' || name[1] > '0' + v2_direction_mask || name[2] != '_') return std::nullopt;
        direction = name[1] - '0';
        name.remove_prefix(2);
    }
    for (std::size_t i = 0; i < std::size(v2_command_names); ++i)
        if (entry_is(v2_command_names[i], name)) return v2_command_codes[i] + direction;
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> find_command(std::string_view name, model robot) {
    return robot == MODEL_V1 ? find_v1(name) : find_v2(name);
}

std::optional<std::string_view> v1_name_of(std::int32_t code) {
    if (code < v1_first_code || code > v1_last_code) return std::nullopt;
    const auto& entry = v1_command_names[code - v1_first_code];
    if (is_placeholder(entry)) return std::nullopt;
    return entry;
}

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

std::optional<name_text> command_name(std::int32_t code, model robot) {
    name_text n{};
    auto put = [&n](std::string_view piece) {
        for (char c : piece) n.text[n.size++] = c;
    };
    if (robot == MODEL_V1) {
        const auto name = v1_name_of(code);
        if (!name) return std::nullopt;
        put(*name);
        return n;
    }
    const auto named = name_v2_code(code);
    if (!named) return std::nullopt;
    if (named->direction != 0) {
        const char prefix[] = {'D', static_cast<char>('0' + named->direction)};
        put(std::string_view(prefix, 2));
    }
    put(named->name);
    return n;
}

}  // namespace vexlo
