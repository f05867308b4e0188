#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keys.h"
#include "model.h"
#include "remote_text.h"
#include "signal_text.h"

namespace vexlo {

// The Home Assistant scripts of the whole remotes, written as a package: the one key "script:",
// one script a command under it, with the name of the device that sends them written in. A
// package stands in packages/ of the configuration folder and is merged by Home Assistant with
// configuration.yaml's own "script: !include scripts.yaml", where a second "script:" key in
// configuration.yaml would be refused.

// A text in lower case: Home Assistant's object ids are lower-case letters, digits and
// underscores.
inline void put_lower(const remote_text& put, std::string_view text) {
    for (char c : text) {
        const char lower[] = {c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c};
        put(std::string_view(lower, 1));
    }
}

// The head of a command's script under the package's "script:": its id the robot and the command
// in lower case, its alias "Sapien v2 D3_walking", then the start of its sequence.
inline void put_script_head(const remote_text& put, model robot, std::string_view prefix, std::string_view name) {
    put("  ");
    put(robot_id(robot));
    put("_");
    put_lower(put, prefix);
    put(name);
    put(":\n    alias: \"");
    put(robot_title(robot));
    put(" ");
    put(prefix);
    put(name);
    put("\"\n    sequence:\n");
}

// A package of scripts: a comment that says which robots it holds, what sends them (sent_by,
// from ", sent by" to the end of its line) and how to install it, what the device is (device_is,
// up to its name) and the device, then "script:" and a script a command, whose steps
// put_steps(robot, code) writes, each a list item indented by six spaces.
template <typename Steps>
void put_scripts(const remote_text& put, remote_robots robots, std::string_view sent_by, std::string_view device_is, std::string_view device,
                 Steps put_steps) {
    put("# Home Assistant package: ");
    put(robots == REMOTE_BOTH ? "every command of the Sapien v1 and Sapien v2 robots"
                              : robots == REMOTE_V1 ? "every command of the Sapien v1 robot" : "every command of the Sapien v2 robot");
    put(sent_by);
    put("# Save it as packages/sapien.yaml in the folder of configuration.yaml. Once, configuration.yaml\n"
        "# loads the packages (under its homeassistant: key where it has one; its own\n"
        "# \"script: !include scripts.yaml\" line stays as it is):\n"
        "#   homeassistant:\n"
        "#     packages: !include_dir_named packages\n"
        "# Then restart Home Assistant: each command is a script, script.sapien_<robot>_<command>.\n");
    put(device_is);
    put(device);
    put("\nscript:\n");
    for (const model robot : {MODEL_V1, MODEL_V2}) {
        if (!holds(robots, robot)) continue;
        for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
            put_script_head(put, robot, prefix, name);
            put_steps(robot, code);
        });
    }
}

// A step that publishes to the device's MQTT topic, through Home Assistant's MQTT integration:
// the topic is topic_head, the device and topic_tail; the payload is payload_head, what
// put_payload() writes, and payload_tail.
template <typename Payload>
void put_mqtt_publish(const remote_text& put, std::string_view topic_head, std::string_view device, std::string_view topic_tail,
                      std::string_view payload_head, Payload put_payload, std::string_view payload_tail) {
    put("      - action: mqtt.publish\n        data:\n          topic: \"");
    put(topic_head);
    put(device);
    put(topic_tail);
    put("\"\n          payload: ");
    put(payload_head);
    put_payload();
    put(payload_tail);
    put("\n");
}

}  // namespace vexlo
