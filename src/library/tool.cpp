#include <vexlo/vexlo.h>

#include <new>

#include "cli/vexlo.h"
#include "run/context.h"
#include "run/say.h"

namespace vexlo {
namespace {

// The command line's one run: its areas in the program's zeroed data, which the run's
// counts and flags are set up in and which it touches only as far as it needs them.
alignas(run_context) unsigned char tool_area[sizeof(run_context)];

}  // namespace

// Kept apart from the runs that capture, so that the tool links none of their strings.
int run_tool(int argc, const char* const* argv) {
    run_context& run = *::new (static_cast<void*>(tool_area)) run_context;
    start_run(run, {}, {}, {});
    return finish_run(run, run_vexlo(run, argc, argv));
}

}  // namespace vexlo
