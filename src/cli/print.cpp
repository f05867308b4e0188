#include <cerrno>
#include <cstring>

#include "print.h"

namespace vexlo {

void print_diagnostic(std::initializer_list<std::string_view> pieces) {
    if (notes_go == NOTES_WITH_ANSWERS) return print_line(pieces);
    constexpr std::string_view lead = "vexlo: ";
    const bool led = pieces.size() != 0 && pieces.begin()->starts_with(lead);
    print_note_after(led ? std::string_view() : lead, pieces);
}

void say(const fault& why, const fault_place& at) {
    if (notes_go == NOTES_WITH_ANSWERS) return print_line({fault_line(why, at, VOICE_LEGACY)});
    print_note({fault_line(why, at)});
}

void print_frequency(double hz) { print_diagnostic({"vexlo: the frequency is ", text(six_decimals(hz)), "Hz"}); }

void print_unexpected_carrier(double hz) {
    print_diagnostic({"vexlo: warning, unexpected carrier frequency ", text(six_decimals(hz))});
}

int finish_output(int status) {
    if (flush_output()) return status;
    if (output.error != EPIPE) print_note({"vexlo: write error: ", std::strerror(output.error)});  // a reader that has gone needs no message
    return 1;
}

}  // namespace vexlo
