#include <string_view>

#include "compiled_text.h"
#include "export.h"
#include "faults/lines.h"
#include "output.h"
#include "remotes/remotes.h"

namespace vexlo {

namespace {

constexpr int status_ok = 0;
constexpr int status_refused = 1;

const export_row* find_export(std::string_view name) {
    for (const export_row& row : exports)
        if (std::string_view(row.name) == name) return &row;
    return nullptr;
}

// "vexlo: -export writes one of flipper (with v1 or v2), esphome, ..., homeassistant (and an
// entity id), ..., for v1, v2 or both robots", from the rows.
constexpr auto export_usage = [](auto put) {
    put("vexlo: -export writes one of ");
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
    put(", for v1, v2 or both robots");
};

int refuse_export() {
    static constexpr auto line = compiled_text<decltype(export_usage)>();
    print_note({std::string_view(line.data(), line.size())});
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

// A device's name must stand in its MQTT topic and the scripts' quoted text: not empty, no MQTT
// wildcard ("#", "+"), nothing that would end the quoted text (a quote, a backslash, a control
// character). Spaces are fine: Zigbee2MQTT's friendly names may hold them.
fault field_fault(export_field check, std::string_view name) {
    const bool topic = check == FIELD_TOPIC;
    if (check == FIELD_ENTITY) return is_remote_entity(name) ? fault{} : fault{.kind = FAULT_EXPORT_NO_ENTITY, .word = name};
    if (check == FIELD_NONE) return {};
    if (name.empty()) return {.kind = topic ? FAULT_EXPORT_TOPIC_EMPTY : FAULT_EXPORT_DEVICE_EMPTY};
    for (char c : name) {
        if (c == '#' || c == '+') return {.kind = topic ? FAULT_EXPORT_TOPIC_WILDCARD : FAULT_EXPORT_DEVICE_WILDCARD, .word = name};
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {.kind = topic ? FAULT_EXPORT_TOPIC_QUOTE : FAULT_EXPORT_DEVICE_QUOTE, .word = name};
    }
    return {};
}

int run_export(std::span<const char* const> operands) {
    if (operands.empty()) return refuse_export();
    const export_row* format = find_export(operands[0]);
    operands = operands.subspan(1);
    remote_robots robots = REMOTE_BOTH;
    if (!operands.empty() && (std::string_view(operands[0]) == "v1" || std::string_view(operands[0]) == "v2")) {
        robots = std::string_view(operands[0]) == "v1" ? REMOTE_V1 : REMOTE_V2;
        operands = operands.subspan(1);
    }
    std::string_view field = format ? format->field_default : "";
    if (format && format->check != FIELD_NONE && !operands.empty()) {
        field = operands[0];
        operands = operands.subspan(1);
        if (const fault why = field_fault(format->check, field); why.kind != FAULT_NONE) {
            print_note({fault_line(why)});
            return status_refused;
        }
    }
    if (!format || !operands.empty() || (format->one_robot && robots == REMOTE_BOTH)) return refuse_export();
    format->print(robots, field);
    return status_ok;
}

}  // namespace vexlo
