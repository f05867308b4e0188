#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "faults/lines.h"
#include "run/context.h"
#include "types.h"

namespace vexlo {

// One conversion of the path that every row but the first tool's takes: the run, the pair of
// types, operand 3 and every operand from 3 on (raw durations read them all; "-" alone is
// standard input).
struct conversion {
    run_context& run;
    const type_row& from;
    const type_row& to;
    std::string_view operand;
    std::span<const char* const> operands;
    bool failed = false;            // a line said why something asked for was not made
    std::uint32_t line = 0;         // the line of a stream being answered, named by its refusals; 0 for none
    std::string_view label = {};    // written before each answer of a code or a name: a library code's name
};

// Ends an answer the writer wrote, or says why it wrote none: a refusal makes the run end with
// status 1.
void answer(conversion& c, const fault& written);

// Says why something asked for was not made, on standard error, at its place (in a stream, the
// line being answered where the place names none): status 1.
void refuse_with(conversion& c, const fault& why, fault_place at = {});

// Writes a value as the target type: a code written as a signal goes through the walker's frame,
// a signal written as a code or name through the frame decoder, frame by frame. False once
// standard output cannot be written, so that a stream stops reading.
bool deliver(conversion& c, const value& v);

// Delivers the signal a reader made, or refuses with the fault that says why it made none, and
// then each other code its text holds. False once standard output cannot be written.
bool deliver_reading(conversion& c, signal_reading r);

// Standard input as texts of a UIRT or Pronto source, each read as operand 3 would be.
void read_texts(conversion& c);

// Codes of one line each, by a text reader; a line that is blank, a "#" comment, or one that
// passed_over says holds no code, is passed over.
using line_test = bool (*)(run_context& run, std::string_view line);
void read_line_codes(conversion& c, text_reader parse, line_test passed_over = nullptr);

// Converts operand 3 from one type to the other: false when any answer was refused. The source
// is read by its row's reader, or by read where one is given (-auto reads a robot's codes and
// names one a line: read_commands).
[[nodiscard]] bool convert(run_context& run, const type_row& from, const type_row& to, std::span<const char* const> operands,
                           read_fn read = nullptr);

}  // namespace vexlo
