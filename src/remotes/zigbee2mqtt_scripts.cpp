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
    const code_durations d = durations_of(code, robot);
    std::array<std::uint8_t, tuya_work_size(d.values.size())> work{};
    std::array<char, tuya_text_size(d.values.size())> text{};
    const char* end = put_tuya_code(std::span<const std::uint32_t>(d.values.data(), d.count), work, text.data());
    put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

// Every command a script that publishes its Tuya code to the blaster's "set" topic, as
// Zigbee2MQTT takes it: {"ir_code_to_send": "<code>"}.
template <remote_robots robots>
struct zigbee2mqtt_scripts {
    constexpr void operator()(auto put) const {
        put_scripts(put, robots,
                    ", sent by a Tuya Zigbee IR\n# blaster through Zigbee2MQTT, written by vexlo " VEXLO_VERSION " (vexlo -export zigbee2mqtt).\n",
                    "# Home Assistant's MQTT integration publishes them. The blaster's friendly name: ", [](auto& put, model robot, int code) {
                        put_mqtt_publish(put, "zigbee2mqtt/", "/set", "'{\"ir_code_to_send\": \"", [&](auto& put) { put_tuya(put, code, robot); }, "\"}'");
                    });
    }
};

}  // namespace

void print_zigbee2mqtt_scripts(remote_robots robots, std::string_view device) {
    for_robots<zigbee2mqtt_scripts>(robots, [device](auto text) { print_with_device<decltype(text)>(device); });
}

}  // namespace vexlo
