#include "devices/flipper.h"
#include "remotes.h"
#include "run/context.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {

// The file of every command a signal, at the robots' carrier, named as vexlo names it and
// written by the formats' Flipper writer from the command's frame; the comment after the
// "Version" line as the Flipper's own files have theirs.
void print_flipper_remote(run_context& run, remote_robots robots, std::string_view) {
    const model robot = robots == REMOTE_V1 ? MODEL_V1 : MODEL_V2;
    const remote_text put{run.out};
    put(flipper_file_header);
    put("# The ");
    put(robot_title(robot));
    put(" robot's commands for the Flipper Zero, written by vexlo " VEXLO_VERSION " (vexlo -export flipper ");
    put(robot == MODEL_V1 ? "v1" : "v2");
    put(").\n# Copy the file to infrared/ on the SD card: every command is a button of the remote.\n");
    for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
        char key[2 + v2_name_size];  // a direction's "D0" and the longest name
        static_assert(v1_name_size <= v2_name_size);
        const std::string_view named(key, static_cast<std::size_t>(put_text(put_text(key, prefix), name) - key));
        put_flipper_signal(run.out, named, sapien_carrier_hz, code_signal(run.code_frame, code, robot));
        put("\n");
    });
}

}  // namespace vexlo
