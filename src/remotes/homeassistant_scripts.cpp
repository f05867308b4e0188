#include <array>

#include "compiled_text.h"
#include "devices/broadlink.h"
#include "remotes.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// A command's Broadlink packet in base64, written by the formats' Broadlink writer from the
// frame's durations in ticks.
static_assert(broadlink_ticks(sapien_signal_us.lead_in) <= largest_broadlink_ticks, "a code's longest part, its lead-in, fits two bytes");
template <typename Put>
constexpr void put_packet_base64(Put& put, std::int32_t code, model robot) {
    code_durations d = durations_of(code, robot);
    for (std::size_t i = 0; i < d.count; ++i) d.values[i] = static_cast<std::uint32_t>(broadlink_ticks(d.values[i]));
    std::array<std::uint8_t, broadlink_packet_bound(d.values.size())> work;
    std::array<char, broadlink_text_size(d.values.size())> text;
    const char* end = put_broadlink_code(std::span<const std::uint32_t>(d.values.data(), d.count), work, text.data());
    put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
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
