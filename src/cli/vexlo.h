#pragma once

namespace vexlo {

// The whole tool: reads the operands of argv, prints the result on standard output and gives
// the exit status (1 for an unknown type, a pair of different models, a hexadecimal operand
// without "0x", a missing operand, or a standard input that cannot be read; 0 otherwise,
// refusals and warnings included). A failed write is main's to report, through finish_output.
// Every run starts as the process did: empty output buffers, no picture, no piece of standard
// input kept, a Flipper file's header still to come.
[[nodiscard]] int run_vexlo(int argc, const char* const* argv);

}  // namespace vexlo
