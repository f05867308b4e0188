#pragma once

namespace vexlo {

struct run_context;

// Prints the usage text: the usage line, the type options and where the listings are.
void print_usage(run_context& run);

}  // namespace vexlo
