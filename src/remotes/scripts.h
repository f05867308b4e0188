#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compiled_text.h"
#include "model.h"
#include "output.h"
#include "signal_text.h"

namespace vexlo {

// The Home Assistant scripts of the whole remotes: one script a command, put together when the
// program is compiled, with the name of the device that sends them written in at run time.

// Where the device's name goes in the text; it is written in at run time.
inline constexpr char device_mark = '\x01';

// A text in lower case: Home Assistant's object ids are lower-case letters, digits and
// underscores.
template <typename Put>
constexpr void put_lower(Put& put, std::string_view text) {
    for (char c : text) {
        const char lower[] = {c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c};
        put(std::string_view(lower, 1));
    }
}

// The head of a command's script: its id the robot and the command in lower case, its alias
// "Sapien v2 D3_walking", then the start of its sequence.
template <typename Put>
constexpr void put_script_head(Put& put, model robot, std::string_view prefix, std::string_view name) {
    put(robot_id(robot));
    put("_");
    put_lower(put, prefix);
    put(name);
    put(":\n  alias: \"");
    put(robot_title(robot));
    put(" ");
    put(prefix);
    put(name);
    put("\"\n  sequence:\n");
}

// The durations of a code's frame, pulse first, without the lead-out: what a device's writer
// takes for one command.
struct code_durations {
    std::array<std::uint32_t, frame_durations(MODEL_V2)> values;
    std::size_t count;
};
[[nodiscard]] constexpr code_durations durations_of(std::int32_t code, model robot) {
    code_durations d{};
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part != PART_LEAD_OUT) d.values[d.count++] = part_microseconds(part, word);
    });
    return d;
}

// A file of scripts: a comment that says which robots it holds, what sends them (sent_by, from
// ", sent by" to the end of its line) and how to install them, what the device is (device_is,
// up to its name), then a script a command, whose steps put_steps(put, robot, code) writes.
template <typename Put, typename Steps>
constexpr void put_scripts(Put& put, remote_robots robots, std::string_view sent_by, std::string_view device_is, Steps put_steps) {
    put("# Home Assistant scripts: ");
    put(robots == REMOTE_BOTH ? "every command of the Sapien v1 and Sapien v2 robots"
                              : robots == REMOTE_V1 ? "every command of the Sapien v1 robot" : "every command of the Sapien v2 robot");
    put(sent_by);
    put("# Add them to scripts.yaml, or save the file as sapien_scripts.yaml and include it in\n"
        "# configuration.yaml (script: !include sapien_scripts.yaml), then reload the scripts.\n");
    put(device_is);
    put(std::string_view(&device_mark, 1));
    put("\n");
    for (const model robot : {MODEL_V1, MODEL_V2}) {
        if (!holds(robots, robot)) continue;
        for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
            put_script_head(put, robot, prefix, name);
            put_steps(put, robot, code);
        });
    }
}

// A step that publishes to the device's MQTT topic, through Home Assistant's MQTT integration:
// the topic is topic_head, the device and topic_tail; the payload is payload_head, what
// put_payload(put) writes, and payload_tail.
template <typename Put, typename Payload>
constexpr void put_mqtt_publish(Put& put, std::string_view topic_head, std::string_view topic_tail, std::string_view payload_head,
                                Payload put_payload, std::string_view payload_tail) {
    put("    - action: mqtt.publish\n      data:\n        topic: \"");
    put(topic_head);
    put(std::string_view(&device_mark, 1));
    put(topic_tail);
    put("\"\n        payload: ");
    put(payload_head);
    put_payload(put);
    put(payload_tail);
    put("\n");
}

// Prints a text with the device put in at its marks, whose places are found when the program
// is compiled, as the text is.
template <typename Text>
void print_compiled_with_device(std::string_view device) {
    static constexpr auto text = compiled_text<Text>();
    static constexpr auto places = [] {
        constexpr std::size_t count = [] {
            std::size_t n = 0;
            for (char c : text) n += c == device_mark;
            return n;
        }();
        std::array<std::uint32_t, count> at{};
        for (std::size_t i = 0, n = 0; i < text.size(); ++i)
            if (text[i] == device_mark) at[n++] = static_cast<std::uint32_t>(i);
        return at;
    }();
    print_spliced(std::string_view(text.data(), text.size()), places, device);
}

// The same; where texts are made as they are printed (compiled_text.h), the device is put in
// for each mark as the pieces go out.
template <typename Text>
void print_with_device(std::string_view device) {
    if constexpr (texts_at_run_time) {
        Text{}([device](std::string_view piece) {
            for (std::size_t at; (at = piece.find(device_mark)) != std::string_view::npos; piece.remove_prefix(at + 1)) {
                print_piece(piece.substr(0, at));
                print_piece(device);
            }
            print_piece(piece);
        });
    } else {
        print_compiled_with_device<Text>(device);
    }
}

}  // namespace vexlo
