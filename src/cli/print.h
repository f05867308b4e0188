#pragma once

#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "faults/lines.h"
#include "output.h"

namespace vexlo {

// Where a run's diagnostics go. The legacy rows (between the first six types), the listings and
// the usage text print theirs among their answers on standard output, byte for byte as scripts
// written for them read them; every other run keeps standard output for its answers alone and
// says everything else on standard error, each line beginning "vexlo: ".
enum notes_channel { NOTES_WITH_ANSWERS, NOTES_APART };
inline notes_channel notes_go = NOTES_WITH_ANSWERS;

// A note, warning or refusal on the run's channel: print_diagnostic({"vexlo: frame ", n, ": ..."}).
// Apart from the answers, a line that does not begin "vexlo: " is given it.
void print_diagnostic(std::initializer_list<std::string_view> pieces);

// Says a fault on the run's channel: among the answers as the first tool's rows said it, else
// on standard error, at its place.
void say(const fault& why, const fault_place& at = {});

// Carrier lines: "vexlo: the frequency is 39105.150943Hz" and
// "vexlo: warning, unexpected carrier frequency 41041.049505".
void print_frequency(double hz);
void print_unexpected_carrier(double hz);

// A frequency as "%lf" prints it: the double's exact value rounded to six decimals.
// text(six_decimals(4145146.0 / 0x6a)) -> "39105.150943"
struct decimal_text {
    char digits[320];  // the largest double has 309 digits before the point
    std::size_t size;
};
[[nodiscard]] decimal_text six_decimals(double value);
[[nodiscard]] inline std::string_view text(const decimal_text& n) { return {n.digits, n.size}; }

// Ends the run's output: when standard output could not be written, says
// "vexlo: write error: <reason>" on standard error and gives 1, else gives the status. A reader
// that has closed the pipe early gets no message (it has gone), only the status 1.
[[nodiscard]] int finish_output(int status);

}  // namespace vexlo
