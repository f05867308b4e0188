#include <algorithm>
#include <charconv>
#include <cstddef>

#include "irtext/put_text.h"
#include "lines.h"
#include "raw/message.h"

namespace vexlo {
namespace {

// Each kind's text, in the order of the kinds. In a text, {0}, {1} and {2} stand for the
// figures in decimal, {h0} for the first in hexadecimal as "%x" writes it, {b0} for it as two
// hexadecimal digits, {p} for "pulse" or "space", {p2} for them as the third figure is 1 or 0,
// {s0} for the "s" of a plural unless the first figure is 1, {w} for the word cut to its first
// quoted_word bytes (whole characters, "..." after where it was cut) and {W} for the word whole.
// A text that begins {L} is of a line of its own, "line N: " by its first figure, which it names
// in place of the line of the place where it is said.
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
    {FAULT_RAW_NOT_A_DURATION,      "\"{w}\" is no duration"},
    {FAULT_RAW_DURATION_TOO_LONG,   "\"{w}\" is longer than a duration can be ({0} \u00b5s)"},
    {FAULT_RAW_PULSES_TOO_LONG,     "pulses that add up to more than {0} \u00b5s"},
    {FAULT_RAW_NO_NUMBER,           "\"{W}\" without its number"},
    {FAULT_RAW_TOO_MANY_DURATIONS,  "more than {0} durations"},
    {FAULT_RAW_BAD_CARRIER,         "the carrier \"{w}\" is no frequency from 0 to {0} Hz"},
    {FAULT_RAW_LINE_TOO_LONG,       "{L}longer than {1} characters"},
    {FAULT_RAW_PASSED_OVER,         "{L}\"{w}\" is passed over as no durations"},
    {FAULT_RAW_BIT_COUNT,           "{0} bit{s0}, where the robots send 8 or 12"},
    {FAULT_RAW_SPACE_NO_BIT,        "a space of {0} \u00b5s is neither a 0 nor a 1"},
    {FAULT_RAW_LEAD_IN,             "a lead-in pulse of {0} \u00b5s is no {1} \u00b5s lead-in"},
    {FAULT_RAW_BIT_PULSE,           "a pulse of {0} \u00b5s is no {1} \u00b5s bit pulse"},
    {FAULT_RAW_TIMING_MISFIT,       "a {p} of {0} \u00b5s and a {p2} of {1} \u00b5s do not fit one receiver's timing"},
    {FAULT_RAW_V1_COMMAND,          "a Sapien v1 command, not one of Sapien v2"},
    {FAULT_RAW_V2_COMMAND,          "a Sapien v2 command, not one of Sapien v1"},
    {FAULT_RAW_COMMAND_UNWRITTEN,   "{W}"},
    {FAULT_RAW_NO_DURATIONS,        "no durations in the text"},
    {FAULT_RAW_TOO_MANY_FRAMES,     "more than {0} frames in one code"},
    {FAULT_RAW_SUM_TOO_LONG,        "durations that add up to more than {0} \u00b5s"},
    {FAULT_RAW_FRAME_TOO_LONG,      "a frame of more than {0} durations"},
    {FAULT_RAW_PRONTO_TOO_LONG,     "Pronto texts longer than {0} characters are not converted"},
    {FAULT_RAW_PRONTO_EXTRA_WORDS,  "the Pronto text holds more words than its pair counts give: {0} burst words"},
    {FAULT_RAW_BURST_WORDS_LONG,    "burst words that add up to more than {0} \u00b5s"},
    {FAULT_RAW_SEQUENCE_TOO_LONG,   "a sequence of more than {0} durations"},
    {FAULT_RAW_BURST_WORD_LONG,     "the burst word {0} lasts longer than a duration can be ({1} \u00b5s)"},
    {FAULT_RAW_UIRT_NOT_R_TYPE,     "only R-type UIRT packets are recognized"},
    {FAULT_RAW_UIRT_TOO_LONG,       "UIRT texts longer than {0} characters are not converted"},
    {FAULT_RAW_NO_FREQUENCY_WORD,   "a carrier of {0} Hz has no Pronto frequency word"},
    {FAULT_RAW_PRONTO_WORD_LONG,    "a {p} of {0} \u00b5s is longer than a Pronto burst word holds ({1} periods)"},
    {FAULT_RAW_UIRT_VALUE_LONG,     "a {p} of {0} \u00b5s is longer than a UIRT value holds ({1} periods)"},

    // Devices' codes.

    // The picture.
    {FAULT_SVG_NO_FRAME,            "no frame to draw"},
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
        const std::size_t close = text.find('}', open);
        out.put(text.substr(0, open));
        put_figure(out, f, text.substr(open + 1, close - open - 1));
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
    return {text.substr(own_line.size()), true};
}

}  // namespace

std::string_view fault_reason(const fault& f) {
    line.size = 0;
    put_reason(line, f, reason_text_of(f.kind).text);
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
