#include "devices/broadlink.h"
#include "remotes.h"
#include "run/context.h"
#include "scripts.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {

// A command's Broadlink packet in base64, written by the formats' Broadlink writer from the
// command's frame.
static_assert(broadlink_ticks(sapien_signal_us.lead_in) <= largest_broadlink_ticks, "a code's longest part, its lead-in, fits two bytes");

void print_homeassistant_scripts(run_context& run, remote_robots robots, std::string_view entity) {
    const remote_text put{run.out};
    put_scripts(put, robots, ", sent by a Broadlink remote,\n# written by vexlo " VEXLO_VERSION " (vexlo -export homeassistant).\n",
                "# The Broadlink remote entity: ", entity, [&](model robot, int code) {
                    put("      - action: remote.send_command\n        target:\n          entity_id: ");
                    put(entity);
                    put("\n        data:\n          command: \"b64:");
                    (void)signal_broadlink(run, code_signal(run.code_frame, code, robot));
                    put("\"\n");
                });
}

}  // namespace vexlo
