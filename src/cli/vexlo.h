#pragma once

#include <string_view>

#include "run/context.h"

namespace vexlo {

// Sets a run up: its output to the process's descriptors, or to sink where sink.take is set (and
// then standard input is input); where the first tool's rows say their notes and refusals (among
// their answers, as the command line has them, unless asked for apart); its readers and writers
// as at the start.
void start_run(run_context& run, const output_sink& sink, std::string_view input, const fault_listener& listener,
               first_tool_notes notes = NOTES_AMONG_ANSWERS);

// The whole tool in a run that start_run set up: reads the operands of argv, writes the result
// into the run's answers and gives the exit status (1 for anything refused, a usage text given
// for a mistake, or a standard input that cannot be read; 0 otherwise, notes and warnings
// included). A failed write is the caller's to report, through finish_run.
[[nodiscard]] int run_vexlo(run_context& run, int argc, const char* const* argv);

}  // namespace vexlo
