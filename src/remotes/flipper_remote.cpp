#include <array>

#include "compiled_text.h"
#include "devices/flipper.h"
#include "remotes.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// A command's signal at the robots' carrier, named as vexlo names it, written by the formats'
// Flipper writer from the frame's durations.
template <typename Put>
constexpr void put_signal(Put& put, std::string_view prefix, std::string_view name, std::int32_t code, model robot) {
    constexpr std::size_t longest_name = 2 + v2_name_size;  // a direction's "D0" and the longest name
    static_assert(v1_name_size <= v2_name_size);
    const code_durations d = durations_of(code, robot);
    std::array<char, longest_name> named;
    const std::string_view key(named.data(), static_cast<std::size_t>(put_text(put_text(named.data(), prefix), name) - named.data()));
    std::array<char, flipper_text_size(longest_name, d.values.size())> text;
    const char* end = put_flipper_signal(key, sapien_carrier_hz, std::span<const std::uint32_t>(d.values.data(), d.count), text.data());
    put(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

// The file of every command a signal, the comment after the "Version" line as the Flipper's own
// files have theirs.
template <model robot>
struct flipper_remote {
    constexpr void operator()(auto put) const {
        put(flipper_file_header);
        put("# The ");
        put(robot_title(robot));
        put(" robot's commands for the Flipper Zero, written by vexlo " VEXLO_VERSION " (vexlo -export flipper ");
        put(robot == MODEL_V1 ? "v1" : "v2");
        put(").\n# Copy the file to infrared/ on the SD card: every command is a button of the remote.\n");
        for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
            put_signal(put, prefix, name, code, robot);
            put("\n");
        });
    }
};

}  // namespace

void print_flipper_remote(remote_robots robot, std::string_view) {
    if (robot == REMOTE_V1)
        print_compiled<flipper_remote<MODEL_V1>>();
    else
        print_compiled<flipper_remote<MODEL_V2>>();
}

}  // namespace vexlo
