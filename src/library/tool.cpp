#include <vexlo/vexlo.h>

#include "cli/print.h"
#include "cli/vexlo.h"

namespace vexlo {

// Kept apart from the runs that capture, so that the tool links none of their strings.
int run_tool(int argc, const char* const* argv) { return finish_output(run_vexlo(argc, argv)); }

}  // namespace vexlo
