#include <array>
#include <string_view>

#include "characters.h"
#include "export.h"
#include "run/context.h"
#include "run/say.h"

namespace vexlo {

namespace {

constexpr int status_ok = 0;
constexpr int status_refused = 1;

const export_row* find_export(std::string_view name) {
    for (const export_row& row : exports)
        if (std::string_view(row.name) == name) return &row;
    return nullptr;
}

// "flipper (with v1 or v2), esphome, ..., homeassistant (and an entity id), ...", from the rows,
// as -export's refusal lists the formats.
constexpr auto export_list = [] {
    std::array<char, std::size(exports) * (sizeof export_row::name + sizeof export_row::field + 20)> text{};
    std::size_t size = 0;
    auto put = [&](std::string_view piece) {
        for (char c : piece) text[size++] = c;
    };
    for (const export_row& row : exports) {
        if (&row != exports) put(", ");
        put(row.name);
        if (row.one_robot) put(" (with v1 or v2)");
        const std::string_view field = row.field;
        if (!field.empty()) {
            put(field.front() == 'e' ? " (and an " : " (and a ");
            put(field);
            put(")");
        }
    }
    return std::pair{text, size};
}();
constexpr std::string_view formats(export_list.first.data(), export_list.second);

int refuse_export(run_context& run) {
    say(run, {.kind = FAULT_EXPORT_USAGE, .word = formats});
    return status_refused;
}

bool is_slug_part(std::string_view part) {
    if (part.empty() || part.front() == '_' || part.back() == '_' || part.find("__") != std::string_view::npos) return false;
    for (char c : part)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// An entity id as Home Assistant takes one, of a remote: "remote." and lower-case letters,
// digits and single underscores inside them.
bool is_remote_entity(std::string_view entity) { return entity.starts_with("remote.") && is_slug_part(entity.substr(7)); }

}  // namespace

// A device's name must stand in its MQTT topic and the scripts' quoted text: not empty, UTF-8,
// no MQTT wildcard ("#", "+"), nothing that would end the quoted text (a quote, a backslash, a
// control character). Spaces are fine: Zigbee2MQTT's friendly names may hold them.
fault field_fault(export_check check, std::string_view name) {
    if (check == CHECK_ENTITY) return is_remote_entity(name) ? fault{} : fault{.kind = FAULT_EXPORT_NO_ENTITY, .word = name};
    if (check == CHECK_NONE) return {};
    const fault_field field = check == CHECK_TOPIC ? FIELD_EXPORT_TOPIC : FIELD_EXPORT_DEVICE;
    if (name.empty()) return {.kind = FAULT_FIELD_EMPTY, .word = name, .field = field};
    for (char c : name) {
        if (c == '#' || c == '+') return {.kind = FAULT_FIELD_WILDCARD, .word = name, .field = field};
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {.kind = FAULT_FIELD_QUOTE, .word = name, .field = field};
    }
    if (const std::size_t at = first_not_utf8(name); at != name.size()) return {.kind = FAULT_FIELD_NOT_UTF8, .figures = {at + 1}, .field = field};
    return {};
}

int run_export(run_context& run, std::span<const char* const> operands) {
    if (operands.empty()) return refuse_export(run);
    const export_row* format = find_export(operands[0]);
    operands = operands.subspan(1);
    remote_robots robots = REMOTE_BOTH;
    if (!operands.empty() && (std::string_view(operands[0]) == "v1" || std::string_view(operands[0]) == "v2")) {
        robots = std::string_view(operands[0]) == "v1" ? REMOTE_V1 : REMOTE_V2;
        operands = operands.subspan(1);
    }
    std::string_view field = format ? format->field_default : "";
    if (format && format->check != CHECK_NONE && !operands.empty()) {
        field = operands[0];
        operands = operands.subspan(1);
        if (const fault why = field_fault(format->check, field); failed(why)) {
            say(run, why);
            return status_refused;
        }
    }
    if (format && format->one_robot && robots == REMOTE_BOTH && operands.empty()) {
        say(run, {.kind = FAULT_EXPORT_ONE_ROBOT, .word = format->name});
        return status_refused;
    }
    if (!format || !operands.empty() || (format->one_robot && robots == REMOTE_BOTH)) return refuse_export(run);
    format->print(run, robots, field);
    return status_ok;
}

}  // namespace vexlo
