#include "devices/tasmota.h"
#include "remotes.h"
#include "run/context.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {

// Every command a script that publishes its IRsend payload, written by the formats' Tasmota
// writer at the robots' carrier, to the device's command topic.
void print_tasmota_scripts(run_context& run, remote_robots robots, std::string_view topic) {
    const remote_text put{run.out};
    put_scripts(put, robots, ", sent by a Tasmota IR\n# device, written by vexlo " VEXLO_VERSION " (vexlo -export tasmota).\n",
                "# Home Assistant's MQTT integration publishes them. The device's topic: ", topic, [&](model robot, int code) {
                    put_mqtt_publish(put, "cmnd/", topic, "/IRsend", "\"",
                                     [&] { put_irsend_payload(run.out, sapien_carrier_hz, code_signal(run.code_frame, code, robot), PAYLOAD_ALONE); }, "\"");
                });
}

}  // namespace vexlo
