#include <algorithm>
#include <charconv>
#include <cstddef>

#include "irtext/put_text.h"
#include "lines.h"
#include "characters.h"
#include "text_from.h"

namespace vexlo {
namespace {

// Each kind's text, in the order of the kinds, and whether the first tool's rows print it bare. In a text, {0}, {1} and {2} stand for the
// figures in decimal, {h0} for the first in hexadecimal as "%x" writes it, {b0} for it as two
// hexadecimal digits, {p} for "pulse" or "space", {p2} for them as the third figure is 1 or 0,
// {s0} for the "s" of a plural unless the first figure is 1, {0:one|other} for "one" where the
// figure is 1, else "other" ("{1} byte{1:|s}"), {w} for the word cut to its first quoted_word
// bytes (whole characters, "..." after where it was cut), {W} for the word whole and {k} for the
// word as a reader kept it, "..." after it where word_size says there was more. A text that
// begins {L} is of a line of its own, "line N: " by its first figure, which it names in place
// of the line of the place where it is said.
// The texts are character arrays, so that the program has no pointer of the table to relocate
// when it starts.
struct fault_text {
    fault_kind kind;
    bool bare;  // among the first tool's answers without "vexlo: ", as it printed it
    char text[128];
};
constexpr fault_text fault_texts[] = {
    // kind                       bare   text
    {FAULT_NONE,                   false, ""},
    {FAULT_NO_VALUE,               false, "the text holds no value to convert"},

    // The conversion path and its rows.
    {FAULT_UNRECOGNIZED,           true,  "unrecognized"},
    {FAULT_UNSUPPORTED,            true,  "unsupported combination"},
    {FAULT_UNSUPPORTED_PAIR,       false, "unsupported combination"},
    {FAULT_UNKNOWN_TYPE,           false, "unrecognized type {W}"},
    {FAULT_NO_OPERAND,             false, "missing command_or_code argument"},
    {FAULT_NOT_RECOGNIZED,         true,  "not recognized"},
    {FAULT_V1_CODE_UNNAMED,        true,  "unrecongized code"},
    {FAULT_NO_COMMAND,             false, "the text decodes to no command"},
    {FAULT_NOT_HEX,                false, "argument {W}: expected hex-constant starting with 0x"},
    {FAULT_UNKNOWN_NAME,           false, "unrecognized command: {W}"},
    {FAULT_NO_FORM,                false, "the text is none of the forms read: UIRT, Pronto, Broadlink, Flipper, sendir, Tasmota, Tuya, durations"},
    {FAULT_READ_ERROR,             false, "read error: {W}"},
    {FAULT_PRONTO_LINES_TOO_LONG,  false, "a Pronto text longer than {0} characters"},
    {FAULT_NO_PRONTO_TEXT,         false, "no Pronto text in the input"},
    {FAULT_NO_UIRT_TEXT,           false, "no UIRT text in the input"},
    {FAULT_NO_DEVICE_CODE,         false, "no code in the text"},
    {FAULT_NO_FLIPPER_SIGNAL,      false, "no signal in the Flipper file"},
    {FAULT_CODE_OF_NO_MODEL,       false, "a code of neither robot has no frame to write"},
    {FAULT_EXPORT_NO_ENTITY,       false, "\"{W}\" is no entity id of a remote (remote.living_room)"},
    {FAULT_EXPORT_DEVICE_EMPTY,    false, "the device name \"{W}\" is empty: the MQTT topic needs a name"},
    {FAULT_EXPORT_DEVICE_WILDCARD, false, "the device name \"{W}\" holds an MQTT wildcard (\"#\" or \"+\"), which no topic it is published to may hold"},
    {FAULT_EXPORT_DEVICE_QUOTE,    false, "the device name \"{W}\" holds a quote, a backslash or a control character, which the scripts' quoted topic cannot hold"},
    {FAULT_EXPORT_TOPIC_EMPTY,     false, "the topic \"{W}\" is empty: the MQTT topic needs a name"},
    {FAULT_EXPORT_TOPIC_WILDCARD,  false, "the topic \"{W}\" holds an MQTT wildcard (\"#\" or \"+\"), which no topic it is published to may hold"},
    {FAULT_EXPORT_TOPIC_QUOTE,     false, "the topic \"{W}\" holds a quote, a backslash or a control character, which the scripts' quoted topic cannot hold"},

    // IR texts.
    {FAULT_UIRT_NOT_R,             true,  "only R-type UIRT packets are recognized"},
    {FAULT_UIRT_TOO_LONG,          true,  "UIRT texts longer than {0} characters are not converted"},
    {FAULT_PRONTO_TOO_LONG,        true,  "Pronto texts longer than {0} characters are not converted"},
    {FAULT_PRONTO_WORD_TOO_LARGE,  true,  "burst words above 7fff cannot be written as UIRT values"},

    // Durations, frames and signals.
    {FAULT_RAW_NOT_A_DURATION,     false, "\"{w}\" is no duration"},
    {FAULT_RAW_DURATION_TOO_LONG,  false, "\"{w}\" is longer than a duration can be ({0} \u00b5s)"},
    {FAULT_RAW_PULSES_TOO_LONG,    false, "pulses that add up to more than {0} \u00b5s"},
    {FAULT_RAW_NO_NUMBER,          false, "\"{W}\" without its number"},
    {FAULT_RAW_TOO_MANY_DURATIONS, false, "more than {0} durations"},
    {FAULT_RAW_BAD_CARRIER,        false, "the carrier \"{w}\" is no frequency from 0 to {0} Hz"},
    {FAULT_RAW_LINE_TOO_LONG,      false, "{L}longer than {1} characters"},
    {FAULT_RAW_PASSED_OVER,        false, "{L}\"{w}\" is passed over as no durations"},
    {FAULT_RAW_BIT_COUNT,          false, "{0} bit{s0}, where the robots send 8 or 12"},
    {FAULT_RAW_SPACE_NO_BIT,       false, "a space of {0} \u00b5s is neither a 0 nor a 1"},
    {FAULT_RAW_LEAD_IN,            false, "a lead-in pulse of {0} \u00b5s is no {1} \u00b5s lead-in"},
    {FAULT_RAW_BIT_PULSE,          false, "a pulse of {0} \u00b5s is no {1} \u00b5s bit pulse"},
    {FAULT_RAW_TIMING_MISFIT,      false, "a {p} of {0} \u00b5s and a {p2} of {1} \u00b5s do not fit one receiver's timing"},
    {FAULT_RAW_V1_COMMAND,         false, "a Sapien v1 command, not one of Sapien v2"},
    {FAULT_RAW_V2_COMMAND,         false, "a Sapien v2 command, not one of Sapien v1"},
    {FAULT_RAW_CODE_ZERO,          false, "0x{h0}"},
    {FAULT_RAW_NO_DURATIONS,       false, "no durations in the text"},
    {FAULT_RAW_TOO_MANY_FRAMES,    false, "more than {0} frames in one code"},
    {FAULT_RAW_SUM_TOO_LONG,       false, "durations that add up to more than {0} \u00b5s"},
    {FAULT_RAW_FRAME_TOO_LONG,     false, "a frame of more than {0} durations"},
    {FAULT_RAW_PRONTO_EXTRA_WORDS, false, "the Pronto text holds more words than its pair counts give: {0} burst words"},
    {FAULT_RAW_BURST_WORDS_LONG,   false, "burst words that add up to more than {0} \u00b5s"},
    {FAULT_RAW_SEQUENCE_TOO_LONG,  false, "a sequence of more than {0} durations"},
    {FAULT_RAW_BURST_WORD_LONG,    false, "the burst word {0} lasts longer than a duration can be ({1} \u00b5s)"},
    {FAULT_RAW_NO_FREQUENCY_WORD,  false, "a carrier of {0} Hz has no Pronto frequency word"},
    {FAULT_RAW_PRONTO_WORD_LONG,   false, "a {p} of {0} \u00b5s is longer than a Pronto burst word holds ({1} periods)"},
    {FAULT_RAW_UIRT_VALUE_LONG,    false, "a {p} of {0} \u00b5s is longer than a UIRT value holds ({1} periods)"},

    // Devices' codes.
    {FAULT_BROADLINK_NOT_PACKET,   false, "the text is neither the base64 nor the hexadecimal of a Broadlink packet"},
    {FAULT_BROADLINK_EMPTY,        false, "no Broadlink packet in the text"},
    {FAULT_BROADLINK_RF,           false, "a Broadlink RF packet ({0} MHz), not infra-red"},
    {FAULT_BROADLINK_NOT_IR,       false, "no Broadlink IR packet: it begins with the byte 0x{b0}, an IR packet with 0x{b1}"},
    {FAULT_BROADLINK_HEADER_CUT,   false, "the Broadlink packet is cut short in its header"},
    {FAULT_BROADLINK_CUT_SHORT,    false, "the Broadlink packet is cut short: its length is {0} bytes, {1} follow"},
    {FAULT_BROADLINK_LONG_CUT,     false, "the Broadlink packet is cut short inside a long duration"},
    {FAULT_BROADLINK_TICKS_HIGH,   false, "a {p} of {0} \u00b5s is {1} ticks, more than a Broadlink packet holds ({2})"},
    {FAULT_SENDIR_NOT_SENDIR,      false, "sendir: the text does not begin with \"sendir,\""},
    {FAULT_SENDIR_ADDRESS_FORM,    false, "sendir: the module:connector \"{w}\" is not two numbers with a colon between"},
    {FAULT_SENDIR_MODULE_HIGH,     false, "sendir: the module {w} is more than {0}"},
    {FAULT_SENDIR_CONNECTOR_HIGH,  false, "sendir: the connector {w} is more than {0}"},
    {FAULT_SENDIR_ID_FORM,         false, "sendir: the id \"{w}\" is no number"},
    {FAULT_SENDIR_ID_HIGH,         false, "sendir: the id {w} is more than {0}"},
    {FAULT_SENDIR_CARRIER_FORM,    false, "sendir: the carrier \"{w}\" is no frequency from {0} to {1} Hz"},
    {FAULT_SENDIR_CARRIER_LOW,     false, "sendir: the carrier {w} Hz is less than {0}"},
    {FAULT_SENDIR_CARRIER_HIGH,    false, "sendir: the carrier {w} Hz is more than {0}"},
    {FAULT_SENDIR_REPEAT_FORM,     false, "sendir: the repeat count \"{w}\" is no number from 1 to {0}"},
    {FAULT_SENDIR_REPEAT_HIGH,     false, "sendir: the repeat count {w} is more than {0}"},
    {FAULT_SENDIR_OFFSET_FORM,     false, "sendir: the offset \"{w}\" is no odd number"},
    {FAULT_SENDIR_OFFSET_HIGH,     false, "sendir: the offset {w} is more than {0}"},
    {FAULT_SENDIR_DURATION_FORM,   false, "sendir: the duration \"{w}\" is no number of periods"},
    {FAULT_SENDIR_PERIODS_HIGH,    false, "sendir: the period count {w} is more than {0}"},
    {FAULT_SENDIR_UNPAIRED,        false, "sendir: the durations do not come in on and off pairs"},
    {FAULT_SENDIR_OFFSET_BEYOND,   false, "sendir: the offset \"{w}\" lies beyond the durations"},
    {FAULT_SENDIR_CARRIER_OUTSIDE, false, "a carrier of {0} Hz is outside sendir's {1} to {2} Hz"},
    {FAULT_SENDIR_PERIODS_OVER,    false, "a {p} of {0} \u00b5s is {1} periods at {2} Hz, more than sendir's 65535"},
    {FAULT_TASMOTA_COMMAND,        false, "tasmota: the command \"{w}\" at character {0} is not IRsend"},
    {FAULT_TASMOTA_PROTOCOL_JSON,  false, "tasmota: IRsend with a protocol's JSON names no durations"},
    {FAULT_TASMOTA_NO_CARRIER,     false, "tasmota: no carrier and durations: IRsend takes <Hz>,<duration>,<duration>,..."},
    {FAULT_TASMOTA_RAW_GC,         false, "tasmota: IRsend raw and gc forms (bit streams, Global Cach\u00e9 periods) are not read: durations only"},
    {FAULT_TASMOTA_CARRIER_FORM,   false, "tasmota: the carrier \"{w}\" at character {0} is no figure from 0 to 65535 (0 for 38 kHz, below 1000 in kHz)"},
    {FAULT_TASMOTA_DURATION_HIGH,  false, "tasmota: the duration \"{w}\" at character {0} is more than the 65535 \u00b5s that the device holds"},
    {FAULT_TASMOTA_LETTER_UNSET,   false, "tasmota: the letter \"{w}\" at character {0} stands for no number yet (the device would send 0)"},
    {FAULT_TASMOTA_CHARACTER,      false, "tasmota: the character \"{w}\" at character {0} is neither a number, a letter, a sign nor a comma"},
    {FAULT_TASMOTA_NO_DURATIONS,   false, "tasmota: no durations in the text"},
    {FAULT_TASMOTA_JOINED_HIGH,    false, "tasmota: durations joined across one of 0 \u00b5s add up to {0} \u00b5s, where the device holds at most 65535"},
    {FAULT_TASMOTA_RAWDATA_FORM,   false, "tasmota: \"RawData\" holds neither a list nor a text of durations"},
    {FAULT_TASMOTA_RAWDATA_CUT,    false, "tasmota: \"RawData\" is cut short: its list or text has no end"},
    {FAULT_TASMOTA_CARRIER_OUTSIDE,false, "a carrier of {0} Hz, where IRsend takes 1000 to 65535 Hz, or whole kHz up to 999"},
    {FAULT_TASMOTA_DURATION_OVER,  false, "a {p} of {0} \u00b5s, where IRsend holds at most 65535"},
    {FAULT_TUYA_EMPTY,             false, "tuya: no code in the text"},
    {FAULT_TUYA_TOO_LONG,          false, "tuya: a code longer than {0} characters"},
    {FAULT_TUYA_NOT_BASE64,        false, "tuya: the text is not the base64 of a Tuya IR code"},
    {FAULT_TUYA_LITERAL_CUT,       false, "tuya: the code stops inside the literal block at byte {0}: it takes {1} more byte{1:|s}, {2} follow{2:s|}"},
    {FAULT_TUYA_COPY_CUT,          false, "tuya: the code stops inside the copy block at byte {0}: it takes {1} more byte{1:|s}, {2} follow{2:s|}"},
    {FAULT_TUYA_COPY_BEFORE_START, false, "tuya: the copy block at byte {0} reaches {1} byte{1:|s} back, where {2} byte{2: has|s have} been made"},
    {FAULT_TUYA_TOO_MANY_BYTES,    false, "tuya: the code makes more bytes than a signal holds"},
    {FAULT_TUYA_ODD_BYTES,         false, "tuya: the code makes {0} bytes, an odd number: its durations are two bytes each"},
    {FAULT_TUYA_JOINED_HIGH,       false, "tuya: durations joined across one of 0 \u00b5s add up to {0} \u00b5s, where a code holds at most 65535"},
    {FAULT_TUYA_DURATION_OVER,     false, "a {p} of {0} \u00b5s, where a Tuya code holds at most 65535"},
    {FAULT_FLIPPER_BAD_LINE,       false, "\"{k}\" is no line of a Flipper infrared file"},
    {FAULT_FLIPPER_CARRIER_LOW,    false, "the frequency {k} Hz is less than {0}"},
    {FAULT_FLIPPER_CARRIER_HIGH,   false, "the frequency {k} Hz is more than {0}"},
    {FAULT_FLIPPER_DURATION_HIGH,  false, "the duration {k} \u00b5s is more than {0}"},
    {FAULT_FLIPPER_TOO_MANY_VALUES,false, "more than {0} values in \"data:\""},
    {FAULT_FLIPPER_PARSED,         false, "a parsed {k} signal, not durations"},
    {FAULT_FLIPPER_NOT_RAW,        false, "a signal without \"type: raw\""},
    {FAULT_FLIPPER_NO_DATA,        false, "a raw signal without its \"data:\" line"},
    {FAULT_FLIPPER_CARRIER_OUTSIDE,false, "a carrier of {0} Hz is outside the Flipper's {1} to {2} Hz"},
    {FAULT_FLIPPER_TOO_MANY_DURATIONS,false, "a signal of {0} durations, more than a Flipper signal holds ({1})"},

    // The picture.
    {FAULT_SVG_NO_FRAME,           false, "no frame to draw"},
};

// What the first tool's rows print among their answers where it is no line of its own: the
// code of no command, a text without a value.
struct legacy_text {
    fault_kind kind;
    char text[8];
};
constexpr legacy_text legacy_texts[] = {
    {FAULT_NO_COMMAND, "0x{h0}"},
    {FAULT_NO_VALUE,   "{W}"},
};

constexpr bool in_kind_order() {
    for (std::size_t i = 0; i < std::size(fault_texts); ++i)
        if (fault_texts[i].kind != static_cast<fault_kind>(i)) return false;
    return true;
}
static_assert(in_kind_order(), "a row of fault_texts for every kind, in their order");

constexpr bool closes_what_it_opens(std::string_view text) {
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos; text.remove_prefix(open + 1))
        if (text.find('}', open) == std::string_view::npos) return false;
    return true;
}
constexpr bool texts_close_what_they_open() {
    for (const fault_text& row : fault_texts)
        if (!closes_what_it_opens(row.text)) return false;
    return true;
}
static_assert(texts_close_what_they_open(), "every { of a text has its }");

constexpr std::size_t quoted_word = 32;

// The line being made, cut (never overrun) at its end. It holds an operand whole, which the
// first tool's rows echo (an argument is at most 128 KiB), with the text around it.
struct line_area {
    char text[136 * 1024];
    std::size_t size;
    void put(std::string_view piece) {
        const std::size_t n = std::min(piece.size(), sizeof text - size);
        std::copy_n(piece.data(), n, text + size);
        size += n;
    }
    void put_number(std::uint64_t n) {
        char digits[longest_decimal];
        put({digits, static_cast<std::size_t>(put_decimal(digits, n) - digits)});
    }
};
line_area line;

void put_figure(line_area& out, const fault& f, std::string_view token) {
    const auto figure = [&](char c) { return c >= '0' && c <= '2' ? f.figures[c - '0'] : 0; };
    if (token == "w") {
        out.put(whole_characters(f.word, quoted_word));
        if (f.word.size() > quoted_word || f.word_size > f.word.size()) out.put("...");
    } else if (token == "W") {
        out.put(f.word);
    } else if (token == "k") {
        out.put(f.word);
        if (f.word_size > f.word.size()) out.put("...");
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

void put_reason(line_area& out, const fault& f, std::string_view text) {
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);  // every text closes what it opens
        out.put({text.data(), open});
        put_figure(out, f, {text.data() + open + 1, close - open - 1});
        text.remove_prefix(close + 1);
    }
    out.put(text);
}

std::string_view text_of_kind(fault_kind kind) { return fault_texts[kind].text; }

constexpr std::string_view own_line = "{L}";

// A kind's text without its {L}, and whether it had one.
struct reason_text {
    std::string_view text;
    bool names_its_line;
};
reason_text reason_text_of(fault_kind kind) {
    const std::string_view text = text_of_kind(kind);
    if (!text.starts_with(own_line)) return {text, false};
    return {{text.data() + own_line.size(), text.size() - own_line.size()}, true};
}

}  // namespace

std::string_view fault_reason(const fault& f) {
    line.size = 0;
    put_reason(line, f, reason_text_of(f.kind).text);
    return {line.text, line.size};
}

std::string_view fault_line(const fault& f, const fault_place& at, fault_voice voice) {
    line.size = 0;
    if (voice == VOICE_LEGACY) {
        for (const legacy_text& legacy : legacy_texts)
            if (legacy.kind == f.kind) {
                put_reason(line, f, legacy.text);
                return {line.text, line.size};
            }
        if (fault_texts[f.kind].bare) {
            put_reason(line, f, text_of_kind(f.kind));
            return {line.text, line.size};
        }
    }
    line.put("vexlo: ");
    const reason_text reason = reason_text_of(f.kind);
    const std::uint64_t line_number = reason.names_its_line ? f.figures[0] : at.line;
    if (line_number != 0) {
        line.put("line ");
        line.put_number(line_number);
        line.put(": ");
    }
    if (at.signal != 0) {
        line.put("signal ");
        line.put_number(at.signal);
        line.put(" (");
        line.put(at.signal_name);
        line.put(")");
        if (f.frame != 0 && !at.one_frame) {
            line.put(", frame ");
            line.put_number(f.frame);
        }
        line.put(": ");
    } else if (f.frame != 0) {
        line.put("frame ");
        line.put_number(f.frame);
        line.put(": ");
    }
    put_reason(line, f, reason.text);
    return {line.text, line.size};
}

}  // namespace vexlo
