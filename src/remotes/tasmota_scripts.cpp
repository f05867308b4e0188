#include <array>

#include "devices/tasmota.h"
#include "remotes.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// A command's IRsend payload at the robots' carrier, written by the formats' Tasmota writer
// from the frame's durations.
template <typename Put>
constexpr void put_irsend(Put& put, std::int32_t code, model robot) {
    constexpr std::size_t most = frame_durations(MODEL_V2);
    std::array<std::uint32_t, most> durations{};
    std::size_t count = 0;
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part != PART_LEAD_OUT) durations[count++] = part_microseconds(part, word);
    });
    std::array<char, 6 * (most + 1)> text{};
    const char* end = put_irsend_payload(sapien_carrier_hz, std::span<const std::uint32_t>(durations.data(), count), text.data());
    put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

// Every command a script that publishes its IRsend payload to the device's command topic.
template <remote_robots robots>
struct tasmota_scripts {
    constexpr void operator()(auto put) const {
        put("# Home Assistant scripts: ");
        put(robots == REMOTE_BOTH ? "every command of the Sapien v1 and Sapien v2 robots"
                                  : robots == REMOTE_V1 ? "every command of the Sapien v1 robot" : "every command of the Sapien v2 robot");
        put(", sent by a Tasmota IR\n# device, written by vexlo " VEXLO_VERSION " (vexlo -export tasmota).\n"
            "# Add them to scripts.yaml, or save the file as sapien_scripts.yaml and include it in\n"
            "# configuration.yaml (script: !include sapien_scripts.yaml), then reload the scripts.\n"
            "# Home Assistant's MQTT integration publishes them. The device's topic: ");
        put(std::string_view(&device_mark, 1));
        put("\n");
        for (const model robot : {MODEL_V1, MODEL_V2}) {
            if (!holds(robots, robot)) continue;
            for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
                put_script_head(put, robot, prefix, name);
                put("    - action: mqtt.publish\n      data:\n        topic: \"cmnd/");
                put(std::string_view(&device_mark, 1));
                put("/IRsend\"\n        payload: \"");
                put_irsend(put, code, robot);
                put("\"\n");
            });
        }
    }
};

}  // namespace

void print_tasmota_scripts(remote_robots robots, std::string_view topic) {
    for_robots<tasmota_scripts>(robots, [topic](auto text) { print_with_device<decltype(text)>(topic); });
}

}  // namespace vexlo
