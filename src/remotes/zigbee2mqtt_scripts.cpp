#include <array>

#include "devices/tuya.h"
#include "remotes.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// A command's Tuya code, written by the formats' Tuya writer from the frame's durations.
template <typename Put>
constexpr void put_tuya(Put& put, std::int32_t code, model robot) {
    constexpr std::size_t most = frame_durations(MODEL_V2);
    std::array<std::uint32_t, most> durations{};
    std::size_t count = 0;
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part != PART_LEAD_OUT) durations[count++] = part_microseconds(part, word);
    });
    std::array<std::uint8_t, tuya_work_size(most)> work{};
    std::array<char, tuya_text_size(most)> text{};
    const char* end = put_tuya_code(std::span<const std::uint32_t>(durations.data(), count), work, text.data());
    put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

// Every command a script that publishes its Tuya code to the blaster's "set" topic, as
// Zigbee2MQTT takes it: {"ir_code_to_send": "<code>"}.
template <remote_robots robots>
struct zigbee2mqtt_scripts {
    constexpr void operator()(auto put) const {
        put("# Home Assistant scripts: ");
        put(robots == REMOTE_BOTH ? "every command of the Sapien v1 and Sapien v2 robots"
                                  : robots == REMOTE_V1 ? "every command of the Sapien v1 robot" : "every command of the Sapien v2 robot");
        put(", sent by a Tuya Zigbee IR\n# blaster through Zigbee2MQTT, written by vexlo " VEXLO_VERSION " (vexlo -export zigbee2mqtt).\n"
            "# Add them to scripts.yaml, or save the file as sapien_scripts.yaml and include it in\n"
            "# configuration.yaml (script: !include sapien_scripts.yaml), then reload the scripts.\n"
            "# Home Assistant's MQTT integration publishes them. The blaster's friendly name: ");
        put(std::string_view(&device_mark, 1));
        put("\n");
        for (const model robot : {MODEL_V1, MODEL_V2}) {
            if (!holds(robots, robot)) continue;
            for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
                put_script_head(put, robot, prefix, name);
                put("    - action: mqtt.publish\n      data:\n        topic: \"zigbee2mqtt/");
                put(std::string_view(&device_mark, 1));
                put("/set\"\n        payload: '{\"ir_code_to_send\": \"");
                put_tuya(put, code, robot);
                put("\"}'\n");
            });
        }
    }
};

}  // namespace

void print_zigbee2mqtt_scripts(remote_robots robots, std::string_view device) {
    for_robots<zigbee2mqtt_scripts>(robots, [device](auto text) { print_with_device<decltype(text)>(device); });
}

}  // namespace vexlo
