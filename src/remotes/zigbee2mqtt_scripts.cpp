#include "devices/tuya.h"
#include "remotes.h"
#include "run/context.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {

// Every command a script that publishes its Tuya code, written by the formats' Tuya writer, to
// the blaster's "set" topic, as Zigbee2MQTT takes it: {"ir_code_to_send": "<code>"}.
void print_zigbee2mqtt_scripts(run_context& run, remote_robots robots, std::string_view device) {
    const remote_text put{run.out};
    put_scripts(put, robots,
                ", sent by a Tuya Zigbee IR\n# blaster through Zigbee2MQTT, written by vexlo " VEXLO_VERSION " (vexlo -export zigbee2mqtt).\n",
                "# Home Assistant's MQTT integration publishes them. The blaster's friendly name: ", device, [&](model robot, int code) {
                    put_mqtt_publish(put, "zigbee2mqtt/", device, "/set", "'{\"ir_code_to_send\": \"",
                                     [&] { (void)signal_tuya(run, code_signal(run.code_frame, code, robot)); }, "\"}'");
                });
}

}  // namespace vexlo
