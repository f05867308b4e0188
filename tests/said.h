#pragma once

#include <string_view>

#include "faults/lines.h"
#include "outcome.h"

namespace vexlo {

// What a run would say of an outcome apart from its answers: the answer's text, or the line of
// its fault as standard error shows it.
inline std::string_view said(const outcome& o) { return o.failed ? fault_line(o.why) : o.text; }

}  // namespace vexlo
