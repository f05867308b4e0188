#pragma once

// What vexlo says, as kinds: every note, warning and refusal of a run is one kind with its figures,
// and the line that standard error shows is made from them. The list is stable: a kind keeps its
// number and its figures from one version to the next, and new kinds are added at the end of their
// section. Figures: 0 to 2 are the numbers the text places ({0} to {2}); word is the piece of the
// text at fault; name a second text it quotes; field the field of a format it names.

#include <cstdint>

namespace vexlo {

enum fault_kind : std::uint16_t {
    FAULT_NONE = 0,

    // Operands and the conversion path.
    FAULT_NO_VALUE = 1,            // refusal: a text (word) made without a value to convert
    FAULT_UNRECOGNIZED,            // refusal: a code of 0 or below, or a text, that gives no command
    FAULT_UNSUPPORTED,             // refusal: a pair of types that does not convert
    FAULT_UNKNOWN_TYPE,            // refusal: an option (word) that names no type
    FAULT_NO_OPERAND,              // refusal: no command or code after the types
    FAULT_NOT_RECOGNIZED,          // refusal: a code that names no command of the target's model
    FAULT_V1_CODE_UNNAMED,         // refusal: a Sapien v1 code without a name, as the first tool says it
    FAULT_NO_COMMAND,              // refusal: a text whose code (0, as 32 bits) is no command
    FAULT_NOT_HEX,                 // refusal: an operand (word) without the 0x of a hexadecimal code
    FAULT_UNKNOWN_NAME,            // refusal: an operand (word) that names no command
    FAULT_NO_FORM,                 // refusal: a text of none of the forms -auto reads (word: their list)
    FAULT_READ_ERROR,              // refusal: standard input could not be read, for the reason (word)
    FAULT_WRITE_ERROR,             // refusal: standard output could not be written, for the reason (word)
    FAULT_PRONTO_LINES_TOO_LONG,   // refusal: a Pronto text over lines longer than 0 characters
    FAULT_NO_PRONTO_TEXT,          // refusal: a stream of no Pronto text
    FAULT_NO_UIRT_TEXT,            // refusal: a stream of no UIRT text
    FAULT_NO_DEVICE_CODE,          // refusal: a source of codes a line that holds none
    FAULT_NO_FLIPPER_SIGNAL,       // refusal: a Flipper file without a signal
    FAULT_CODE_OF_NO_MODEL,        // refusal: a code whose robot is not known, written as a signal
    FAULT_OPERAND_NUL,             // refusal: an operand that holds a NUL byte at character 0
    FAULT_CODE_TOO_WIDE,           // refusal: a code (word) beyond a code of the robot (name), whose largest is 0
    FAULT_HINT,                    // note: the nearest names (word) to one that names nothing
    FAULT_NO_DIRECTION,            // note: a direction (word) beyond D7, as in an example (name)
    FAULT_DIRECTION_LETTER,        // note: a letter (word) where a direction's digit stands, as in an example (name)
    FAULT_HEX_DIGITS,              // refusal: a code (word) whose 0x no hexadecimal digits alone follow
    FAULT_NAME_OF_BOTH,            // refusal: a name (word) of both robots' commands, Sapien v1's 0 and Sapien v2's 1, told where no robot is named: read it as one of name
    FAULT_CODE_OF_EITHER,          // refusal: a code (word) told where no robot is named: read it as one of name
    FAULT_NAME_OF_OTHER,           // refusal: a name (word) of a command of Sapien v0, not of Sapien v1, whose codes are read

    // The first tool's carrier lines (their figure, a frequency in Hz, is the diagnostic's value).
    FAULT_FREQUENCY = 60,          // note: the frequency of a Pronto text is value
    FAULT_FREQUENCY_UNKNOWN,       // note: a Pronto text without a frequency word
    FAULT_CARRIER_ASSUMED,         // note: a UIRT text states no carrier: 39.2 kHz is assumed
    FAULT_CARRIER_UNEXPECTED,      // warning: a carrier (value) further from 39.2 kHz than the robots accept
    FAULT_CARRIER_UNKNOWN,         // warning: a Pronto text without a frequency word, decoded all the same
    FAULT_CARRIER_GIVEN_NONE,      // note: a code that states no carrier, written at the carrier 0 assumed

    // IR texts.
    FAULT_UIRT_NOT_R = 100,        // refusal: a UIRT text that is no R-type packet
    FAULT_UIRT_TOO_LONG,           // refusal: a UIRT text longer than 0 characters
    FAULT_PRONTO_TOO_LONG,         // refusal: a Pronto text longer than 0 characters
    FAULT_PRONTO_WORD_TOO_LARGE,   // refusal: a burst word beyond what a UIRT value holds
    FAULT_UIRT_NOT_HEX,            // refusal: a character (word) at 0 of a UIRT text that is no hexadecimal digit
    FAULT_UIRT_VALUE_CUT,          // refusal: a UIRT text that ends inside the value at character 0
    FAULT_PRONTO_WORD_FORM,        // refusal: a word (word) of a Pronto text, its 0th, that is not four hexadecimal digits
    FAULT_PRONTO_NOT_LEARNED,      // refusal: a Pronto text of the format word (word), a code of the kind name, not a learned one
    FAULT_PRONTO_HEADER_CUT,       // refusal: a Pronto text of 0 words, fewer than its header's four
    FAULT_PRONTO_WORDS_MISSING,    // refusal: a Pronto text of 0 burst words, where its pair counts give 1
    FAULT_PRONTO_NO_FREQUENCY,     // refusal: a learned Pronto text whose frequency word is 0
    FAULT_PRONTO_EXTRA_WORDS,      // refusal: a Pronto text of more words than its pair counts give (0 burst words counted)
    FAULT_PRONTO_FORMAT_UNKNOWN,   // refusal: a Pronto text of a format word (word) that no format of Pronto's has
    FAULT_PRONTO_PAIRS_HIGH,       // refusal, written: a Pronto sequence of 0 pairs, more than its count holds, 1

    // Durations, frames and signals.
    FAULT_RAW_NOT_A_DURATION = 200,  // refusal: a word of durations' text that is no number nor mode2 keyword
    FAULT_RAW_DURATION_TOO_LONG,   // refusal: a number (word) beyond the longest duration, 0
    FAULT_RAW_PULSES_TOO_LONG,     // refusal: adjacent pulses that add up beyond the longest duration, 0
    FAULT_RAW_NO_NUMBER,           // refusal: a mode2 keyword (word) without its number
    FAULT_RAW_TOO_MANY_DURATIONS,  // refusal: a frame of more durations than 0
    FAULT_RAW_BAD_CARRIER,         // refusal: a carrier (word) that is no frequency or beyond the highest, 0
    FAULT_RAW_LINE_TOO_LONG,       // refusal: a line (0) longer than the line assembler holds (1)
    FAULT_RAW_PASSED_OVER,         // note: a line (0) passed over that may be mistyped durations (word)
    FAULT_RAW_BIT_COUNT,           // refusal: a frame of 0 bits, which the robots do not send
    FAULT_RAW_SPACE_NO_BIT,        // refusal: a space of 0 µs that is neither a 0 nor a 1
    FAULT_RAW_LEAD_IN,             // refusal: a lead-in pulse of 0 µs too far from the lead-in, 1
    FAULT_RAW_BIT_PULSE,           // refusal: a bit pulse of 0 µs too far from the bit pulse, 1
    FAULT_RAW_TIMING_MISFIT,       // refusal: two durations (0, 1) that no one receiver's shift fits; 2 whether the second is a pulse
    FAULT_RAW_V1_COMMAND,          // refusal: a frame of a Sapien v1 command, where the target is Sapien v2's
    FAULT_RAW_V2_COMMAND,          // refusal: a frame of a Sapien v2 command, where the target is Sapien v1's
    FAULT_RAW_CODE_ZERO,           // refusal: a frame of code 0, which is no command
    FAULT_RAW_NO_DURATIONS,        // refusal: a text, capture or code without a duration
    FAULT_RAW_SIGNAL_TOO_LONG,     // refusal: a code of more durations than a signal holds, 0
    FAULT_RAW_SUM_TOO_LONG,        // refusal: durations of one kind that add up beyond the longest, 0
    FAULT_RAW_FRAME_TOO_LONG,      // refusal: a code's frame of more durations than a frame holds, 0
    FAULT_RAW_BURST_WORDS_LONG,    // refusal: burst words of one kind that add up beyond the longest duration, 0
    FAULT_RAW_SEQUENCE_TOO_LONG,   // refusal: a Pronto sequence or UIRT packet of more durations than a frame holds, 0
    FAULT_RAW_BURST_WORD_LONG,     // refusal: a burst word (0) that lasts beyond the longest duration, 1
    FAULT_RAW_NO_FREQUENCY_WORD,   // refusal: a frame's carrier (0) that no Pronto frequency word comes near
    FAULT_RAW_PRONTO_WORD_LONG,    // refusal: a duration (0) beyond a Pronto burst word, 1 periods
    FAULT_RAW_UIRT_VALUE_LONG,     // refusal: a duration (0) beyond a UIRT value, 1 periods
    FAULT_RAW_ZERO_DURATION,       // refusal: a duration of 0 µs, the 0th of its code

    // Devices' codes: Broadlink.
    FAULT_BROADLINK_NOT_PACKET = 300,  // refusal: neither base64 nor hexadecimal
    FAULT_BROADLINK_EMPTY,         // refusal: no byte
    FAULT_BROADLINK_RF,            // refusal: an RF packet of the band 0 MHz
    FAULT_BROADLINK_NOT_IR,        // refusal: a packet of the first byte 0, where an IR packet has 1
    FAULT_BROADLINK_HEADER_CUT,    // refusal: fewer bytes than the header's
    FAULT_BROADLINK_CUT_SHORT,     // refusal: a length field of 0 bytes, where 1 follow the header
    FAULT_BROADLINK_LONG_CUT,      // refusal: a long duration without its two bytes
    FAULT_BROADLINK_TICKS_HIGH,    // refusal, written: a duration of 0 µs, 1 ticks, more than 2
    FAULT_BROADLINK_TRAILING,      // refusal: a byte 0 at byte 1 of the text after its packet, neither padding nor a packet
    FAULT_BROADLINK_LENGTH_HIGH,   // refusal, written: a packet of 0 bytes of durations, more than its length holds, 1

    // sendir.
    FAULT_SENDIR_NOT_SENDIR = 320, // refusal: the text begins otherwise
    FAULT_SENDIR_ADDRESS_FORM,     // refusal: the module:connector (word) is not two numbers
    FAULT_SENDIR_ID_FORM,          // refusal: the id (word) is no number
    FAULT_SENDIR_CARRIER_FORM,     // refusal: the carrier (word) is no frequency from 0 to 1
    FAULT_SENDIR_REPEAT_FORM,      // refusal: the repeat count (word) is no number from 1 to 0
    FAULT_SENDIR_OFFSET_FORM,      // refusal: the offset (word) is no odd number
    FAULT_SENDIR_DURATION_FORM,    // refusal: a duration (word) is no number of periods
    FAULT_SENDIR_UNPAIRED,         // refusal: an odd number of durations, or fewer than two
    FAULT_SENDIR_OFFSET_BEYOND,    // refusal: the offset (word) lies beyond the durations
    FAULT_SENDIR_CARRIER_OUTSIDE,  // refusal, written: a carrier of 0 Hz outside 1 to 2
    FAULT_SENDIR_PERIODS_OVER,     // refusal, written: a duration of 0 µs, 1 periods at 2 Hz, more than 65535

    // Tasmota.
    FAULT_TASMOTA_COMMAND = 340,   // refusal: the command (word) at character 0 is not IRsend
    FAULT_TASMOTA_PROTOCOL_JSON,   // refusal: IRsend with a protocol's JSON
    FAULT_TASMOTA_NO_CARRIER,      // refusal: no comma after the carrier
    FAULT_TASMOTA_RAW_GC,          // refusal: the raw and gc forms
    FAULT_TASMOTA_CARRIER_FORM,    // refusal: the carrier (word) at character 0 is no figure the device takes
    FAULT_TASMOTA_DURATION_HIGH,   // refusal: the duration (word) at character 0 beyond 65535 µs
    FAULT_TASMOTA_LETTER_UNSET,    // refusal: the letter (word) at character 0 stands for no number yet
    FAULT_TASMOTA_CHARACTER,       // refusal: the character (word) at character 0 is none the form holds
    FAULT_TASMOTA_NO_DURATIONS,    // refusal: nothing between the separators
    FAULT_TASMOTA_RAWDATA_FORM,    // refusal: "RawData" holds neither a list nor a text
    FAULT_TASMOTA_RAWDATA_CUT,     // refusal: "RawData" has no end
    FAULT_TASMOTA_CARRIER_OUTSIDE, // refusal, written: a carrier of 0 Hz that IRsend cannot send
    FAULT_TASMOTA_DURATION_OVER,   // refusal, written: a duration of 0 µs beyond 65535

    // Tuya.
    FAULT_TUYA_EMPTY = 360,        // refusal: white space alone
    FAULT_TUYA_TOO_LONG,           // refusal: a code longer than 0 characters
    FAULT_TUYA_NOT_BASE64,         // refusal: not base64, or more than a line's bytes
    FAULT_TUYA_LITERAL_CUT,        // refusal: a literal block at byte 0 that takes 1 bytes, where 2 follow
    FAULT_TUYA_COPY_CUT,           // refusal: the same, of a copy block
    FAULT_TUYA_COPY_BEFORE_START,  // refusal: a copy block at byte 0 that reaches 1 bytes back, where 2 have been made
    FAULT_TUYA_TOO_MANY_BYTES,     // refusal: more bytes than a signal holds
    FAULT_TUYA_ODD_BYTES,          // refusal: a stream that makes 0 bytes, an odd number
    FAULT_TUYA_DURATION_OVER,      // refusal, written: a duration of 0 µs beyond 65535

    // The Flipper Zero's files.
    FAULT_FLIPPER_BAD_LINE = 380,  // refusal: a line (word) that is no line of the format
    FAULT_FLIPPER_CARRIER_LOW,     // refusal: a frequency (word) below 0
    FAULT_FLIPPER_CARRIER_HIGH,    // refusal: a frequency (word) above 0
    FAULT_FLIPPER_DURATION_HIGH,   // refusal: a duration (word) above 0
    FAULT_FLIPPER_TOO_MANY_VALUES, // refusal: more than 0 values in "data:"
    FAULT_FLIPPER_PARSED,          // refusal: a parsed signal of the protocol (word), not durations
    FAULT_FLIPPER_NOT_RAW,         // refusal: no "type: raw"
    FAULT_FLIPPER_NO_DATA,         // refusal: no "data:" line
    FAULT_FLIPPER_CARRIER_OUTSIDE, // refusal, written: a carrier of 0 Hz outside 1 to 2
    FAULT_FLIPPER_TOO_MANY_DURATIONS,  // refusal, written: a signal of 0 durations, more than 1
    FAULT_FLIPPER_TOO_MANY_SIGNALS,    // refusal, written: a file of more than 0 signals, whose names could no longer be told apart
    FAULT_FLIPPER_NAME_CUT,        // note, written: a name (word) cut to the Flipper's 0 bytes, as written (name)

    // Fields of a format, named by the diagnostic's field.
    FAULT_FIELD_ABOVE = 420,       // refusal: a field's figure (word) more than 0
    FAULT_FIELD_BELOW,             // refusal: a field's figure (word) less than 0
    FAULT_FIELD_EMPTY,             // refusal: an export's field (word) is empty
    FAULT_FIELD_WILDCARD,          // refusal: an export's field (word) holds an MQTT wildcard
    FAULT_FIELD_QUOTE,             // refusal: an export's field (word) holds what its quoted text cannot
    FAULT_FIELD_NOT_UTF8,          // refusal: an export's field is no valid UTF-8 (its byte 0 is the first that is not)

    // Whole remotes.
    FAULT_EXPORT_NO_ENTITY = 440,  // refusal: an entity id (word) that is no remote's
    FAULT_EXPORT_USAGE,            // refusal: -export's operands, with the formats it writes (word)
    FAULT_EXPORT_ONE_ROBOT,        // refusal: a format (word) that holds one robot's commands, given neither

    // The picture.
    FAULT_SVG_NO_FRAME = 500,      // refusal: a picture of no frame

    // JSON files (code libraries). Each but the first stands on a line, its figure 0; name is the
    // path to the value at fault: keys in quotes and indices from 0, joined by "/", or "the top
    // value"; word the text at fault.
    FAULT_JSON_TOO_LARGE = 600,    // refusal: a file of 0 bytes, more than 1 are read
    FAULT_JSON_EMPTY,              // refusal: a file of white space alone
    FAULT_JSON_AFTER_VALUE,        // refusal: text (word) after the file's one value
    FAULT_JSON_NOT_A_VALUE,        // refusal: a word (word) where a value stands that is none
    FAULT_JSON_TOO_DEEP,           // refusal: objects and arrays nested more than 1 deep
    FAULT_JSON_CUT_SHORT,          // refusal: the file ends inside an object or array, without its bracket (word)
    FAULT_JSON_NO_KEY,             // refusal: a member that begins (word) without a key in quotes
    FAULT_JSON_NO_COLON,           // refusal: a key followed (word) by no colon
    FAULT_JSON_NO_MEMBER_END,      // refusal: a member followed (word) by neither a comma nor "}"
    FAULT_JSON_NO_ELEMENT_END,     // refusal: an element followed (word) by neither a comma nor "]"
    FAULT_JSON_TRAILING_COMMA,     // refusal: a comma just before the bracket (word) that closes an object or array
    FAULT_JSON_DUPLICATE_KEY,      // refusal: a key (word, as written) that its object has on line 1 already
    FAULT_JSON_STRING_CUT,         // refusal: a string without its closing quote
    FAULT_JSON_CONTROL_CHARACTER,  // refusal: a string that holds the control character 1 unescaped
    FAULT_JSON_BAD_ESCAPE,         // refusal: a backslash before a character (word) that begins no escape
    FAULT_JSON_UNICODE_ESCAPE,     // refusal: a Unicode escape whose four characters (word) are not all hexadecimal digits
    FAULT_JSON_LONE_SURROGATE,     // refusal: a Unicode escape (word) of a UTF-16 surrogate without its other half
    FAULT_JSON_NOT_UTF8,           // refusal: the byte 1, which begins no UTF-8 character
    FAULT_JSON_NUMBER_START,       // refusal: a number (word) that begins with "+" or "."
    FAULT_JSON_NUMBER_ZERO,        // refusal: a number (word) whose leading 0 other digits follow
    FAULT_JSON_NUMBER_SIGN,        // refusal: a number (word) without a digit after its minus sign
    FAULT_JSON_NUMBER_POINT,       // refusal: a number (word) without a digit after its decimal point
    FAULT_JSON_NUMBER_EXPONENT,    // refusal: a number (word) without a digit in its exponent
    FAULT_JSON_NUMBER_FORM,        // refusal: a number (word) that goes on past JSON's grammar of one
    FAULT_JSON_NUMBER_LARGE,       // refusal: a number (word) of 10^1 or more
    FAULT_JSON_NUMBER_SMALL,       // refusal: a number (word) other than 0 but nearer it than 10^-1

    // Code libraries (Home Assistant's Broadlink store, SmartIR files, HAIR wigs) and the JSON
    // lines of Home Assistant and Zigbee2MQTT. A refusal of a file's layout stands on a line, its
    // figure 0, and name is the path to the value at fault, as the JSON files' refusals say it.
    FAULT_LIBRARY_UNREADABLE = 640,  // refusal: a library file (word) that could not be read, for the reason (name)
    FAULT_LIBRARY_FIELD_MISSING,     // refusal: a file without the field (word) that its kind (name) needs
    FAULT_LIBRARY_NOT_OBJECT,        // refusal: a value (name) that should be an object
    FAULT_LIBRARY_NOT_STRING,        // refusal: a value (name) that should be a string
    FAULT_LIBRARY_NOT_LIST,          // refusal: a value (name) that should be a list
    FAULT_LIBRARY_ENCODING,          // refusal: a SmartIR controller and encoding (word) whose codes are not read (name: those that are)
    FAULT_LIBRARY_WIG_FORMAT,        // refusal: a wig's format (word) that is not hair-wig/1 to hair-wig/1
    FAULT_LIBRARY_TOO_MANY_CODES,    // refusal: a file of more than 1 codes
    FAULT_LIBRARY_NAMES_FULL,        // refusal: a code whose name would take the names past 1 bytes
    FAULT_LIBRARY_TEXTS_FULL,        // refusal: a code whose text would take the codes written past 1 bytes
    FAULT_LIBRARY_CODE_NOT_TEXT,     // refusal: a code that is no string but a word
    FAULT_LIBRARY_CODE_TOO_LONG,     // refusal: a code whose text is longer than 0 bytes
    FAULT_LIBRARY_FIELD_RANGE,       // refusal: a code's field (name) whose value (word) is no whole number from 1 to 2
    FAULT_LIBRARY_SECOND_PACKET,     // refusal: a code that holds a second packet, which one code of a library cannot
    FAULT_LIBRARY_NAMES_STAY,        // note: the codes of a library (word) are written without their names, as the target (name) has none
    FAULT_LIBRARY_NAME_NOT_UTF8,     // refusal: a name whose byte 0 begins no UTF-8 character, which a library cannot hold
    FAULT_LIBRARY_WIG_EXCLUSIVE,     // warning: a wig signal with both ditto_count and bypass_protocol
    FAULT_HAJSON_NO_CODE,            // refusal: a JSON line without "timings", "learned_ir_code" or "ir_code_to_send"
    FAULT_HAJSON_TIMING,             // refusal: a timing (word) at place 1 that is no whole number of microseconds from -2 to 2 but 0
    FAULT_HAJSON_MODULATION,         // refusal: a modulation (word) that is no carrier from 1 to 2 Hz
    FAULT_HAJSON_REPEAT_COUNT,       // note: a repeat_count of 0, which the timings are taken to hold already, as Home Assistant takes them
    FAULT_HAJSON_NO_PAYLOAD,         // refusal: a line (word) whose payload after the topic is no JSON object
    FAULT_LIBRARY_PATHS_FULL,        // refusal: a code whose name would take the names and the paths they lie under past 1
    FAULT_LIBRARY_ONE_FILE,          // refusal: a library source given more than one operand, the second (word)
};

// The field of a format that a fault names, where one does.
enum fault_field : std::uint8_t {
    FIELD_NONE = 0,
    FIELD_SENDIR_MODULE,
    FIELD_SENDIR_CONNECTOR,
    FIELD_SENDIR_ID,
    FIELD_SENDIR_CARRIER,
    FIELD_SENDIR_REPEAT,
    FIELD_SENDIR_OFFSET,
    FIELD_SENDIR_PERIODS,
    FIELD_EXPORT_DEVICE,
    FIELD_EXPORT_TOPIC,
    FIELD_EXPORT_ENTITY,
    FIELD_TASMOTA_REPEAT,
};

// How much a diagnostic weighs: a refusal makes the run end with status 1.
enum fault_severity : std::uint8_t { SEVERITY_NOTE, SEVERITY_WARNING, SEVERITY_REFUSAL };

}  // namespace vexlo
