#pragma once

#include <cstdint>
#include <optional>

#include "model.h"
#include "outcome.h"
#include "frame.h"
#include "ir_signal.h"

namespace vexlo {

// Each writer gives a text in an area that its next call reuses, or fails with the fault that
// refuses it, of the frame at fault where there is one ("vexlo: frame N: ...").

// A signal in the list format of ir-ctl: a pulse as "+N", a space as "-N", one space between
// them, a pulse first and last; the frames one after another with the space that followed each
// between them. A signal read from a text or a capture begins with a comment line that gives its
// carrier ("# carrier 39105 Hz"), which ir-ctl passes over and vexlo -raw reads; the frame of a
// code has none. The space between frames is space_after's, so that the frames read back apart. signal_list(code_signal(0x86, MODEL_V1)) -> "+6674 -3324 +844 -844 ... -844 +844"
[[nodiscard]] outcome signal_list(const ir_signal& s);
// The same after another list of one output: an empty line first, which ends the frame where the
// lists are read again, so that two signals do not read back as one.
[[nodiscard]] outcome signal_list_after_another(const ir_signal& s);


}  // namespace vexlo
