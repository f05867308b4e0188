#pragma once

#include <string_view>

#include "faults/fault.h"
#include "raw/ir_signal.h"

namespace vexlo {

// A Global Caché sendir command, as iTach boxes and Home Assistant's iTach remote take it:
// "sendir,<module>:<connector>,<id>,<carrier Hz>,<repeat>,<offset>,<on>,<off>,...", the on and
// off times counted in periods of the carrier, the repeated part starting at the offset-th of
// them (1 for the whole).

// Whether a text has the form of a sendir command, as -auto tells it: "sendir," in any case.
[[nodiscard]] bool has_sendir_form(std::string_view text);

struct run_context;

// The durations of a sendir command, or the fault that says which field is wrong. The command's
// name may be in capitals ("SENDIR,..."). The repeat count changes nothing: the frames are the
// same. sendir_signal(run, "sendir,1:1,1,39105,1,1,261,130,33,...,33,1955") -> one frame, carrier 39105
[[nodiscard]] signal_reading sendir_signal(run_context& run, std::string_view text);

// A signal as a sendir command for module 1, connector 1, id 1, sent once from the start: the
// carrier in whole Hz (the robots' where the signal states none), then every duration in
// periods, each frame ending with the space that followed it or the robots' lead-out, and a
// carriage return, as the box's protocol ends a command (the line's newline follows).
[[nodiscard]] fault signal_sendir(run_context& run, const ir_signal& s);

}  // namespace vexlo
