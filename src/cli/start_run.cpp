#include "run/context.h"
#include "vexlo.h"

namespace vexlo {

void start_run(run_context& run, const output_sink& sink, std::string_view input, const fault_listener& listener, first_tool_notes notes) {
    run.sink = sink;
    run.listener = listener;
    start_channel(run.out, STDOUT_FILENO, run.sink);
    start_channel(run.err, STDERR_FILENO, run.sink);
    run.input = input;
    run.given_input = sink.take != nullptr;
    run.notes = notes;
    run.again = {};
    run.list_written = false;
    run.carrier_said = false;
    start_flipper_names(run.names);
    start_picture(run.picture);
    start_library(run.library);
}

}  // namespace vexlo
