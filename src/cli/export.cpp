#include <string_view>

#include "export.h"
#include "output.h"
#include "remotes/remotes.h"

namespace vexlo {
namespace {

constexpr int status_ok = 0;
constexpr int status_refused = 1;

enum export_format { EXPORT_FLIPPER, EXPORT_ESPHOME, EXPORT_ARDUINO, EXPORT_HOMEASSISTANT, EXPORT_LIRCD, EXPORT_ZIGBEE2MQTT, EXPORT_TASMOTA, EXPORT_NONE };

export_format format_of(std::string_view name) {
    for (std::size_t i = 0; i < std::size(export_formats); ++i)
        if (export_formats[i] == name) return static_cast<export_format>(i);
    return EXPORT_NONE;
}

int refuse_export() {
    print_note({"vexlo: -export writes one of flipper (with v1 or v2), esphome, arduino, homeassistant (and an entity id), "
                "lircd, zigbee2mqtt (and a device), tasmota (and a topic), for v1, v2 or both robots"});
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

// Why a device's name cannot stand in its MQTT topic and the scripts' text, or nothing: empty,
// an MQTT wildcard ("#", "+"), or what would end the quoted text (a quote, a backslash, a
// control character). Spaces are fine: Zigbee2MQTT's friendly names may hold them.
std::string_view device_fault(std::string_view name) {
    if (name.empty()) return "is empty: the MQTT topic needs a name";
    for (char c : name) {
        if (c == '#' || c == '+') return "holds an MQTT wildcard (\"#\" or \"+\"), which no topic it is published to may hold";
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "holds a quote, a backslash or a control character, which the scripts' quoted topic cannot hold";
    }
    return {};
}

}  // namespace

int run_export(std::span<const char* const> operands) {
    if (operands.empty()) return refuse_export();
    const export_format format = format_of(operands[0]);
    operands = operands.subspan(1);
    remote_robots robots = REMOTE_BOTH;
    if (!operands.empty() && (std::string_view(operands[0]) == "v1" || std::string_view(operands[0]) == "v2")) {
        robots = std::string_view(operands[0]) == "v1" ? REMOTE_V1 : REMOTE_V2;
        operands = operands.subspan(1);
    }
    std::string_view entity = export_details[EXPORT_HOMEASSISTANT].field_default;
    if (format == EXPORT_HOMEASSISTANT && !operands.empty()) {
        entity = operands[0];
        operands = operands.subspan(1);
        if (!is_remote_entity(entity)) {
            print_note({"vexlo: \"", entity, "\" is no entity id of a remote (remote.living_room)"});
            return status_refused;
        }
    }
    std::string_view device = format == EXPORT_ZIGBEE2MQTT ? "ir_blaster" : "tasmota";
    if ((format == EXPORT_ZIGBEE2MQTT || format == EXPORT_TASMOTA) && !operands.empty()) {
        device = operands[0];
        operands = operands.subspan(1);
        if (const std::string_view fault = device_fault(device); !fault.empty()) {
            print_note({"vexlo: the ", format == EXPORT_ZIGBEE2MQTT ? "device name \"" : "topic \"", device, "\" ", fault});
            return status_refused;
        }
    }
    if (format == EXPORT_NONE || !operands.empty() || (format == EXPORT_FLIPPER && robots == REMOTE_BOTH)) return refuse_export();
    switch (format) {
    case EXPORT_FLIPPER: print_flipper_remote(robots == REMOTE_V1 ? MODEL_V1 : MODEL_V2); break;
    case EXPORT_ESPHOME: print_esphome_package(robots); break;
    case EXPORT_ARDUINO: print_arduino_header(robots); break;
    case EXPORT_HOMEASSISTANT: print_homeassistant_scripts(robots, entity); break;
    case EXPORT_LIRCD: print_lircd_conf(robots); break;
    case EXPORT_ZIGBEE2MQTT: print_zigbee2mqtt_scripts(robots, device); break;
    case EXPORT_TASMOTA: print_tasmota_scripts(robots, device); break;
    case EXPORT_NONE: break;
    }
    return status_ok;
}

}  // namespace vexlo
