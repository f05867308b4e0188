#include <cstdint>

#include "remote_text.h"
#include "remotes.h"
#include "run/context.h"
#include "signal_text.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// A code's frame as ESPHome's transmit_raw takes it: the durations in µs, pulse first, a space
// negative, ", " between them; the lead-out left out, as the list ends on a pulse.
void put_esphome_code(const remote_text& put, std::int32_t code, model robot) {
    bool first = true;
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_OUT) return;
        if (!first) put(", ");
        first = false;
        if (part == PART_SPACE) put("-");
        put_decimal(put, part_microseconds(part, word));
    });
}

// A package of template buttons, each sending its command's durations at the robots' carrier;
// an id is the robot and the command, sapien_v2_D3_walking, which ESPHome takes as an id
// (letters, digits and underscores, not beginning with a digit).
void put_esphome_package(const remote_text& put, remote_robots robots) {
    put("# ESPHome package: ");
    put(robots == REMOTE_BOTH ? "the Sapien v1 and Sapien v2 robots'" : robots == REMOTE_V1 ? "the Sapien v1 robot's" : "the Sapien v2 robot's");
    put(" commands as buttons, written by vexlo " VEXLO_VERSION " (vexlo -export esphome");
    put(robots == REMOTE_BOTH ? "" : robots == REMOTE_V1 ? " v1" : " v2");
    put(").\n"
        "# Save it beside the device's YAML as sapien.yaml and include it there:\n"
        "#   packages:\n"
        "#     sapien: !include sapien.yaml\n"
        "# The board needs a remote_transmitter on the pin of its infra-red LED:\n"
        "#   remote_transmitter:\n"
        "#     pin: GPIO4\n"
        "#     carrier_duty_percent: 33%\n"
        "button:\n");
    for (const model robot : {MODEL_V1, MODEL_V2}) {
        if (!holds(robots, robot)) continue;
        for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
            put("  - platform: template\n    name: \"");
            put(robot_title(robot));
            put(" ");
            put(prefix);
            put(name);
            put("\"\n    id: ");
            put(robot_id(robot));
            put("_");
            put(prefix);
            put(name);
            put("\n    on_press:\n      - remote_transmitter.transmit_raw:\n          carrier_frequency: ");
            put_decimal(put, sapien_carrier_hz);
            put("Hz\n          code: [");
            put_esphome_code(put, code, robot);
            put("]\n");
        });
    }
}

}  // namespace

void print_esphome_package(run_context& run, remote_robots robots, std::string_view) { put_esphome_package({run.out}, robots); }

}  // namespace vexlo
