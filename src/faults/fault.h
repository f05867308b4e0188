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
    FAULT_RAW_NOT_A_DURATION,      // a word of durations' text that is no number nor mode2 keyword, word
    FAULT_RAW_DURATION_TOO_LONG,   // a number beyond the longest duration, word; the longest
    FAULT_RAW_PULSES_TOO_LONG,     // adjacent pulses that add up beyond the longest duration; the longest
    FAULT_RAW_NO_NUMBER,           // a mode2 keyword without its number, word
    FAULT_RAW_TOO_MANY_DURATIONS,  // a frame of more durations than it holds; the most
    FAULT_RAW_BAD_CARRIER,         // a carrier that is no frequency or beyond the highest, word; the highest
    FAULT_RAW_LINE_TOO_LONG,       // a line longer than the line assembler holds; its line, the most
    FAULT_RAW_PASSED_OVER,         // the note of a line passed over that may be mistyped durations; its line, word
    FAULT_RAW_BIT_COUNT,           // a frame of bits the robots do not send; the bits
    FAULT_RAW_SPACE_NO_BIT,        // a space that is neither a 0 nor a 1; its length
    FAULT_RAW_LEAD_IN,             // a lead-in pulse too far from the lead-in; its length, the lead-in's
    FAULT_RAW_BIT_PULSE,           // a bit pulse too far from the bit pulse; its length, the bit pulse's
    FAULT_RAW_TIMING_MISFIT,       // two durations that no one receiver's shift fits; the first (pulse), the second, whether a pulse
    FAULT_RAW_V1_COMMAND,          // a frame of a Sapien v1 command, where the target is Sapien v2's
    FAULT_RAW_V2_COMMAND,          // a frame of a Sapien v2 command, where the target is Sapien v1's
    FAULT_RAW_CODE_ZERO,           // a frame of code 0, which is no command; the code
    FAULT_RAW_NO_DURATIONS,        // a text, capture or code without a duration
    FAULT_RAW_TOO_MANY_FRAMES,     // a code of more frames than a signal holds; the most
    FAULT_RAW_SUM_TOO_LONG,        // durations of one kind that add up beyond the longest; the longest
    FAULT_RAW_FRAME_TOO_LONG,      // a code's frame of more durations than a frame holds; the most
    FAULT_RAW_PRONTO_EXTRA_WORDS,  // a Pronto text with words beyond its pair counts; the burst words counted
    FAULT_RAW_BURST_WORDS_LONG,    // burst words of one kind that add up beyond the longest duration; the longest
    FAULT_RAW_SEQUENCE_TOO_LONG,   // a Pronto sequence or UIRT packet of more durations than a frame holds; the most
    FAULT_RAW_BURST_WORD_LONG,     // a burst word that lasts beyond the longest duration; the word, the longest
    FAULT_RAW_NO_FREQUENCY_WORD,   // a frame's carrier that no Pronto frequency word comes near; the carrier
    FAULT_RAW_PRONTO_WORD_LONG,    // a duration beyond a Pronto burst word (pulse); its length, the largest word
    FAULT_RAW_UIRT_VALUE_LONG,     // a duration beyond a UIRT value (pulse); its length, the largest value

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
    FAULT_FLIPPER_CARRIER_OUTSIDE,   // written: 0 the carrier, 1 and 2 the range
    FAULT_FLIPPER_TOO_MANY_DURATIONS,  // written: 0 the durations, 1 the most

    // The picture (svg/).
    FAULT_SVG_NO_FRAME,            // a picture of no frame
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
