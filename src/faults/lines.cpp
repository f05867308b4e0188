#include <algorithm>
#include <charconv>
#include <cstddef>

#include "irtext/put_text.h"
#include "lines.h"
#include "raw/message.h"
#include "text_from.h"

namespace vexlo {
namespace {

// Each kind's text, in the order of the kinds. In a text, {0}, {1} and {2} stand for the
// figures in decimal, {h0} for the first in hexadecimal as "%x" writes it, {b0} for it as two
// hexadecimal digits, {p} for "pulse" or "space", {w} for the word cut to its first
// quoted_word bytes (whole characters, "..." after where it was cut), {W} for the word whole,
// {k} for the word as a reader kept it, "..." after it where word_size says there was more, and
// {0:one|other} for "one" where the figure is 1, else "other" ("{1} byte{1:|s}").
// The texts are character arrays, so that the program has no pointer of the table to relocate
// when it starts.
struct fault_text {
    fault_kind kind;
    char text[112];
};
constexpr fault_text fault_texts[] = {
    // kind                         text
    {FAULT_NONE,                    ""},
    {FAULT_LINE,                    "{W}"},

    // The conversion path and its rows.
    {FAULT_UNRECOGNIZED,            "unrecognized"},

    // IR texts.

    // Durations, frames and signals.

    // Devices' codes.
    {FAULT_BROADLINK_NOT_PACKET,    "the text is neither the base64 nor the hexadecimal of a Broadlink packet"},
    {FAULT_BROADLINK_EMPTY,         "no Broadlink packet in the text"},
    {FAULT_BROADLINK_RF,            "a Broadlink RF packet ({0} MHz), not infra-red"},
    {FAULT_BROADLINK_NOT_IR,        "no Broadlink IR packet: it begins with the byte 0x{b0}, an IR packet with 0x{b1}"},
    {FAULT_BROADLINK_HEADER_CUT,    "the Broadlink packet is cut short in its header"},
    {FAULT_BROADLINK_CUT_SHORT,     "the Broadlink packet is cut short: its length is {0} bytes, {1} follow"},
    {FAULT_BROADLINK_LONG_CUT,      "the Broadlink packet is cut short inside a long duration"},
    {FAULT_BROADLINK_TICKS_HIGH,    "a {p} of {0} \u00b5s is {1} ticks, more than a Broadlink packet holds ({2})"},
    {FAULT_SENDIR_NOT_SENDIR,       "sendir: the text does not begin with \"sendir,\""},
    {FAULT_SENDIR_ADDRESS_FORM,     "sendir: the module:connector \"{w}\" is not two numbers with a colon between"},
    {FAULT_SENDIR_MODULE_HIGH,      "sendir: the module {w} is more than {0}"},
    {FAULT_SENDIR_CONNECTOR_HIGH,   "sendir: the connector {w} is more than {0}"},
    {FAULT_SENDIR_ID_FORM,          "sendir: the id \"{w}\" is no number"},
    {FAULT_SENDIR_ID_HIGH,          "sendir: the id {w} is more than {0}"},
    {FAULT_SENDIR_CARRIER_FORM,     "sendir: the carrier \"{w}\" is no frequency from {0} to {1} Hz"},
    {FAULT_SENDIR_CARRIER_LOW,      "sendir: the carrier {w} Hz is less than {0}"},
    {FAULT_SENDIR_CARRIER_HIGH,     "sendir: the carrier {w} Hz is more than {0}"},
    {FAULT_SENDIR_REPEAT_FORM,      "sendir: the repeat count \"{w}\" is no number from 1 to {0}"},
    {FAULT_SENDIR_REPEAT_HIGH,      "sendir: the repeat count {w} is more than {0}"},
    {FAULT_SENDIR_OFFSET_FORM,      "sendir: the offset \"{w}\" is no odd number"},
    {FAULT_SENDIR_OFFSET_HIGH,      "sendir: the offset {w} is more than {0}"},
    {FAULT_SENDIR_DURATION_FORM,    "sendir: the duration \"{w}\" is no number of periods"},
    {FAULT_SENDIR_PERIODS_HIGH,     "sendir: the period count {w} is more than {0}"},
    {FAULT_SENDIR_UNPAIRED,         "sendir: the durations do not come in on and off pairs"},
    {FAULT_SENDIR_OFFSET_BEYOND,    "sendir: the offset \"{w}\" lies beyond the durations"},
    {FAULT_SENDIR_CARRIER_OUTSIDE,  "a carrier of {0} Hz is outside sendir's {1} to {2} Hz"},
    {FAULT_SENDIR_PERIODS_OVER,     "a {p} of {0} \u00b5s is {1} periods at {2} Hz, more than sendir's 65535"},
    {FAULT_TASMOTA_COMMAND,         "tasmota: the command \"{w}\" at character {0} is not IRsend"},
    {FAULT_TASMOTA_PROTOCOL_JSON,   "tasmota: IRsend with a protocol's JSON names no durations"},
    {FAULT_TASMOTA_NO_CARRIER,      "tasmota: no carrier and durations: IRsend takes <Hz>,<duration>,<duration>,..."},
    {FAULT_TASMOTA_RAW_GC,          "tasmota: IRsend raw and gc forms (bit streams, Global Cach\u00e9 periods) are not read: durations only"},
    {FAULT_TASMOTA_CARRIER_FORM,    "tasmota: the carrier \"{w}\" at character {0} is no figure from 0 to 65535 (0 for 38 kHz, below 1000 in kHz)"},
    {FAULT_TASMOTA_DURATION_HIGH,   "tasmota: the duration \"{w}\" at character {0} is more than the 65535 \u00b5s that the device holds"},
    {FAULT_TASMOTA_LETTER_UNSET,    "tasmota: the letter \"{w}\" at character {0} stands for no number yet (the device would send 0)"},
    {FAULT_TASMOTA_CHARACTER,       "tasmota: the character \"{w}\" at character {0} is neither a number, a letter, a sign nor a comma"},
    {FAULT_TASMOTA_NO_DURATIONS,    "tasmota: no durations in the text"},
    {FAULT_TASMOTA_JOINED_HIGH,     "tasmota: durations joined across one of 0 \u00b5s add up to {0} \u00b5s, where the device holds at most 65535"},
    {FAULT_TASMOTA_RAWDATA_FORM,    "tasmota: \"RawData\" holds neither a list nor a text of durations"},
    {FAULT_TASMOTA_RAWDATA_CUT,     "tasmota: \"RawData\" is cut short: its list or text has no end"},
    {FAULT_TASMOTA_CARRIER_OUTSIDE, "a carrier of {0} Hz, where IRsend takes 1000 to 65535 Hz, or whole kHz up to 999"},
    {FAULT_TASMOTA_DURATION_OVER,   "a {p} of {0} \u00b5s, where IRsend holds at most 65535"},
    {FAULT_TUYA_EMPTY,              "tuya: no code in the text"},
    {FAULT_TUYA_TOO_LONG,           "tuya: a code longer than {0} characters"},
    {FAULT_TUYA_NOT_BASE64,         "tuya: the text is not the base64 of a Tuya IR code"},
    {FAULT_TUYA_LITERAL_CUT,        "tuya: the code stops inside the literal block at byte {0}: it takes {1} more byte{1:|s}, {2} follow{2:s|}"},
    {FAULT_TUYA_COPY_CUT,           "tuya: the code stops inside the copy block at byte {0}: it takes {1} more byte{1:|s}, {2} follow{2:s|}"},
    {FAULT_TUYA_COPY_BEFORE_START,  "tuya: the copy block at byte {0} reaches {1} byte{1:|s} back, where {2} byte{2: has|s have} been made"},
    {FAULT_TUYA_TOO_MANY_BYTES,     "tuya: the code makes more bytes than a signal holds"},
    {FAULT_TUYA_ODD_BYTES,          "tuya: the code makes {0} bytes, an odd number: its durations are two bytes each"},
    {FAULT_TUYA_JOINED_HIGH,        "tuya: durations joined across one of 0 \u00b5s add up to {0} \u00b5s, where a code holds at most 65535"},
    {FAULT_TUYA_DURATION_OVER,      "a {p} of {0} \u00b5s, where a Tuya code holds at most 65535"},
    {FAULT_FLIPPER_BAD_LINE,        "\"{k}\" is no line of a Flipper infrared file"},
    {FAULT_FLIPPER_CARRIER_LOW,     "the frequency {k} Hz is less than {0}"},
    {FAULT_FLIPPER_CARRIER_HIGH,    "the frequency {k} Hz is more than {0}"},
    {FAULT_FLIPPER_DURATION_HIGH,   "the duration {k} \u00b5s is more than {0}"},
    {FAULT_FLIPPER_TOO_MANY_VALUES, "more than {0} values in \"data:\""},
    {FAULT_FLIPPER_PARSED,          "a parsed {k} signal, not durations"},
    {FAULT_FLIPPER_NOT_RAW,         "a signal without \"type: raw\""},
    {FAULT_FLIPPER_NO_DATA,         "a raw signal without its \"data:\" line"},
    {FAULT_FLIPPER_REASON,          "{W}"},
    {FAULT_FLIPPER_CARRIER_OUTSIDE, "a carrier of {0} Hz is outside the Flipper's {1} to {2} Hz"},
    {FAULT_FLIPPER_TOO_MANY_DURATIONS, "a signal of {0} durations, more than a Flipper signal holds ({1})"},

    // The picture.
};

// What the first tool's rows print among their answers where it differs from the text.
struct legacy_text {
    fault_kind kind;
    char text[24];
};
constexpr legacy_text legacy_texts[] = {
    {FAULT_UNRECOGNIZED, "unrecognized"},
};

constexpr bool in_kind_order() {
    for (std::size_t i = 0; i < std::size(fault_texts); ++i)
        if (fault_texts[i].kind != static_cast<fault_kind>(i)) return false;
    return true;
}
static_assert(in_kind_order(), "a row of fault_texts for every kind, in their order");

constexpr std::size_t quoted_word = 32;

// The line being made, cut (never overrun) at its end.
struct line_area {
    char text[512];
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
        const std::size_t close = text.find('}', open);
        out.put(text.substr(0, open));
        put_figure(out, f, text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    out.put(text);
}

std::string_view text_of_kind(fault_kind kind) { return fault_texts[kind].text; }

}  // namespace

std::string_view fault_reason(const fault& f) {
    line.size = 0;
    put_reason(line, f, text_of_kind(f.kind));
    return {line.text, line.size};
}

std::string_view fault_line(const fault& f, const fault_place& at, fault_voice voice) {
    if (f.kind == FAULT_LINE) return f.word;
    line.size = 0;
    if (voice == VOICE_LEGACY)
        for (const legacy_text& legacy : legacy_texts)
            if (legacy.kind == f.kind) {
                put_reason(line, f, legacy.text);
                return {line.text, line.size};
            }
    line.put("vexlo: ");
    if (at.line != 0) {
        line.put("line ");
        line.put_number(at.line);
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
    put_reason(line, f, text_of_kind(f.kind));
    return {line.text, line.size};
}

}  // namespace vexlo
