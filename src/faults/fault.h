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
    FAULT_NO_VALUE,              // a text (word) made without a value to convert

    // The conversion path and its rows (cli/).
    FAULT_UNRECOGNIZED,          // a code or text that gives no command: "unrecognized"
    FAULT_UNSUPPORTED,           // a pair of one type that does not convert
    FAULT_UNSUPPORTED_PAIR,      // a pair of types that does not convert, refused before its operand is read
    FAULT_UNKNOWN_TYPE,          // an option (word) that names no type
    FAULT_NO_OPERAND,            // no command or code after the types
    FAULT_NOT_RECOGNIZED,        // a code that names no command of the target's model
    FAULT_V1_CODE_UNNAMED,       // a Sapien v1 code without a name, as the first tool says it
    FAULT_NO_COMMAND,            // a text whose code (figure 0, as 32 bits) is no command
    FAULT_NOT_HEX,               // an operand (word) without the 0x of a hexadecimal code
    FAULT_UNKNOWN_NAME,          // an operand (word) that names no command
    FAULT_NO_FORM,               // a text of none of the forms -auto reads
    FAULT_READ_ERROR,            // standard input could not be read, for the reason (word)
    FAULT_LINE_TOO_LONG,         // a line longer than the line assembler holds (figure 0)
    FAULT_PRONTO_LINES_TOO_LONG, // a Pronto text over lines longer than figure 0
    FAULT_NO_PRONTO_TEXT,        // a stream of no Pronto text
    FAULT_NO_UIRT_TEXT,          // a stream of no UIRT text
    FAULT_NO_DEVICE_CODE,        // a source of codes a line that holds none
    FAULT_NO_FLIPPER_SIGNAL,     // a Flipper file without a signal
    FAULT_CODE_OF_NO_MODEL,      // a code whose robot is not known, written as a signal
    FAULT_EXPORT_NO_ENTITY,      // -export's entity id (word) is no remote's
    FAULT_EXPORT_DEVICE_EMPTY,   // a device's name (word) or topic is empty, holds an MQTT wildcard, or a quote,
    FAULT_EXPORT_DEVICE_WILDCARD,//   a backslash or a control character
    FAULT_EXPORT_DEVICE_QUOTE,
    FAULT_EXPORT_TOPIC_EMPTY,
    FAULT_EXPORT_TOPIC_WILDCARD,
    FAULT_EXPORT_TOPIC_QUOTE,

    // IR texts (irtext/).
    FAULT_UIRT_NOT_R,            // a UIRT text that is no R-type packet
    FAULT_UIRT_TOO_LONG,         // a UIRT text longer than the converter takes
    FAULT_PRONTO_TOO_LONG,       // a Pronto text longer than the converter takes
    FAULT_PRONTO_WORD_TOO_LARGE, // a burst word beyond what a UIRT value holds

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
