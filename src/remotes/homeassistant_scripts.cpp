#include <array>

#include "compiled_text.h"
#include "devices/base64.h"
#include "devices/broadlink.h"
#include "remotes.h"
#include "scripts.h"
#include "signal_text.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// The Broadlink packet of a code in base64, as the formats' Broadlink writer makes it: 0x26,
// sent once, the length, the durations in ticks, the learned packets' end, zeros to a multiple
// of 16 bytes.
template <typename Put>
constexpr void put_packet_base64(Put& put, std::int32_t code, model robot) {
    std::array<std::uint8_t, 96> packet{};
    std::size_t size = 4;
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_OUT) return;
        const auto ticks = static_cast<std::uint32_t>(broadlink_ticks(part_microseconds(part, word)));  // a code's parts are far below 2^16 ticks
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
    char digits[base64_size(sizeof packet)] = {};
    const char* end = base64_put(std::span<const std::uint8_t>(packet.data(), size), digits);
    put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

template <remote_robots robots>
struct homeassistant_scripts {
    constexpr void operator()(auto put) const {
        put_scripts(put, robots, ", sent by a Broadlink remote,\n# written by vexlo " VEXLO_VERSION " (vexlo -export homeassistant).\n",
                    "# The Broadlink remote entity: ", [](auto& put, model robot, int code) {
                        put("    - action: remote.send_command\n      target:\n        entity_id: ");
                        put(std::string_view(&device_mark, 1));
                        put("\n      data:\n        command: \"b64:");
                        put_packet_base64(put, code, robot);
                        put("\"\n");
                    });
    }
};

}  // namespace

void print_homeassistant_scripts(remote_robots robots, std::string_view entity) {
    for_robots<homeassistant_scripts>(robots, [entity](auto text) { print_with_device<decltype(text)>(entity); });
}

}  // namespace vexlo
