#pragma once

namespace vexlo {

// Prints the usage text: the usage line, the type options and where the listings are.
void print_usage();

}  // namespace vexlo
