#pragma once

#include <span>

namespace vexlo {

struct run_context;
struct type_row;

// The first tool's own rows: the 36 pairs of its six types (-v1hex, -v2hex, -v1cmd, -v2cmd,
// -uirt, -pronto), and every run whose two type operands name none of the later types. Their
// bytes are that tool's: every note and refusal stands among the answers on standard output,
// the result-level refusals without "vexlo: " ("unrecognized", "not recognized", "unrecongized
// code", "unsupported combination"), a name that names nothing is converted as the code 0 after
// its line, and the texts are read and written by that tool's converters. Only the hints of a
// name that names nothing go to standard error. A run whose notes are apart (the library's)
// says them all on standard error, as every other row does, and answers alone on standard output.
//
// run_first_tool(run, {"-v1cmd", "-v1hex", "walk_foward"}) writes
//     "vexlo: unrecognized command: walk_foward\n0x0\n" and gives 1.
// The operands are those after the program's name, two or more; the status is 0, or 1 when
// anything was refused.
[[nodiscard]] int run_first_tool(run_context& run, std::span<const char* const> operands);

}  // namespace vexlo
