#pragma once

#include "faults/lines.h"

namespace vexlo {

struct run_context;

// The one place a fault becomes the line the user reads, on the channel of the run it belongs
// to; every fault said is heard by the run's listener too.

// On standard error, a line of its own: "vexlo: ", the place, the reason. The answers made so
// far go out first, so that a terminal that shows both shows them in the order they were made.
// What a line echoes of a text is written so that the line stays one line and safe for a
// terminal: a line feed as "\n", a carriage return as "\r", any other control character as
// "\xHH".
void say(run_context& run, const fault& f, const fault_place& at = {});

// Among the answers on standard output, as the first tool's rows say theirs: the whole line
// ("vexlo: unrecognized command: walk_foward"), or the reason alone (bare), as that tool printed
// it ("unrecognized"), each with its newline. A run whose notes are apart (the library's) says
// both as say does, the reason as a whole line: "vexlo: unrecognized".
void say_among_answers(run_context& run, const fault& f, const fault_place& at = {});
void say_bare(run_context& run, const fault& f);

// Ends the run's output and gives its exit status: when standard output could not be written,
// says "vexlo: write error: <reason>" and gives 1, else gives status. A reader that has closed
// the pipe early gets no line (it has gone), only the status 1.
[[nodiscard]] int finish_run(run_context& run, int status);

}  // namespace vexlo
