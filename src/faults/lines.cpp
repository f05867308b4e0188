#include <algorithm>
#include <array>
#include <cstddef>

#include "characters.h"
#include "irtext/put_text.h"
#include "lines.h"
#include "six_decimals.h"
#include "text_from.h"

namespace vexlo {
namespace {

// Each kind's row: its stable name, its weight, the figures its text places and the text. In a
// text, {0}, {1} and {2} stand for the figures in decimal, {h0} for the first in hexadecimal as
// "%x" writes it, {b0} for it as two hexadecimal digits, {p} for "pulse" or "space", {p2} for
// them as the third figure is 1 or 0, {s0} for the "s" of a plural unless the first figure is 1,
// {0:one|other} for "one" where the figure is 1, else "other" ("{1} byte{1:|s}"), {w} for the
// word cut to its first quoted_word bytes (whole characters, "..." after where it was cut), {W}
// for the word whole and {k} for the word as a reader kept it, "..." after it where word_size
// says there was more, {N} for the name, {F}, {f} and {u} for the field's format, name and unit,
// and {r} for the value as "%lf" prints it. A text that begins {L} is of a line of its own,
// "line N: " by its first figure, which it names in place of the line of the place where it is
// said. What a text places is its row's "uses": 0 to 2 for the figures, w the word, n the name,
// f the field, p whether a pulse, r the value; a check below holds the two together.
// The texts are character arrays, so that the program has no pointer of the table to relocate
// when it starts.
struct fault_text {
    fault_kind kind;
    char name[28];
    fault_severity severity;
    char uses[8];
    char text[136];
};
constexpr fault_severity note = SEVERITY_NOTE, warning = SEVERITY_WARNING, refusal = SEVERITY_REFUSAL;
constexpr fault_text fault_texts[] = {
    // kind                         name                        weight   uses   text
    {FAULT_NONE,                    "none",                     note,    "",    ""},

    // Operands and the conversion path.
    {FAULT_NO_VALUE,                "no_value",                 refusal, "",    "the text holds no value to convert"},
    {FAULT_UNRECOGNIZED,            "unrecognized",             refusal, "",    "unrecognized"},
    {FAULT_UNSUPPORTED,             "unsupported",              refusal, "",    "unsupported combination"},
    {FAULT_UNKNOWN_TYPE,            "unknown_type",             refusal, "w",   "unrecognized type {W}"},
    {FAULT_NO_OPERAND,              "no_operand",               refusal, "",    "missing command_or_code argument"},
    {FAULT_NOT_RECOGNIZED,          "not_recognized",           refusal, "",    "not recognized"},
    {FAULT_V1_CODE_UNNAMED,         "v1_code_unnamed",          refusal, "",    "unrecongized code"},
    {FAULT_NO_COMMAND,              "no_command",               refusal, "",    "the text decodes to no command"},
    {FAULT_NOT_HEX,                 "not_hex",                  refusal, "w",   "argument {W}: expected hex-constant starting with 0x"},
    {FAULT_UNKNOWN_NAME,            "unknown_name",             refusal, "w",   "unrecognized command: {W}"},
    {FAULT_NO_FORM,                 "no_form",                  refusal, "w",   "the text is none of the forms read: {W}"},
    {FAULT_READ_ERROR,              "read_error",               refusal, "w",   "read error: {W}"},
    {FAULT_WRITE_ERROR,             "write_error",              refusal, "w",   "write error: {W}"},
    {FAULT_PRONTO_LINES_TOO_LONG,   "pronto_lines_too_long",    refusal, "0",   "a Pronto text longer than {0} characters"},
    {FAULT_NO_PRONTO_TEXT,          "no_pronto_text",           refusal, "",    "no Pronto text in the input"},
    {FAULT_NO_UIRT_TEXT,            "no_uirt_text",             refusal, "",    "no UIRT text in the input"},
    {FAULT_NO_DEVICE_CODE,          "no_device_code",           refusal, "",    "no code in the text"},
    {FAULT_NO_FLIPPER_SIGNAL,       "no_flipper_signal",        refusal, "",    "no signal in the Flipper file"},
    {FAULT_CODE_OF_NO_MODEL,        "code_of_no_model",         refusal, "",    "a code of neither robot has no frame to write"},
    {FAULT_OPERAND_NUL,             "operand_nul",              refusal, "0",   "the operand holds a NUL byte at character {0}"},
    {FAULT_CODE_TOO_WIDE,           "code_too_wide",            refusal, "0wn", "the code {W} is more than a {N} code holds (0x{h0})"},
    {FAULT_HINT,                    "hint",                     note,    "w",   "did you mean {W}?"},
    {FAULT_NO_DIRECTION,            "no_direction",             note,    "wn",  "{W} is no direction: D0 to D7, as in {N}"},
    {FAULT_DIRECTION_LETTER,        "direction_letter",         note,    "wn",  "{W} stands for a direction, D0 to D7: {N}"},
    {FAULT_HEX_DIGITS,              "hex_digits",               refusal, "w",   "argument {W}: expected hexadecimal digits after its 0x"},
    {FAULT_NAME_OF_BOTH,            "name_of_both",             refusal, "01wn","{W} is a command of both robots, Sapien v1's 0x{h0} and Sapien v2's 0x{h1}: read it as {N}"},
    {FAULT_CODE_OF_EITHER,          "code_of_either",           refusal, "wn",  "{w} could be a code of either robot: read it as {N}"},
    {FAULT_NAME_OF_OTHER,           "name_of_other",            refusal, "01w", "{W} is a Sapien v{0} command, not one of Sapien v{1}"},

    // The first tool's carrier lines.
    {FAULT_FREQUENCY,               "frequency",                note,    "r",   "the frequency is {r}Hz"},
    {FAULT_FREQUENCY_UNKNOWN,       "frequency_unknown",        note,    "",    "the frequency is unknown"},
    {FAULT_CARRIER_ASSUMED,         "carrier_assumed",          note,    "",    "assuming 39.2 kHz"},
    {FAULT_CARRIER_UNEXPECTED,      "carrier_unexpected",       warning, "r",   "warning, unexpected carrier frequency {r}"},
    {FAULT_CARRIER_UNKNOWN,         "carrier_unknown",          warning, "",    "warning, unknown carrier frequency"},
    {FAULT_CARRIER_GIVEN_NONE,      "carrier_given_none",       note,    "0",   "the code gives no carrier: {0} Hz assumed"},

    // IR texts.
    {FAULT_UIRT_NOT_R,              "uirt_not_r",               refusal, "",    "only R-type UIRT packets are recognized"},
    {FAULT_UIRT_TOO_LONG,           "uirt_too_long",            refusal, "0",   "UIRT texts longer than {0} characters are not converted"},
    {FAULT_PRONTO_TOO_LONG,         "pronto_too_long",          refusal, "0",   "Pronto texts longer than {0} characters are not converted"},
    {FAULT_PRONTO_WORD_TOO_LARGE,   "pronto_word_too_large",    refusal, "",    "burst words above 7fff cannot be written as UIRT values"},
    {FAULT_UIRT_NOT_HEX,            "uirt_not_hex",             refusal, "0w",  "the UIRT text holds \"{w}\" at character {0}, where its values are pairs of hexadecimal digits"},
    {FAULT_UIRT_VALUE_CUT,          "uirt_value_cut",           refusal, "0",   "the UIRT text ends inside the value at character {0}"},
    {FAULT_PRONTO_WORD_FORM,        "pronto_word_form",         refusal, "0w",  "the Pronto text's word {0}, \"{w}\", is not four hexadecimal digits"},
    {FAULT_PRONTO_NOT_LEARNED,      "pronto_not_learned",       refusal, "wn",  "a Pronto {N} code ({W}), not a learned code"},
    {FAULT_PRONTO_HEADER_CUT,       "pronto_header_cut",        refusal, "0",   "the Pronto text has {0} word{s0}, fewer than the four of its header"},
    {FAULT_PRONTO_WORDS_MISSING,    "pronto_words_missing",     refusal, "01",  "the Pronto text holds {0} burst word{s0}, where its pair counts give {1}"},
    {FAULT_PRONTO_NO_FREQUENCY,     "pronto_no_frequency",      refusal, "",    "the Pronto text's frequency word is 0000, which gives no carrier"},
    {FAULT_PRONTO_EXTRA_WORDS,      "pronto_extra_words",       refusal, "0",   "the Pronto text holds more words than its pair counts give: {0} burst words"},
    {FAULT_PRONTO_FORMAT_UNKNOWN,   "pronto_format_unknown",    refusal, "w",   "the Pronto format word {W} is not 0000, the word of a learned code"},
    {FAULT_PRONTO_PAIRS_HIGH,       "pronto_pairs_high",        refusal, "01",  "a Pronto sequence of {0} pairs, more than its pair count holds ({1})"},

    // Durations, frames and signals.
    {FAULT_RAW_NOT_A_DURATION,      "raw_not_a_duration",       refusal, "w",   "\"{w}\" is no duration"},
    {FAULT_RAW_DURATION_TOO_LONG,   "raw_duration_too_long",    refusal, "0w",  "\"{w}\" is longer than a duration can be ({0} \u00b5s)"},
    {FAULT_RAW_PULSES_TOO_LONG,     "raw_pulses_too_long",      refusal, "0",   "pulses that add up to more than {0} \u00b5s"},
    {FAULT_RAW_NO_NUMBER,           "raw_no_number",            refusal, "w",   "\"{W}\" without its number"},
    {FAULT_RAW_TOO_MANY_DURATIONS,  "raw_too_many_durations",   refusal, "0",   "more than {0} durations"},
    {FAULT_RAW_BAD_CARRIER,         "raw_bad_carrier",          refusal, "0w",  "the carrier \"{w}\" is no frequency from 0 to {0} Hz"},
    {FAULT_RAW_LINE_TOO_LONG,       "raw_line_too_long",        refusal, "01",  "{L}longer than {1} characters"},
    {FAULT_RAW_PASSED_OVER,         "raw_passed_over",          note,    "0w",  "{L}\"{w}\" is passed over as no durations"},
    {FAULT_RAW_BIT_COUNT,           "raw_bit_count",            refusal, "0",   "{0} bit{s0}, where the robots send 8 or 12"},
    {FAULT_RAW_SPACE_NO_BIT,        "raw_space_no_bit",         refusal, "0",   "a space of {0} \u00b5s is neither a 0 nor a 1"},
    {FAULT_RAW_LEAD_IN,             "raw_lead_in",              refusal, "01",  "a lead-in pulse of {0} \u00b5s is no {1} \u00b5s lead-in"},
    {FAULT_RAW_BIT_PULSE,           "raw_bit_pulse",            refusal, "01",  "a pulse of {0} \u00b5s is no {1} \u00b5s bit pulse"},
    {FAULT_RAW_TIMING_MISFIT,       "raw_timing_misfit",        refusal, "012p","a {p} of {0} \u00b5s and a {p2} of {1} \u00b5s do not fit one receiver's timing"},
    {FAULT_RAW_V1_COMMAND,          "raw_v1_command",           refusal, "",    "a Sapien v1 command, not one of Sapien v2"},
    {FAULT_RAW_V2_COMMAND,          "raw_v2_command",           refusal, "",    "a Sapien v2 command, not one of Sapien v1"},
    {FAULT_RAW_CODE_ZERO,           "raw_code_zero",            refusal, "0",   "0x{h0}"},
    {FAULT_RAW_NO_DURATIONS,        "raw_no_durations",         refusal, "",    "no durations in the text"},
    {FAULT_RAW_SIGNAL_TOO_LONG,     "raw_signal_too_long",      refusal, "0",   "a code of more than {0} durations"},
    {FAULT_RAW_SUM_TOO_LONG,        "raw_sum_too_long",         refusal, "0",   "durations that add up to more than {0} \u00b5s"},
    {FAULT_RAW_FRAME_TOO_LONG,      "raw_frame_too_long",       refusal, "0",   "a frame of more than {0} durations"},
    {FAULT_RAW_BURST_WORDS_LONG,    "raw_burst_words_long",     refusal, "0",   "burst words that add up to more than {0} \u00b5s"},
    {FAULT_RAW_SEQUENCE_TOO_LONG,   "raw_sequence_too_long",    refusal, "0",   "a sequence of more than {0} durations"},
    {FAULT_RAW_BURST_WORD_LONG,     "raw_burst_word_long",      refusal, "01",  "the burst word {0} lasts longer than a duration can be ({1} \u00b5s)"},
    {FAULT_RAW_NO_FREQUENCY_WORD,   "raw_no_frequency_word",    refusal, "0",   "a carrier of {0} Hz has no Pronto frequency word"},
    {FAULT_RAW_PRONTO_WORD_LONG,    "raw_pronto_word_long",     refusal, "01p", "a {p} of {0} \u00b5s is longer than a Pronto burst word holds ({1} periods)"},
    {FAULT_RAW_UIRT_VALUE_LONG,     "raw_uirt_value_long",      refusal, "01p", "a {p} of {0} \u00b5s is longer than a UIRT value holds ({1} periods)"},
    {FAULT_RAW_ZERO_DURATION,       "raw_zero_duration",        refusal, "0",   "a duration of 0 \u00b5s at word {0}"},

    // Broadlink.
    {FAULT_BROADLINK_NOT_PACKET,    "broadlink_not_packet",     refusal, "",    "the text is neither the base64 nor the hexadecimal of a Broadlink packet"},
    {FAULT_BROADLINK_EMPTY,         "broadlink_empty",          refusal, "",    "no Broadlink packet in the text"},
    {FAULT_BROADLINK_RF,            "broadlink_rf",             refusal, "0",   "a Broadlink RF packet ({0} MHz), not infra-red"},
    {FAULT_BROADLINK_NOT_IR,        "broadlink_not_ir",         refusal, "01",  "no Broadlink IR packet: it begins with the byte 0x{b0}, an IR packet with 0x{b1}"},
    {FAULT_BROADLINK_HEADER_CUT,    "broadlink_header_cut",     refusal, "",    "the Broadlink packet is cut short in its header"},
    {FAULT_BROADLINK_CUT_SHORT,     "broadlink_cut_short",      refusal, "01",  "the Broadlink packet is cut short: its length is {0} bytes, {1} follow"},
    {FAULT_BROADLINK_LONG_CUT,      "broadlink_long_cut",       refusal, "",    "the Broadlink packet is cut short inside a long duration"},
    {FAULT_BROADLINK_TICKS_HIGH,    "broadlink_ticks_high",     refusal, "012p","a {p} of {0} \u00b5s is {1} ticks, more than a Broadlink packet holds ({2})"},
    {FAULT_BROADLINK_TRAILING,      "broadlink_trailing",       refusal, "01",  "the Broadlink text holds the byte 0x{b0} at byte {1}, after its packet: neither padding nor another packet"},
    {FAULT_BROADLINK_LENGTH_HIGH,   "broadlink_length_high",    refusal, "01",  "a Broadlink packet of {0} bytes, more than its length holds ({1})"},

    // sendir.
    {FAULT_SENDIR_NOT_SENDIR,       "sendir_not_sendir",        refusal, "",    "sendir: the text does not begin with \"sendir,\""},
    {FAULT_SENDIR_ADDRESS_FORM,     "sendir_address_form",      refusal, "w",   "sendir: the module:connector \"{w}\" is not two numbers with a colon between"},
    {FAULT_SENDIR_ID_FORM,          "sendir_id_form",           refusal, "w",   "sendir: the id \"{w}\" is no number"},
    {FAULT_SENDIR_CARRIER_FORM,     "sendir_carrier_form",      refusal, "01w", "sendir: the carrier \"{w}\" is no frequency from {0} to {1} Hz"},
    {FAULT_SENDIR_REPEAT_FORM,      "sendir_repeat_form",       refusal, "0w",  "sendir: the repeat count \"{w}\" is no number from 1 to {0}"},
    {FAULT_SENDIR_OFFSET_FORM,      "sendir_offset_form",       refusal, "w",   "sendir: the offset \"{w}\" is no odd number"},
    {FAULT_SENDIR_DURATION_FORM,    "sendir_duration_form",     refusal, "w",   "sendir: the duration \"{w}\" is no number of periods"},
    {FAULT_SENDIR_UNPAIRED,         "sendir_unpaired",          refusal, "",    "sendir: the durations do not come in on and off pairs"},
    {FAULT_SENDIR_OFFSET_BEYOND,    "sendir_offset_beyond",     refusal, "w",   "sendir: the offset \"{w}\" lies beyond the durations"},
    {FAULT_SENDIR_CARRIER_OUTSIDE,  "sendir_carrier_outside",   refusal, "012", "a carrier of {0} Hz is outside sendir's {1} to {2} Hz"},
    {FAULT_SENDIR_PERIODS_OVER,     "sendir_periods_over",      refusal, "012p","a {p} of {0} \u00b5s is {1} periods at {2} Hz, more than sendir's 65535"},

    // Tasmota.
    {FAULT_TASMOTA_COMMAND,         "tasmota_command",          refusal, "0w",  "tasmota: the command \"{w}\" at character {0} is not IRsend"},
    {FAULT_TASMOTA_PROTOCOL_JSON,   "tasmota_protocol_json",    refusal, "",    "tasmota: IRsend with a protocol's JSON names no durations"},
    {FAULT_TASMOTA_NO_CARRIER,      "tasmota_no_carrier",       refusal, "",    "tasmota: no carrier and durations: IRsend takes <Hz>,<duration>,<duration>,..."},
    {FAULT_TASMOTA_RAW_GC,          "tasmota_raw_gc",           refusal, "",    "tasmota: IRsend raw and gc forms (bit streams, Global Cach\u00e9 periods) are not read: durations only"},
    {FAULT_TASMOTA_CARRIER_FORM,    "tasmota_carrier_form",     refusal, "0w",  "tasmota: the carrier \"{w}\" at character {0} is no figure from 0 to 65535 (0 for 38 kHz, below 1000 in kHz)"},
    {FAULT_TASMOTA_DURATION_HIGH,   "tasmota_duration_high",    refusal, "0w",  "tasmota: the duration \"{w}\" at character {0} is more than the 65535 \u00b5s that the device holds"},
    {FAULT_TASMOTA_LETTER_UNSET,    "tasmota_letter_unset",     refusal, "0w",  "tasmota: the letter \"{w}\" at character {0} stands for no number yet (the device would send 0)"},
    {FAULT_TASMOTA_CHARACTER,       "tasmota_character",        refusal, "0w",  "tasmota: the character \"{w}\" at character {0} is neither a number, a letter, a sign nor a comma"},
    {FAULT_TASMOTA_NO_DURATIONS,    "tasmota_no_durations",     refusal, "",    "tasmota: no durations in the text"},
    {FAULT_TASMOTA_RAWDATA_FORM,    "tasmota_rawdata_form",     refusal, "",    "tasmota: \"RawData\" holds neither a list nor a text of durations"},
    {FAULT_TASMOTA_RAWDATA_CUT,     "tasmota_rawdata_cut",      refusal, "",    "tasmota: \"RawData\" is cut short: its list or text has no end"},
    {FAULT_TASMOTA_CARRIER_OUTSIDE, "tasmota_carrier_outside",  refusal, "0",   "a carrier of {0} Hz, where IRsend takes 1000 to 65535 Hz, or whole kHz up to 999"},
    {FAULT_TASMOTA_DURATION_OVER,   "tasmota_duration_over",    refusal, "0p",  "a {p} of {0} \u00b5s, where IRsend holds at most 65535"},

    // Tuya.
    {FAULT_TUYA_EMPTY,              "tuya_empty",               refusal, "",    "tuya: no code in the text"},
    {FAULT_TUYA_TOO_LONG,           "tuya_too_long",            refusal, "0",   "tuya: a code longer than {0} characters"},
    {FAULT_TUYA_NOT_BASE64,         "tuya_not_base64",          refusal, "",    "tuya: the text is not the base64 of a Tuya IR code"},
    {FAULT_TUYA_LITERAL_CUT,        "tuya_literal_cut",         refusal, "012", "tuya: the code stops inside the literal block at byte {0}: it takes {1} more byte{1:|s}, {2} follow{2:s|}"},
    {FAULT_TUYA_COPY_CUT,           "tuya_copy_cut",            refusal, "012", "tuya: the code stops inside the copy block at byte {0}: it takes {1} more byte{1:|s}, {2} follow{2:s|}"},
    {FAULT_TUYA_COPY_BEFORE_START,  "tuya_copy_before_start",   refusal, "012", "tuya: the copy block at byte {0} reaches {1} byte{1:|s} back, where {2} byte{2: has|s have} been made"},
    {FAULT_TUYA_TOO_MANY_BYTES,     "tuya_too_many_bytes",      refusal, "",    "tuya: the code makes more bytes than a signal holds"},
    {FAULT_TUYA_ODD_BYTES,          "tuya_odd_bytes",           refusal, "0",   "tuya: the code makes {0} byte{s0}, an odd number: its durations are two bytes each"},
    {FAULT_TUYA_DURATION_OVER,      "tuya_duration_over",       refusal, "0p",  "a {p} of {0} \u00b5s, where a Tuya code holds at most 65535"},

    // The Flipper Zero's files.
    {FAULT_FLIPPER_BAD_LINE,        "flipper_bad_line",         refusal, "w",   "\"{k}\" is no line of a Flipper infrared file"},
    {FAULT_FLIPPER_CARRIER_LOW,     "flipper_carrier_low",      refusal, "0w",  "the frequency {k} Hz is less than {0}"},
    {FAULT_FLIPPER_CARRIER_HIGH,    "flipper_carrier_high",     refusal, "0w",  "the frequency {k} Hz is more than {0}"},
    {FAULT_FLIPPER_DURATION_HIGH,   "flipper_duration_high",    refusal, "0w",  "the duration {k} \u00b5s is more than {0}"},
    {FAULT_FLIPPER_TOO_MANY_VALUES, "flipper_too_many_values",  refusal, "0",   "more than {0} values in \"data:\""},
    {FAULT_FLIPPER_PARSED,          "flipper_parsed",           refusal, "w",   "a parsed {k} signal, not durations"},
    {FAULT_FLIPPER_NOT_RAW,         "flipper_not_raw",          refusal, "",    "a signal without \"type: raw\""},
    {FAULT_FLIPPER_NO_DATA,         "flipper_no_data",          refusal, "",    "a raw signal without its \"data:\" line"},
    {FAULT_FLIPPER_CARRIER_OUTSIDE, "flipper_carrier_outside",  refusal, "012", "a carrier of {0} Hz is outside the Flipper's {1} to {2} Hz"},
    {FAULT_FLIPPER_TOO_MANY_DURATIONS, "flipper_too_many_durations", refusal, "01", "a signal of {0} durations, more than a Flipper signal holds ({1})"},
    {FAULT_FLIPPER_TOO_MANY_SIGNALS, "flipper_too_many_signals", refusal, "0",  "a Flipper file of more than {0} signals, whose names could no longer be told apart"},
    {FAULT_FLIPPER_NAME_CUT,        "flipper_name_cut",         note,    "0wn", "the name \"{w}\" is cut to the Flipper's {0} bytes: \"{N}\""},

    // Fields of a format.
    {FAULT_FIELD_ABOVE,             "field_above",              refusal, "0wf", "{F}: the {f} {w}{u} is more than {0}"},
    {FAULT_FIELD_BELOW,             "field_below",              refusal, "0wf", "{F}: the {f} {w}{u} is less than {0}"},
    {FAULT_FIELD_EMPTY,             "field_empty",              refusal, "wf",  "the {f} \"{W}\" is empty: the MQTT topic needs a name"},
    {FAULT_FIELD_WILDCARD,          "field_wildcard",           refusal, "wf",  "the {f} \"{W}\" holds an MQTT wildcard (\"#\" or \"+\"), which no topic it is published to may hold"},
    {FAULT_FIELD_QUOTE,             "field_quote",              refusal, "wf",  "the {f} \"{W}\" holds a quote, a backslash or a control character, which the scripts' quoted topic cannot hold"},
    {FAULT_FIELD_NOT_UTF8,          "field_not_utf8",           refusal, "0f",  "the {f} is no valid UTF-8 text: its byte {0} begins no character"},

    // Whole remotes.
    {FAULT_EXPORT_NO_ENTITY,        "export_no_entity",         refusal, "w",   "\"{W}\" is no entity id of a remote (remote.living_room)"},
    {FAULT_EXPORT_USAGE,            "export_usage",             refusal, "w",   "-export writes one of {W}, for v1, v2 or both robots"},
    {FAULT_EXPORT_ONE_ROBOT,        "export_one_robot",         refusal, "w",   "-export {W} writes one robot's commands: give v1 or v2"},

    // The picture.
    {FAULT_SVG_NO_FRAME,            "svg_no_frame",             refusal, "",    "no frame to draw"},

    // JSON files.
    {FAULT_JSON_TOO_LARGE,          "json_too_large",           refusal, "01",  "a JSON file of {0} bytes, more than the {1} that are read"},
    {FAULT_JSON_EMPTY,              "json_empty",               refusal, "0",   "{L}the JSON file holds no value"},
    {FAULT_JSON_AFTER_VALUE,        "json_after_value",         refusal, "0w",  "{L}the JSON file goes on after its value: {w}"},
    {FAULT_JSON_NOT_A_VALUE,        "json_not_a_value",         refusal, "0nw", "{L}{N}: \"{w}\" is no JSON value"},
    {FAULT_JSON_TOO_DEEP,           "json_too_deep",            refusal, "01n", "{L}{N}: objects and arrays nested more than {1} deep"},
    {FAULT_JSON_CUT_SHORT,          "json_cut_short",           refusal, "0nw", "{L}{N}: the file ends inside an object or array, without its closing \"{w}\""},
    {FAULT_JSON_NO_KEY,             "json_no_key",              refusal, "0nw", "{L}{N}: \"{w}\" where a member's key in quotes should be"},
    {FAULT_JSON_NO_COLON,           "json_no_colon",            refusal, "0nw", "{L}{N}: {w} where a colon should follow the key"},
    {FAULT_JSON_NO_MEMBER_END,      "json_no_member_end",       refusal, "0nw", "{L}{N}: {w} where a comma or \"}\" should follow the member"},
    {FAULT_JSON_NO_ELEMENT_END,     "json_no_element_end",      refusal, "0nw", "{L}{N}: {w} where a comma or \"]\" should follow the element"},
    {FAULT_JSON_TRAILING_COMMA,     "json_trailing_comma",      refusal, "0nw", "{L}{N}: a comma just before the closing \"{w}\", with nothing after it"},
    {FAULT_JSON_DUPLICATE_KEY,      "json_duplicate_key",       refusal, "01nw","{L}{N}: the key \"{w}\" stands twice in one object, first on line {1}"},
    {FAULT_JSON_STRING_CUT,         "json_string_cut",          refusal, "0n",  "{L}{N}: a string without its closing quote"},
    {FAULT_JSON_CONTROL_CHARACTER,  "json_control_character",   refusal, "01n", "{L}{N}: a string holds the control character 0x{b1}"},
    {FAULT_JSON_BAD_ESCAPE,         "json_bad_escape",          refusal, "0nw", "{L}{N}: a string holds \\{w}, none of JSON's escapes (\\\" \\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX)"},
    {FAULT_JSON_UNICODE_ESCAPE,     "json_unicode_escape",      refusal, "0nw", "{L}{N}: the escape \\u{w} is not four hexadecimal digits"},
    {FAULT_JSON_LONE_SURROGATE,     "json_lone_surrogate",      refusal, "0nw", "{L}{N}: the escape {w} is half of a UTF-16 surrogate pair, without the other half"},
    {FAULT_JSON_NOT_UTF8,           "json_not_utf8",            refusal, "01n", "{L}{N}: the byte 0x{b1} begins no UTF-8 character"},
    {FAULT_JSON_NUMBER_START,       "json_number_start",        refusal, "0nw", "{L}{N}: the number {w} begins with neither a digit nor a minus sign"},
    {FAULT_JSON_NUMBER_ZERO,        "json_number_zero",         refusal, "0nw", "{L}{N}: the number {w} begins with a 0 that other digits follow"},
    {FAULT_JSON_NUMBER_SIGN,        "json_number_sign",         refusal, "0nw", "{L}{N}: the number {w} has no digit after its minus sign"},
    {FAULT_JSON_NUMBER_POINT,       "json_number_point",        refusal, "0nw", "{L}{N}: the number {w} has no digit after its decimal point"},
    {FAULT_JSON_NUMBER_EXPONENT,    "json_number_exponent",     refusal, "0nw", "{L}{N}: the number {w} has no digit in its exponent"},
    {FAULT_JSON_NUMBER_FORM,        "json_number_form",         refusal, "0nw", "{L}{N}: \"{w}\" is no JSON number"},
    {FAULT_JSON_NUMBER_LARGE,       "json_number_large",        refusal, "01nw","{L}{N}: the number {w} is 1e{1} or more, beyond what a number is read as"},
    {FAULT_JSON_NUMBER_SMALL,       "json_number_small",        refusal, "01nw","{L}{N}: the number {w} is nearer 0 than 1e-{1}, beyond what a number is read as"},

    // Code libraries and the JSON lines.
    {FAULT_LIBRARY_UNREADABLE,      "library_unreadable",       refusal, "wn",  "the file {W} could not be read: {N}"},
    {FAULT_LIBRARY_FIELD_MISSING,   "library_field_missing",    refusal, "0wn", "{L}the file has no {W}, which {N} needs"},
    {FAULT_LIBRARY_NOT_OBJECT,      "library_not_object",       refusal, "0n",  "{L}{N} should be a JSON object"},
    {FAULT_LIBRARY_NOT_STRING,      "library_not_string",       refusal, "0n",  "{L}{N} should be a string"},
    {FAULT_LIBRARY_NOT_LIST,        "library_not_list",         refusal, "0n",  "{L}{N} should be a list"},
    {FAULT_LIBRARY_ENCODING,        "library_encoding",         refusal, "0wn", "{L}SmartIR codes of {W} are not read: vexlo reads those of {N}"},
    {FAULT_LIBRARY_WIG_FORMAT,      "library_wig_format",       refusal, "012w","{L}the format {w} is not one vexlo reads: hair-wig/{1} to hair-wig/{2}"},
    {FAULT_LIBRARY_TOO_MANY_CODES,  "library_too_many_codes",   refusal, "01",  "{L}more than {1} codes in the file"},
    {FAULT_LIBRARY_NAMES_FULL,      "library_names_full",       refusal, "01",  "{L}the names of the codes take more than {1} bytes"},
    {FAULT_LIBRARY_TEXTS_FULL,      "library_texts_full",       refusal, "01",  "{L}the codes as written take more than {1} bytes"},
    {FAULT_LIBRARY_CODE_NOT_TEXT,   "library_code_not_text",    refusal, "w",   "a code should be a string, not {w}"},
    {FAULT_LIBRARY_CODE_TOO_LONG,   "library_code_too_long",    refusal, "0",   "a code longer than {0} bytes, the most that is read"},
    {FAULT_LIBRARY_FIELD_RANGE,     "library_field_range",      refusal, "12nw","{N} {w} is no whole number from {1} to {2}"},
    {FAULT_LIBRARY_SECOND_PACKET,   "library_second_packet",    refusal, "",    "the code holds a second packet, which one code of a library cannot hold"},
    {FAULT_LIBRARY_NAMES_STAY,      "library_names_stay",       note,    "n",   "the codes are written one a line, in the file's order, without their names, which {N} does not hold"},
    {FAULT_LIBRARY_NAME_NOT_UTF8,   "library_name_not_utf8",    refusal, "0",   "the name's byte {0} begins no UTF-8 character, and a library holds names of UTF-8"},
    {FAULT_LIBRARY_WIG_EXCLUSIVE,   "library_wig_exclusive",    warning, "",    "both ditto_count and bypass_protocol are set, which HAIR holds apart: the dittos are sent"},
    {FAULT_HAJSON_NO_CODE,          "hajson_no_code",           refusal, "",    "the JSON line holds none of \"timings\", \"learned_ir_code\" and \"ir_code_to_send\""},
    {FAULT_HAJSON_TIMING,           "hajson_timing",            refusal, "012w","timing {0}, {w}, is no whole number of microseconds from -{1} to {2} other than 0"},
    {FAULT_HAJSON_MODULATION,       "hajson_modulation",        refusal, "12w", "the modulation {w} is no carrier from {1} to {2} Hz"},
    {FAULT_HAJSON_REPEAT_COUNT,     "hajson_repeat_count",      note,    "0",   "repeat_count {0} is not sent again: the timings hold the signal whole, as Home Assistant's receiver takes them"},
    {FAULT_HAJSON_NO_PAYLOAD,       "hajson_no_payload",        refusal, "w",   "no JSON object after the topic: {w}"},
    {FAULT_LIBRARY_PATHS_FULL,      "library_paths_full",       refusal, "01",  "{L}more than {1} names and paths of names in the file"},
    {FAULT_LIBRARY_ONE_FILE,        "library_one_file",         refusal, "w",   "a library is read from one file or text, and {w} follows it"},
};

// The last kind of each section of the list: the rows of a section run from its first kind to
// its last, each once, in order.
constexpr fault_kind section_ends[] = {
    FAULT_NONE, FAULT_NAME_OF_OTHER, FAULT_CARRIER_GIVEN_NONE, FAULT_PRONTO_PAIRS_HIGH, FAULT_RAW_ZERO_DURATION,
    FAULT_BROADLINK_LENGTH_HIGH, FAULT_SENDIR_PERIODS_OVER, FAULT_TASMOTA_DURATION_OVER, FAULT_TUYA_DURATION_OVER,
    FAULT_FLIPPER_NAME_CUT, FAULT_FIELD_NOT_UTF8, FAULT_EXPORT_ONE_ROBOT, FAULT_SVG_NO_FRAME, FAULT_JSON_NUMBER_SMALL,
    FAULT_LIBRARY_ONE_FILE,
};
constexpr bool sections_whole() {
    std::size_t row = 0;
    for (const fault_kind last : section_ends) {
        if (row == std::size(fault_texts)) return false;
        for (unsigned kind = fault_texts[row].kind; kind <= last; ++kind, ++row)
            if (row == std::size(fault_texts) || fault_texts[row].kind != kind) return false;
    }
    return row == std::size(fault_texts);
}
static_assert(sections_whole(), "a row of fault_texts for every kind, in their order, each section whole");

constexpr std::size_t largest_kind = fault_texts[std::size(fault_texts) - 1].kind;
constexpr auto row_of = [] {
    std::array<std::int16_t, largest_kind + 1> rows{};
    rows.fill(-1);
    for (std::size_t i = 0; i < std::size(fault_texts); ++i) rows[fault_texts[i].kind] = static_cast<std::int16_t>(i);
    return rows;
}();

// What a text places, as its row's uses spells it: a token's letter ('0' to '2', 'w', 'n', 'f',
// 'p', 'r'), and the set of them in a text.
constexpr char token_use(std::string_view token) {
    if (token == "w" || token == "W" || token == "k") return 'w';
    if (token == "N") return 'n';
    if (token == "F" || token == "f" || token == "u") return 'f';
    if (token == "p") return 'p';
    if (token == "r") return 'r';
    if (token == "L") return '0';
    if (token.size() == 1) return token[0];
    if (token.size() > 2 && token[1] == ':') return token[0];
    return token[1];  // {h0}, {b0}, {s0}, {p2}: the figure
}
constexpr bool places_what_it_uses(const fault_text& row) {
    std::string_view text = row.text;
    std::string_view uses = row.uses;
    bool placed[128] = {};
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) return false;
        const char use = token_use(text.substr(open + 1, close - open - 1));
        if (uses.find(use) == std::string_view::npos) return false;
        placed[static_cast<unsigned char>(use)] = true;
        text.remove_prefix(close + 1);
    }
    for (char use : uses)
        if (!placed[static_cast<unsigned char>(use)]) return false;
    return true;
}
constexpr bool texts_place_what_they_use() {
    for (const fault_text& row : fault_texts)
        if (!places_what_it_uses(row)) return false;
    return true;
}
static_assert(texts_place_what_they_use(), "every text closes what it opens and places the figures of its uses, and no other");

// A field's format, name and unit, in the order of the fields.
struct field_text {
    fault_field field;
    char format[12];
    char name[16];
    char unit[8];
};
constexpr field_text field_texts[] = {
    // field                   format     name            unit
    {FIELD_NONE,               "",        "",             ""},
    {FIELD_SENDIR_MODULE,      "sendir",  "module",       ""},
    {FIELD_SENDIR_CONNECTOR,   "sendir",  "connector",    ""},
    {FIELD_SENDIR_ID,          "sendir",  "id",           ""},
    {FIELD_SENDIR_CARRIER,     "sendir",  "carrier",      " Hz"},
    {FIELD_SENDIR_REPEAT,      "sendir",  "repeat count", ""},
    {FIELD_SENDIR_OFFSET,      "sendir",  "offset",       ""},
    {FIELD_SENDIR_PERIODS,     "sendir",  "period count", ""},
    {FIELD_EXPORT_DEVICE,      "-export", "device name",  ""},
    {FIELD_EXPORT_TOPIC,       "-export", "topic",        ""},
    {FIELD_EXPORT_ENTITY,      "-export", "entity id",    ""},
    {FIELD_TASMOTA_REPEAT,     "tasmota", "repeat index", ""},
};
constexpr bool fields_in_order() {
    for (std::size_t i = 0; i < std::size(field_texts); ++i)
        if (field_texts[i].field != static_cast<fault_field>(i)) return false;
    return true;
}
static_assert(fields_in_order(), "a row of field_texts for every field, in their order");

const fault_text& row_for(fault_kind kind) {
    const std::int16_t row = kind <= largest_kind ? row_of[kind] : -1;
    return fault_texts[row < 0 ? 0 : row];
}

const field_text& field_for(fault_field field) {
    return field_texts[static_cast<std::size_t>(field) < std::size(field_texts) ? field : FIELD_NONE];
}

constexpr std::size_t quoted_word = 32;

struct line_out {
    piece_sink sink;
    void put(std::string_view piece) const {
        if (!piece.empty()) sink.put(sink.to, piece);
    }
    void put_number(std::uint64_t n) const {
        char digits[longest_decimal];
        put({digits, static_cast<std::size_t>(put_decimal(digits, n) - digits)});
    }
};

void put_figure(const line_out& out, const fault& f, std::string_view token) {
    const auto figure = [&](char c) { return c >= '0' && c <= '2' ? f.figures[c - '0'] : 0; };
    if (token == "w") {
        out.put(whole_characters(f.word, quoted_word));
        if (f.word.size() > quoted_word || f.word_size > f.word.size()) out.put("...");
    } else if (token == "W") {
        out.put(f.word);
    } else if (token == "k") {
        out.put(f.word);
        if (f.word_size > f.word.size()) out.put("...");
    } else if (token == "N") {
        out.put(f.name);
    } else if (token == "F") {
        out.put(field_for(f.field).format);
    } else if (token == "f") {
        out.put(field_for(f.field).name);
    } else if (token == "u") {
        out.put(field_for(f.field).unit);
    } else if (token == "r") {
        out.put(text(six_decimals(f.value)));
    } else if (token.size() > 2 && token[1] == ':') {
        const std::size_t bar = token.find('|');
        out.put(figure(token[0]) == 1 ? token.substr(2, bar - 2) : text_from(token, bar + 1));
    } else if (token == "p") {
        out.put(f.pulse ? "pulse" : "space");
    } else if (token.size() == 2 && token[0] == 'p') {
        out.put(figure(token[1]) != 0 ? "pulse" : "space");
    } else if (token.size() == 2 && token[0] == 's') {
        if (figure(token[1]) != 1) out.put("s");
    } else if (token.size() == 2 && token[0] == 'h') {
        char digits[16];
        const auto value = static_cast<std::uint32_t>(figure(token[1]));
        out.put({digits, static_cast<std::size_t>(put_hex(digits, value, hex_digits(value)) - digits)});
    } else if (token.size() == 2 && token[0] == 'b') {
        char digits[2];
        put_hex_byte(digits, static_cast<std::uint32_t>(figure(token[1])));
        out.put({digits, 2});
    } else if (token.size() == 1) {
        out.put_number(figure(token[0]));
    }
}

void put_reason(const line_out& out, const fault& f, std::string_view text) {
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);  // every text closes what it opens
        out.put({text.data(), open});
        put_figure(out, f, {text.data() + open + 1, close - open - 1});
        text.remove_prefix(close + 1);
    }
    out.put(text);
}

constexpr std::string_view own_line = "{L}";

// A kind's text without its {L}, and whether it had one.
struct reason_text {
    std::string_view text;
    bool names_its_line;
};
reason_text reason_text_of(fault_kind kind) {
    const std::string_view text = row_for(kind).text;
    if (!text.starts_with(own_line)) return {text, false};
    return {{text.data() + own_line.size(), text.size() - own_line.size()}, true};
}

}  // namespace

void fault_reason(const fault& f, piece_sink sink) { put_reason(line_out{sink}, f, reason_text_of(f.kind).text); }

void fault_line(const fault& f, const fault_place& at, piece_sink sink) {
    const line_out out{sink};
    out.put("vexlo: ");
    const reason_text reason = reason_text_of(f.kind);
    // A line of its own of 0 is one the reader could not number (a JSON line of a stream): the place's.
    const std::uint64_t line_number = reason.names_its_line && f.figures[0] != 0 ? f.figures[0] : at.line;
    if (line_number != 0) {
        out.put("line ");
        out.put_number(line_number);
        out.put(": ");
    }
    if (at.signal != 0) {
        out.put("signal ");
        out.put_number(at.signal);
        out.put(" (");
        out.put(at.signal_name);
        out.put(")");
        if (f.frame != 0 && !at.one_frame) {
            out.put(", frame ");
            out.put_number(f.frame);
        }
        out.put(": ");
    } else if (f.frame != 0) {
        out.put("frame ");
        out.put_number(f.frame);
        out.put(": ");
    }
    put_reason(out, f, reason.text);
}

std::string_view kind_name(fault_kind kind) { return row_for(kind).name; }
fault_severity severity_of(fault_kind kind) { return row_for(kind).severity; }
std::string_view field_name(fault_field field) { return field_for(field).name; }
std::string_view field_format(fault_field field) { return field_for(field).format; }

}  // namespace vexlo
