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

    // IR texts (irtext/).

    // Durations, frames and signals (raw/).

    // Devices' codes (devices/).
    FAULT_BROADLINK_NOT_PACKET,      // neither base64 nor hexadecimal
    FAULT_BROADLINK_EMPTY,           // no byte
    FAULT_BROADLINK_RF,              // an RF packet: 0 its band in MHz
    FAULT_BROADLINK_NOT_IR,          // 0 the first byte, 1 an IR packet's
    FAULT_BROADLINK_HEADER_CUT,      // fewer bytes than the header's
    FAULT_BROADLINK_CUT_SHORT,       // 0 the length field, 1 the bytes that follow the header
    FAULT_BROADLINK_LONG_CUT,        // a long duration without its two bytes
    FAULT_BROADLINK_TICKS_HIGH,      // written: 0 the duration in µs, 1 its ticks, 2 the most
    FAULT_SENDIR_NOT_SENDIR,         // the text begins otherwise
    FAULT_SENDIR_ADDRESS_FORM,       // word: module:connector
    FAULT_SENDIR_MODULE_HIGH,        // word: the module, 0 the most
    FAULT_SENDIR_CONNECTOR_HIGH,     // word: the connector, 0 the most
    FAULT_SENDIR_ID_FORM,            // word: the id
    FAULT_SENDIR_ID_HIGH,            // word: the id, 0 the most
    FAULT_SENDIR_CARRIER_FORM,       // word: the carrier, 0 and 1 the range
    FAULT_SENDIR_CARRIER_LOW,        // word: the carrier, 0 the least
    FAULT_SENDIR_CARRIER_HIGH,       // word: the carrier, 0 the most
    FAULT_SENDIR_REPEAT_FORM,        // word: the repeat count, 0 the most
    FAULT_SENDIR_REPEAT_HIGH,        // word: the repeat count, 0 the most
    FAULT_SENDIR_OFFSET_FORM,        // word: the offset
    FAULT_SENDIR_OFFSET_HIGH,        // word: the offset, 0 the most
    FAULT_SENDIR_DURATION_FORM,      // word: the duration
    FAULT_SENDIR_PERIODS_HIGH,       // word: the period count, 0 the most
    FAULT_SENDIR_UNPAIRED,           // an odd number of durations, or fewer than two
    FAULT_SENDIR_OFFSET_BEYOND,      // word: the offset
    FAULT_SENDIR_CARRIER_OUTSIDE,    // written: 0 the carrier, 1 and 2 the range
    FAULT_SENDIR_PERIODS_OVER,       // written: 0 the duration in µs, 1 its periods, 2 the carrier
    FAULT_TASMOTA_COMMAND,           // word: the command, 0 its character
    FAULT_TASMOTA_PROTOCOL_JSON,     // IRsend with a protocol's JSON
    FAULT_TASMOTA_NO_CARRIER,        // no comma after the carrier
    FAULT_TASMOTA_RAW_GC,            // the raw and gc forms
    FAULT_TASMOTA_CARRIER_FORM,      // word: the carrier, 0 its character
    FAULT_TASMOTA_DURATION_HIGH,     // word: the duration, 0 its character
    FAULT_TASMOTA_LETTER_UNSET,      // word: the letter, 0 its character
    FAULT_TASMOTA_CHARACTER,         // word: the character, 0 its place
    FAULT_TASMOTA_NO_DURATIONS,      // nothing between the separators
    FAULT_TASMOTA_JOINED_HIGH,       // 0 the sum of durations joined across a 0
    FAULT_TASMOTA_RAWDATA_FORM,      // "RawData" holds neither a list nor a text
    FAULT_TASMOTA_RAWDATA_CUT,       // "RawData" has no end
    FAULT_TASMOTA_CARRIER_OUTSIDE,   // written: 0 the carrier
    FAULT_TASMOTA_DURATION_OVER,     // written: 0 the duration in µs
    FAULT_TUYA_EMPTY,                // white space alone
    FAULT_TUYA_TOO_LONG,             // 0 the most characters
    FAULT_TUYA_NOT_BASE64,           // not base64, or more than a line's bytes
    FAULT_TUYA_LITERAL_CUT,          // 0 the block's byte, 1 the bytes it takes, 2 those that follow
    FAULT_TUYA_COPY_CUT,             // the same, of a copy block
    FAULT_TUYA_COPY_BEFORE_START,    // 0 the block's byte, 1 its distance, 2 the bytes made
    FAULT_TUYA_TOO_MANY_BYTES,       // more bytes than a signal holds
    FAULT_TUYA_ODD_BYTES,            // 0 the bytes made
    FAULT_TUYA_JOINED_HIGH,          // 0 the sum of durations joined across a 0
    FAULT_TUYA_DURATION_OVER,        // written: 0 the duration in µs
    FAULT_FLIPPER_BAD_LINE,          // word: the line as kept
    FAULT_FLIPPER_CARRIER_LOW,       // word: the frequency as kept, 0 the least
    FAULT_FLIPPER_CARRIER_HIGH,      // word: the frequency as kept, 0 the most
    FAULT_FLIPPER_DURATION_HIGH,     // word: the duration as kept, 0 the most
    FAULT_FLIPPER_TOO_MANY_VALUES,   // 0 the most values
    FAULT_FLIPPER_PARSED,            // word: the protocol
    FAULT_FLIPPER_NOT_RAW,           // no "type: raw"
    FAULT_FLIPPER_NO_DATA,           // no "data:" line
    FAULT_FLIPPER_REASON,            // word: the reason of a line made by a reader of durations
    FAULT_FLIPPER_CARRIER_OUTSIDE,   // written: 0 the carrier, 1 and 2 the range
    FAULT_FLIPPER_TOO_MANY_DURATIONS,  // written: 0 the durations, 1 the most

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
