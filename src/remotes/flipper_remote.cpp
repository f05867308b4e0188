#include "compiled_text.h"
#include "remotes.h"
#include "signal_text.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// The file of the formats' Flipper writer, every command a signal named as vexlo names it, the
// comment after the "Version" line as the Flipper's own files have theirs.
template <model robot>
struct flipper_remote {
    constexpr void operator()(auto put) const {
        put("Filetype: IR signals file\nVersion: 1\n# The ");
        put(robot_title(robot));
        put(" robot's commands for the Flipper Zero, written by vexlo " VEXLO_VERSION " (vexlo -export flipper ");
        put(robot == MODEL_V1 ? "v1" : "v2");
        put(").\n# Copy the file to infrared/ on the SD card: every command is a button of the remote.\n");
        for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
            put("#\nname: ");
            put(prefix);
            put(name);
            put("\ntype: raw\nfrequency: ");
            put_decimal(put, sapien_carrier_hz);
            put("\nduty_cycle: 0.330000\ndata: ");
            put_durations(put, code, robot, " ", false);
            put("\n");
        });
    }
};

}  // namespace

void print_flipper_remote(model robot) {
    if (robot == MODEL_V1)
        print_compiled<flipper_remote<MODEL_V1>>();
    else
        print_compiled<flipper_remote<MODEL_V2>>();
}

}  // namespace vexlo
