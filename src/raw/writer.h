#pragma once

#include "faults/fault.h"
#include "ir_signal.h"

namespace vexlo {

struct run_context;

// Each writer writes its text into the run's answers, or refuses it with the fault that says why,
// of the frame at fault where there is one ("vexlo: frame N: ..."), having written nothing: a
// writer refuses before it writes.

// A signal in the list format of ir-ctl: a pulse as "+N", a space as "-N", one space between
// them, a pulse first and last; the frames one after another with the space that followed each
// between them. A signal read from a text or a capture begins with a comment line that gives its
// carrier ("# carrier 39105 Hz"), which ir-ctl passes over and vexlo -raw reads; the frame of a
// code has none. The space between frames is space_after's, so that the frames read back apart.
// A list after another of the same run has an empty line first, which ends the frame where the
// lists are read again, so that two signals do not read back as one.
// signal_list(run, code_signal(0x86, MODEL_V1)) -> "+6674 -3324 +844 -844 ... -844 +844"
[[nodiscard]] fault signal_list(run_context& run, const ir_signal& s);

}  // namespace vexlo
