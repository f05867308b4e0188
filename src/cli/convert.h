#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "faults/lines.h"
#include "outcome.h"
#include "types.h"

namespace vexlo {

// One conversion: the pair of types, operand 3 (for a Pronto source, as pronto_text reads it)
// and every operand from 3 on (raw durations read them all; "-" alone is standard input).
struct conversion {
    const type_row& from;
    const type_row& to;
    std::string_view operand;
    std::span<const char* const> operands;
    write_fn write_code = nullptr;  // a legacy row's own writer of codes, in place of the path
    bool newline = true;            // false where a legacy row ends its answer without one
    bool same_type = false;         // a pair of one type, refused once its operand is read
    bool failed = false;            // a line said why something asked for was not made
    std::uint32_t line = 0;         // the line of a stream being answered, named by its refusals; 0 for none
};

// Prints a line of the answer; a failed one makes the run end with status 1.
void answer(conversion& c, outcome line);

// Says why something asked for was not made, on the run's channel, at its place (apart from the
// answers, in a stream, the line being answered where the place names none): status 1.
void refuse_with(conversion& c, const fault& why, fault_place at = {});


// Writes a value as the target type: a code written as a signal goes through the walker's frame,
// a signal written as a code or name through the frame decoder, frame by frame. False once
// standard output cannot be written, so that a stream stops reading.
bool deliver(conversion& c, const value& v);

// Delivers the signal a reader made, or answers the fault that says why it made none. False once
// standard output cannot be written.
bool deliver_reading(conversion& c, const signal_reading& r);

// Converts operand 3 from one type to the other and gives the exit status: 0 when every answer
// was made, 1 when any was refused.
[[nodiscard]] int convert(const type_row& from, const type_row& to, std::span<const char* const> operands);

// The same, for a source whose type was told by its form: false when any answer was refused.
[[nodiscard]] bool convert_from(const type_row& from, const type_row& to, std::span<const char* const> operands, bool same_type);

}  // namespace vexlo
