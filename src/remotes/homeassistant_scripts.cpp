#include <array>

#include "compiled_text.h"
#include "devices/broadlink.h"
#include "remotes.h"
#include "signal_text.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// Where the entity goes in the text put together at compile time; it is written in at run time.
constexpr char entity_mark = '\x01';

// The Broadlink packet of a code in base64, as the formats' Broadlink writer makes it: 0x26,
// sent once, the length, the durations in ticks, the learned packets' end, zeros to a multiple
// of 16 bytes.
template <typename Put>
constexpr void put_packet_base64(Put& put, std::int32_t code, model robot) {
    std::array<std::uint8_t, 96> packet{};
    std::size_t size = 4;
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_OUT) return;
        const std::uint32_t ticks = broadlink_ticks(part_microseconds(part, word));
        if (ticks >= 256) {
            packet[size++] = 0;
            packet[size++] = static_cast<std::uint8_t>(ticks >> 8);
        }
        packet[size++] = static_cast<std::uint8_t>(ticks);
    });
    for (std::uint8_t byte : broadlink_packet_end) packet[size++] = byte;
    packet[0] = broadlink_ir_packet;
    packet[2] = static_cast<std::uint8_t>(size - 4);
    while (size % broadlink_packet_alignment != 0) packet[size++] = 0;
    for (std::size_t at = 0; at < size; at += 3) {  // a multiple of 16 bytes: the last group may be short
        const std::uint32_t bits = std::uint32_t{packet[at]} << 16 | (at + 1 < size ? std::uint32_t{packet[at + 1]} << 8 : 0) |
                                   (at + 2 < size ? packet[at + 2] : 0);
        const char digits[] = {base64_digits[bits >> 18 & 0x3f], base64_digits[bits >> 12 & 0x3f],
                               at + 1 < size ? base64_digits[bits >> 6 & 0x3f] : '=', at + 2 < size ? base64_digits[bits & 0x3f] : '='};
        put(std::string_view(digits, 4));
    }
}

// A script a command, its id the robot and the command in lower case (Home Assistant's object
// ids are lower-case letters, digits and underscores), its alias "Sapien v2 D3_walking".
template <typename Put>
constexpr void put_lower(Put& put, std::string_view text) {
    for (char c : text) {
        const char lower[] = {c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c};
        put(std::string_view(lower, 1));
    }
}

template <remote_robots robots>
struct homeassistant_scripts {
    constexpr void operator()(auto put) const {
        put("# Home Assistant scripts: ");
        put(robots == REMOTE_BOTH ? "every command of the Sapien v1 and Sapien v2 robots"
                                  : robots == REMOTE_V1 ? "every command of the Sapien v1 robot" : "every command of the Sapien v2 robot");
        put(", sent by a Broadlink remote,\n# written by vexlo " VEXLO_VERSION " (vexlo -export homeassistant).\n"
            "# Add them to scripts.yaml, or save the file as sapien_scripts.yaml and include it in\n"
            "# configuration.yaml (script: !include sapien_scripts.yaml), then reload the scripts.\n"
            "# The Broadlink remote entity: ");
        put(std::string_view(&entity_mark, 1));
        put("\n");
        for (const model robot : {MODEL_V1, MODEL_V2}) {
            if (!holds(robots, robot)) continue;
            for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
                put(robot_id(robot));
                put("_");
                put_lower(put, prefix);
                put(name);
                put(":\n  alias: \"");
                put(robot_title(robot));
                put(" ");
                put(prefix);
                put(name);
                put("\"\n  sequence:\n    - action: remote.send_command\n      target:\n        entity_id: ");
                put(std::string_view(&entity_mark, 1));
                put("\n      data:\n        command: \"b64:");
                put_packet_base64(put, code, robot);
                put("\"\n");
            });
        }
    }
};

// The places of the entity are found when the program is compiled, as the text is.
template <typename Text>
void print_with_entity(std::string_view entity) {
    static constexpr auto text = compiled_text<Text>();
    static constexpr auto places = [] {
        constexpr std::size_t count = [] {
            std::size_t n = 0;
            for (char c : text) n += c == entity_mark;
            return n;
        }();
        std::array<std::uint32_t, count> at{};
        for (std::size_t i = 0, n = 0; i < text.size(); ++i)
            if (text[i] == entity_mark) at[n++] = static_cast<std::uint32_t>(i);
        return at;
    }();
    print_spliced(std::string_view(text.data(), text.size()), places, entity);
}

}  // namespace

void print_homeassistant_scripts(remote_robots robots, std::string_view entity) {
    for_robots<homeassistant_scripts>(robots, [entity](auto text) { print_with_entity<decltype(text)>(entity); });
}

}  // namespace vexlo
