#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexlo {

// What went wrong, as a reader, writer or converter says it: a kind and its figures. The line
// the user reads is made from it in one place (faults/lines.h), by the kind's row of the table
// there; no caller looks into a line to learn what happened.
//
// The kinds, a section for each subsystem; each kind's text, and what its figures stand for,
// is its row in faults/lines.cpp.
enum fault_kind : std::uint16_t {
    FAULT_NONE,
    FAULT_LINE,                  // a line made by its caller, word, said as it is

    // The conversion path and its rows (cli/).
    FAULT_UNRECOGNIZED,          // a code or text that gives no command: "unrecognized"
    FAULT_UNSUPPORTED,           // a pair of types that does not convert
    FAULT_EXPORT_NO_ENTITY,      // -export's entity id (word) is no remote's
    FAULT_EXPORT_DEVICE_EMPTY,   // a device's name (word) or topic is empty, holds an MQTT wildcard, or a quote,
    FAULT_EXPORT_DEVICE_WILDCARD,//   a backslash or a control character
    FAULT_EXPORT_DEVICE_QUOTE,
    FAULT_EXPORT_TOPIC_EMPTY,
    FAULT_EXPORT_TOPIC_WILDCARD,
    FAULT_EXPORT_TOPIC_QUOTE,

    // IR texts (irtext/).

    // Durations, frames and signals (raw/).

    // Devices' codes (devices/).

    // The picture (svg/).
};

// A fault and its figures. word is a piece of the text at fault, which the kind's text quotes
// (cut to its first characters where it is long); it lives in the reader's area or the
// operand, and the line is made before either is used again.
struct fault {
    fault_kind kind = FAULT_NONE;
    std::uint32_t frame = 0;           // the frame it belongs to, "frame N: " before the reason; 0 for none
    std::uint64_t figures[3] = {};     // its numbers, as the kind's text places them
    bool pulse = false;                // the duration at fault is a pulse (else a space)
    std::string_view word = {};        // the text at fault
    std::size_t word_size = 0;         // the whole word's length where word holds only its start; else 0
};

}  // namespace vexlo
