#pragma once

#include <string_view>

#include "faults/lines.h"
#include "outcome.h"

namespace vexlo {

// What a run would say of an outcome apart from its answers: the answer's text, or the line of
// its fault as standard error shows it.
inline std::string_view said(const outcome& o) { return o.failed ? fault_line(o.why) : o.text; }

// The same among the answers of the first tool's rows, as they print a fault.
inline std::string_view said_among_answers(const outcome& o) { return o.failed ? fault_line(o.why, {}, VOICE_LEGACY) : o.text; }

}  // namespace vexlo
