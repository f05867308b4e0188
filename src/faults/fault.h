#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <vexlo/kinds.h>

namespace vexlo {

// What went wrong, or what a run notes, as a reader, writer or converter says it: a kind
// (vexlo/kinds.h, the stable list) and its figures. The line the user reads is made from it in
// one place (faults/lines.h), by the kind's row of the table there; no caller looks into a line
// to learn what happened.
//
// word and name are pieces of text the kind's text quotes (word cut to its first characters
// where it is long); they live in the reader's area, the context or the operand, and the line
// is made before either is used again.
struct fault {
    fault_kind kind = FAULT_NONE;
    std::uint32_t frame = 0;           // the frame it belongs to, "frame N: " before the reason; 0 for none
    std::uint64_t figures[3] = {};     // its numbers, as the kind's text places them
    bool pulse = false;                // the duration at fault is a pulse (else a space)
    std::string_view word = {};        // the text at fault
    std::size_t word_size = 0;         // the whole word's length where word holds only its start; else 0
    std::string_view name = {};        // a second text the kind quotes
    fault_field field = FIELD_NONE;    // the field of a format it names
    double value = 0;                  // a frequency the first tool's carrier lines print
};

}  // namespace vexlo
