#pragma once

#include "faults/fault.h"
#include "ir_signal.h"

namespace vexlo {

struct run_context;

// Each writer writes its text into the run's answers, or refuses it with the fault that says why,
// of the frame at fault where there is one ("vexlo: frame N: ..."), having written nothing: a
// writer refuses before it writes.

// The carrier a signal is written at: the one its source states; else, for a command's own
// frame or a signal whose frames name a robot's command, the robots' 39105 Hz, and otherwise
// the common carrier of remotes, 38000 Hz, assumed.
inline constexpr std::uint32_t common_carrier_hz = 38000;
struct written_carrier {
    std::uint32_t hz;
    bool assumed;  // the source states none
};
[[nodiscard]] written_carrier carrier_of(const ir_signal& s);

// The same for a writer that must write a carrier: the common carrier, where it is assumed, is
// said once a run ("vexlo: the code gives no carrier: 38000 Hz assumed"); the robots' own for
// their commands needs no word.
[[nodiscard]] std::uint32_t carrier_to_write(run_context& run, const ir_signal& s);

// A signal in the list format of ir-ctl: a pulse as "+N", a space as "-N", one space between
// them, a pulse first and last; the frames one after another with the space that followed each
// between them, and the part repeated written out again as many times as it repeats. A signal
// read from a text or a capture begins with a comment line that gives its carrier ("# carrier
// 39105 Hz", or "# carrier 38000 Hz, assumed: the text gives none"), which ir-ctl passes over
// and vexlo -raw reads; the frame of a code has none. The space between frames is space_after's,
// so that the frames read back apart.
// A list after another of the same run has an empty line first, which ends the frame where the
// lists are read again, so that two signals do not read back as one.
// signal_list(run, code_signal(0x86, MODEL_V1)) -> "+6674 -3324 +844 -844 ... -844 +844"
[[nodiscard]] fault signal_list(run_context& run, const ir_signal& s);

}  // namespace vexlo
