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
    const code_durations d = durations_of(code, robot);
    std::array<char, 6 * (d.values.size() + 1)> text{};
    const char* end = put_irsend_payload(sapien_carrier_hz, std::span<const std::uint32_t>(d.values.data(), d.count), text.data());
    put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

// Every command a script that publishes its IRsend payload to the device's command topic.
template <remote_robots robots>
struct tasmota_scripts {
    constexpr void operator()(auto put) const {
        put_scripts(put, robots, ", sent by a Tasmota IR\n# device, written by vexlo " VEXLO_VERSION " (vexlo -export tasmota).\n",
                    "# Home Assistant's MQTT integration publishes them. The device's topic: ", [](auto& put, model robot, int code) {
                        put_mqtt_publish(put, "cmnd/", "/IRsend", "\"", [&](auto& put) { put_irsend(put, code, robot); }, "\"");
                    });
    }
};

}  // namespace

void print_tasmota_scripts(remote_robots robots, std::string_view topic) {
    for_robots<tasmota_scripts>(robots, [topic](auto text) { print_with_device<decltype(text)>(topic); });
}

}  // namespace vexlo
