#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "text_from.h"
#include "white_space.h"
#include "lines.h"
#include "reader.h"

namespace vexlo {
namespace {

// Between words: white space, and the punctuation of board arrays.
constexpr auto separators = [] {
    std::array<bool, 256> is{};
    for (unsigned char c : std::string_view(" \t\n\r\v\f,;{}[]")) is[c] = true;
    return is;
}();

constexpr std::string_view decimal_digits = "0123456789";
bool all_digits(std::string_view text) { return !text.empty() && text.find_first_not_of(decimal_digits) == std::string_view::npos; }

constexpr std::uint32_t too_long = max_duration_us + 1;

std::string_view text_of(const raw_word& w) { return {w.text, std::min(w.length, raw_word_kept)}; }

// A number, with a decimal part or without: "6674", "+6674.0", "-3324.49", never "6674." or ".5".
bool is_number(const raw_word& w) { return !w.other && w.digits > 0 && (!w.point || w.decimals > 0); }

// A number's whole microseconds, rounded to the nearest.
std::uint32_t microseconds(const raw_word& w) { return w.value + (w.round_up ? 1 : 0); }
bool is_unsigned_number(const raw_word& w) { return is_number(w) && w.sign == 0; }

raw_keyword keyword_of(const raw_word& w) {
    const std::string_view text = text_of(w);
    if (!w.other || w.length != text.size()) return KEYWORD_NONE;
    if (text == "pulse") return KEYWORD_PULSE;
    if (text == "space") return KEYWORD_SPACE;
    if (text == "timeout") return KEYWORD_TIMEOUT;
    if (text == "carrier") return KEYWORD_CARRIER;
    return KEYWORD_NONE;
}

void add_char(raw_word& w, char c) {
    if (w.length < raw_word_kept) w.text[w.length] = c;
    if (w.length == 0 && (c == '+' || c == '-')) {
        w.sign = c;
    } else if (c >= '0' && c <= '9' && w.point) {
        if (w.decimals++ == 0) w.round_up = c >= '5';
    } else if (c == '.' && w.digits > 0 && !w.point && !w.other) {
        w.point = true;
    } else if (c >= '0' && c <= '9') {
        ++w.digits;
        w.value = std::min<std::uint32_t>(w.value * 10 + static_cast<std::uint32_t>(c - '0'), too_long);
    } else {
        w.other = true;
    }
    ++w.length;
}

void start_frame(raw_reader& r) {
    r.in_frame = true;
    r.frame.count = 0;
    r.frame.number = r.frames + 1;
    r.frame.line = r.line;
    r.frame.fault = raw_fault{};
    r.run_is_pulse = true;
    r.run_us = 0;
}

// The first fault of a frame is the one reported; a fault between frames opens one. limit is
// the bound that the fault went beyond, where its line names one.
void record_fault(raw_reader& r, fault_kind kind, std::uint32_t limit, std::string_view word = {}, std::size_t length = 0) {
    if (!r.in_frame) start_frame(r);
    raw_fault& f = r.frame.fault;
    if (f.kind != FAULT_NONE) return;
    f.kind = kind;
    f.line = r.line;
    f.limit = limit;
    f.word_length = length;
    std::copy(word.begin(), word.end(), f.word);
}
void record_fault(raw_reader& r, fault_kind kind, std::uint32_t limit, const raw_word& w) { record_fault(r, kind, limit, text_of(w), w.length); }

void push_run(raw_reader& r) {
    if (r.run_us == 0) return;
    frame_area& f = r.frame;
    if (f.count == max_frame_durations)
        record_fault(r, FAULT_RAW_TOO_MANY_DURATIONS, max_frame_durations);
    else
        f.durations[f.count++] = r.run_us;
}

// The space that ends a frame, or anything after its last pulse, stays out of it; the frame
// keeps the length of a space that ended it.
void end_frame(raw_reader& r, std::uint32_t gap_us = 0) {
    if (!r.in_frame) return;
    if (r.run_is_pulse) push_run(r);
    r.frame.carrier_hz = r.carrier_hz;
    r.frame.gap_us = gap_us;
    r.in_frame = false;
    r.frame_ready = true;
    ++r.frames;
    r.last_was_pulse = false;
}

void add_duration(raw_reader& r, bool pulse, std::uint32_t us) {
    r.last_was_pulse = pulse;
    if (us == 0) {  // a duration of 0 sends nothing: it refuses its frame, at its place in it
        const std::uint32_t word = r.in_frame ? static_cast<std::uint32_t>(r.frame.count) + (r.run_us != 0 ? 2 : 1) : 1;
        return record_fault(r, FAULT_RAW_ZERO_DURATION, word);
    }
    if (!r.in_frame) {
        if (!pulse) return;  // spaces before a frame's first pulse
        start_frame(r);
    }
    if (pulse != r.run_is_pulse) {
        push_run(r);
        r.run_is_pulse = pulse;
        r.run_us = 0;
    }
    if (r.run_us + us > max_duration_us) {  // both at most max_duration_us: no wrap
        if (pulse) record_fault(r, FAULT_RAW_PULSES_TOO_LONG, max_duration_us);
        r.run_us = max_duration_us;
    } else {
        r.run_us += us;
    }
    if (!pulse && r.run_us >= frame_gap_us) end_frame(r, r.run_us);
}

void apply_keyword(raw_reader& r, raw_keyword keyword, std::uint32_t value) {
    switch (keyword) {
    case KEYWORD_PULSE: add_duration(r, true, value); break;
    case KEYWORD_SPACE: add_duration(r, false, value); break;
    case KEYWORD_TIMEOUT: end_frame(r); break;
    case KEYWORD_CARRIER: r.carrier_hz = value; break;  // checked against max_carrier_hz by the caller
    case KEYWORD_NONE: break;
    }
}

constexpr char keyword_text[][8] = {"", "pulse", "space", "timeout", "carrier"};

bool is_sign_alone(const raw_word& w) { return w.sign != 0 && w.digits == 0 && !w.other && w.length == 1; }

void take_word(raw_reader& r, const raw_word& w) {
    const char sign = std::exchange(r.sign, 0);
    if (sign != 0 && (!is_unsigned_number(w) || r.keyword != KEYWORD_NONE)) record_fault(r, FAULT_RAW_NOT_A_DURATION, 0, std::string_view(&sign, 1), 1);
    if (r.keyword != KEYWORD_NONE) {
        const raw_keyword keyword = std::exchange(r.keyword, KEYWORD_NONE);
        // A carrier that is no frequency ("carrier abc", "carrier -38000") refuses the frame it
        // applies to, the one it opens, and nothing else is read of it.
        if (keyword == KEYWORD_CARRIER && (!is_unsigned_number(w) || microseconds(w) > max_carrier_hz))
            return record_fault(r, FAULT_RAW_BAD_CARRIER, max_carrier_hz, w);
        if (is_unsigned_number(w)) {
            const std::uint32_t value = microseconds(w);
            if (value > max_duration_us && keyword != KEYWORD_TIMEOUT && keyword != KEYWORD_CARRIER)
                record_fault(r, FAULT_RAW_DURATION_TOO_LONG, max_duration_us, w);
            else
                apply_keyword(r, keyword, value);
            return;
        }
        const std::string_view name = keyword_text[keyword];
        record_fault(r, FAULT_RAW_NO_NUMBER, 0, name, name.size());
    }
    if (is_sign_alone(w)) {
        r.sign = w.sign;
    } else if (is_number(w)) {
        const char kind = w.sign != 0 ? w.sign : sign;
        if (microseconds(w) > max_duration_us)
            record_fault(r, FAULT_RAW_DURATION_TOO_LONG, max_duration_us, w);
        else
            add_duration(r, kind == 0 ? !r.last_was_pulse : kind == '+', microseconds(w));
    } else if (const raw_keyword keyword = keyword_of(w); keyword != KEYWORD_NONE) {
        r.keyword = keyword;
    } else {
        record_fault(r, FAULT_RAW_NOT_A_DURATION, 0, w);
    }
}

// Only a comment's first two words are read, and only "timeout N" and "carrier N" count.
void take_comment_word(raw_reader& r, const raw_word& w) {
    ++r.comment_words;
    if (r.comment_words == 1) {
        const raw_keyword keyword = keyword_of(w);
        if (keyword == KEYWORD_TIMEOUT || keyword == KEYWORD_CARRIER) r.comment_keyword = keyword;
    } else if (r.comment_words == 2 && r.comment_keyword != KEYWORD_NONE && is_unsigned_number(w)) {
        if (r.comment_keyword == KEYWORD_CARRIER && microseconds(w) > max_carrier_hz)
            record_fault(r, FAULT_RAW_BAD_CARRIER, max_carrier_hz, w);
        else
            apply_keyword(r, r.comment_keyword, microseconds(w));
    }
}

void end_word(raw_reader& r) {
    if (r.word.length == 0) return;
    if (r.in_comment) {
        if (r.comment_reads) take_comment_word(r, r.word);
    } else {
        take_word(r, r.word);
    }
    r.word.length = r.word.digits = r.word.decimals = 0;
    r.word.value = 0;
    r.word.sign = 0;
    r.word.other = r.word.point = r.word.round_up = false;
}

void end_line_comment(raw_reader& r) {
    r.in_comment = false;
    r.comment_reads = false;
    r.comment_words = 0;
    r.comment_keyword = KEYWORD_NONE;
}

// The end of a line: a capture on a labelled line ends with it unless a comma leaves it open
// (ESPHome goes on with a long capture in its next log line), and any capture ends at a blank
// line.
void end_line(raw_reader& r) {
    if (r.in_comment) end_line_comment(r);
    r.until_bracket = false;
    if ((r.line_labelled && !r.last_comma) || r.line_blank) end_frame(r);
    r.continued = r.last_comma;
    ++r.line;
    r.line_blank = true;
    r.line_labelled = r.last_comma = false;
    r.line_start = true;
}

// What a character other than the line's LF leaves as the line's last: a comma, or something
// else than white space.
void mark_last(raw_reader& r, char c) {
    if (is_white_space(c)) return;
    r.line_blank = false;
    if (!r.in_comment) r.last_comma = c == ',';
}

// One character of the text after a line's start has been told. A "/" is held until the next
// character says whether it begins a comment.
void take_char(raw_reader& r, char c) {
    if (r.in_block_comment) {
        if (r.star && c == '/') r.in_block_comment = false;
        r.star = c == '*';
        r.line_start = c == '\n';
        if (c == '\n') ++r.line;
        r.line_blank = false;
        return;
    }
    if (std::exchange(r.slash, false)) {
        if (c == '/' || c == '*') {
            end_word(r);
            if (c == '/') r.in_comment = true;
            r.in_block_comment = c == '*';
            r.star = false;
            return;
        }
        add_char(r.word, '/');
    }
    if (c != '\n') mark_last(r, c);
    if (separators[static_cast<unsigned char>(c)]) {
        end_word(r);
        if (c == '\n') end_line(r);
        if (c == ']' && std::exchange(r.until_bracket, false)) r.skip_line = true;
    } else if (r.in_comment) {
        add_char(r.word, c);
    } else if (c == '#') {
        end_word(r);
        r.in_comment = r.comment_reads = true;
    } else if (c == '/') {
        r.slash = true;
    } else {
        add_char(r.word, c);
    }
}

// How a line begins, told from its first characters.
std::string_view up_to_comment(std::string_view line) {
    const std::size_t hash = line.find('#'), slashes = line.find("//"), block = line.find("/*");
    return line.substr(0, std::min({hash, slashes, block}));
}

// Whether a label ends with a key, in either case, before the blanks and tabs after it.
bool ends_with_key(std::string_view label, std::string_view key) {
    label = label.substr(0, label.find_last_not_of(" \t") + 1);
    if (label.size() < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = label[label.size() - key.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c | 0x20 : c) != key[i]) return false;
    }
    return true;
}

// A line's first word, after the blanks, tabs and CRs before it, up to one of them or a comma
// or semicolon.
std::string_view first_word(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    return line.substr(0, line.find_first_of(" \t\r,;"));
}

bool is_mode2_word(std::string_view word) { return word == "pulse" || word == "space" || word == "timeout" || word == "carrier"; }

// Lines of mode2 and of lists need no telling: their first characters say so.
bool needs_no_telling(std::string_view text) {
    if (text.starts_with("pulse ") || text.starts_with("space ")) return true;
    return text.size() >= 2 && (text[0] == '+' || text[0] == '-') && text[1] >= '0' && text[1] <= '9';
}

// The next word of a text from at, separators skipped; at moves past it.
std::string_view word_at(std::string_view text, std::size_t& at) {
    while (at < text.size() && separators[static_cast<unsigned char>(text[at])]) ++at;
    const std::size_t start = at;
    while (at < text.size() && !separators[static_cast<unsigned char>(text[at])]) ++at;
    return {text.data() + start, at - start};
}

// Digits, with a decimal part or without: "6674", "3324.49".
bool is_decimal(std::string_view word) {
    const std::size_t point = word.find('.');
    return all_digits(word.substr(0, point)) && (point == std::string_view::npos || all_digits(text_from(word, point + 1)));
}

// Whether a word can begin durations: a number, a sign with its number or apart from it, a
// mode2 keyword.
bool begins_durations(std::string_view word) {
    if (is_mode2_word(word)) return true;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.remove_prefix(1);
    return word.empty() || is_decimal(word);
}

// The words of a Pronto text ("0000 006D 0022 0000 015B ..."), as ESPHome logs one beside its
// raw capture: the same signal again, not durations.
bool is_pronto_words(std::string_view rest) {
    std::size_t at = 0, words = 0;
    for (std::string_view word = word_at(rest, at); !word.empty(); word = word_at(rest, at), ++words)
        if (word.size() != 4 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos ||
            (words == 0 && word != "0000"))
            return false;
    return words >= 4;
}

// A sentence that holds a number or two ("5000 us is the (minimum) gap, after which the start
// of a new IR packet is assumed"): more words of letters than numbers.
bool is_prose(std::string_view rest) {
    std::size_t at = 0;
    int balance = 0;
    for (std::string_view word = word_at(rest, at); !word.empty(); word = word_at(rest, at)) {
        if (has_digit(word) && begins_durations(word))
            --balance;
        else if (word.size() >= 2 && !is_mode2_word(word) &&
                 std::all_of(word.begin(), word.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }))
            ++balance;
    }
    return balance > 0;
}

// A carrier label's value: "38000", "39105Hz", "38kHz", "38 kHz"; checked against
// max_carrier_hz before it is multiplied. Nothing for any other text.
std::optional<std::uint32_t> carrier_of(std::string_view value) {
    const std::size_t digits = std::min(value.find_first_not_of(decimal_digits), value.size());
    const std::string_view unit = trimmed(text_from(value, digits));
    const bool khz = ends_with_key(unit, "khz") && unit.size() == 3;
    if (digits == 0 || !(unit.empty() || khz || (ends_with_key(unit, "hz") && unit.size() == 2))) return std::nullopt;
    std::uint64_t number = 0;
    if (std::from_chars(value.data(), value.data() + digits, number).ec != std::errc{}) return std::nullopt;  // beyond 64 bits
    const std::uint64_t per_unit = khz ? 1000 : 1;
    if (number > max_carrier_hz / per_unit) return std::nullopt;
    return static_cast<std::uint32_t>(number * per_unit);
}

void keep_word(raw_fault& f, std::string_view text) {
    f.word_length = text.size();
    std::copy_n(text.begin(), std::min(text.size(), raw_word_kept), f.word);
}

// A note of a line passed over that holds nothing but digits and separators, so could be a
// mistyped line of durations ("6674:3324").
void note_line(raw_reader& r, std::string_view line) {
    r.note = raw_fault{};
    r.note.line = r.line;
    keep_word(r.note, trimmed(line));
    r.note_ready = true;
}

// Passes over the line whose start stands in the head, all of it when it is longer: it leaves
// the capture around it as it found it.
void pass_over(raw_reader& r, bool whole) {
    r.head_size = 0;
    r.skip_line = !whole;
    r.line_blank = false;
    r.line_labelled = false;
    r.last_comma = r.continued;
}

// Tells the line whose start stands in the head (all of it when whole). A blank line is left
// to end the capture before it; a line whose first word after its label cannot begin
// durations (a heading, a banner, a decoder's report, another component's log line) is passed
// over, and so is a label with one number after it (a time stamp, a count, a version), with a
// note where the line holds nothing but digits and separators, as it could be a mistyped
// capture; a label alone ends the capture before it, as the next one's, and so does a labelled
// capture of its own. A label's text is dropped (or read for the carrier), and the rest is
// read again from the head.
void tell_line(raw_reader& r, bool whole) {
    const std::string_view line(r.head, r.head_size);
    r.line_start = false;
    r.head_at = 0;
    r.line_labelled = std::exchange(r.next_labelled, false);
    if (whole && is_blank(line)) {  // the head holds no LF
        r.head_size = 0;
        return;
    }
    if (r.in_ticks) {  // IRremote's listing in ticks of 50 µs runs to its "Sum:" line
        r.in_ticks = !line.starts_with("Sum:");
        return pass_over(r, whole);
    }
    if (needs_no_telling(line)) {  // as where the line stood whole in a piece of the text
        r.replaying = r.head_size != 0;
        return;
    }
    if (whole && line.starts_with(list_name_comment)) {
        const std::string_view name = trimmed(text_from(line, list_name_comment.size()));
        std::copy(name.begin(), name.end(), r.name);
        r.name_size = name.size();
        r.named = true;
        return pass_over(r, true);
    }
    const std::string_view counted = up_to_comment(line);
    const std::string_view first = first_word(line);
    const bool comment_or_block = (!first.empty() && first[0] == '#') || line.find("/*") != std::string_view::npos;
    if (whole && !has_digit(counted) && !comment_or_block && !is_mode2_word(first)) return pass_over(r, true);
    // A label ends at its last ":" or "=", or at the "->" of a serial monitor's time stamp,
    // which is no label of a capture.
    // Tasmota's "RawData":[...] holds the capture, and what follows its "]" is none of it.
    const std::size_t raw_data = counted.find("\"RawData\":");
    r.until_bracket = raw_data != std::string_view::npos;
    const std::size_t mark = r.until_bracket ? raw_data + 9 : counted.find_last_of(":="), arrow = counted.rfind("->");
    const bool stamp = arrow != std::string_view::npos && (mark == std::string_view::npos || arrow > mark);
    const std::size_t label_end = stamp ? arrow + 1 : mark;
    std::string_view rest = counted;
    if (label_end != std::string_view::npos) {
        const std::string_view label = counted.substr(0, label_end);
        if (whole && ends_with_key(label, "frequency")) {
            const std::string_view value = trimmed(text_from(counted, label_end + 1));
            if (const auto hz = carrier_of(value))
                r.carrier_hz = *hz;
            else
                record_fault(r, FAULT_RAW_BAD_CARRIER, max_carrier_hz, value.substr(0, raw_word_kept), value.size());
            return pass_over(r, true);
        }
        if (whole && ends_with_key(label, "duty_cycle")) return pass_over(r, true);
        if (label.find("rawTicks") != std::string_view::npos) return pass_over(r, whole);  // IRremote's array in ticks
        r.head_at = label_end + 1;
        rest = text_from(counted, label_end + 1);
        r.line_labelled = !stamp;
    }
    if (!comment_or_block && !r.until_bracket) {  // RawData is a capture whatever its words
        std::size_t at = 0;
        const std::string_view word = word_at(rest, at);
        const bool complete = whole || rest.data() + at < line.data() + line.size();
        if (complete && word.empty()) {  // a label alone: the next capture's, so the one before ends here
            if (!r.continued) end_frame(r);
            r.next_labelled = counted.starts_with("RAW, ");  // the Flipper CLI's capture is the next line, whole
            return pass_over(r, true);
        }
        // A word of digits, signs and points is a number mistyped ("6674.", "+-5"): read, and refused.
        if (complete && !begins_durations(word) && word.find_first_not_of("0123456789+-.") != std::string_view::npos) {
            if (line.find("internal ticks") != std::string_view::npos && line.find("array") == std::string_view::npos) r.in_ticks = true;
            return pass_over(r, whole);
        }
        if (whole && label_end != std::string_view::npos && !stamp && !r.continued && all_digits(word.substr(0, word.find('.'))) && word_at(rest, at).empty()) {
            if (line.find_first_not_of("0123456789+-.:=,; \t\r{}[]") == std::string_view::npos) note_line(r, line);
            return pass_over(r, true);
        }
        // A mode2 carrier line is read whatever follows its keyword: a carrier that is no number is refused.
        if (whole && word != "carrier" && (is_pronto_words(rest) || is_prose(rest))) return pass_over(r, true);
    }
    if (r.line_labelled && !r.continued) end_frame(r);  // a labelled capture begins afresh, as it ends with its line
    r.replaying = r.head_at < r.head_size;
    if (!r.replaying) r.head_size = 0;
}

// Takes the start of a line into the head, up to its newline (which stays in the text) or
// line_head_size characters; gives the characters taken. Tells the line once it has them.
std::size_t take_line_start(raw_reader& r, std::string_view text) {
    if (r.head_size == 0 && !r.in_ticks && needs_no_telling(text)) {
        r.line_start = false;
        if (r.next_labelled) r.line_labelled = true, r.next_labelled = false;
        return 0;
    }
    std::size_t n = 0;
    while (n < text.size() && text[n] != '\n' && r.head_size < line_head_size) r.head[r.head_size++] = text[n++];
    // A line fills the head whole also where its CR LF stands just after it: the assembler
    // hands a line with both or without its CR, and either reads the same.
    if (n < text.size()) tell_line(r, text[n] == '\n' || (text[n] == '\r' && n + 1 < text.size() && text[n + 1] == '\n'));
    return n;
}

// The words of nearly every capture, "pulse N" and "space N" of mode2 and "+N", "-N" and "N"
// of lists, taken whole where the text holds all of them up to the separator that ends them.
// Gives the characters taken, the separator with them (between words it changes nothing), or
// 0 to leave the text to the general reader, which also reports every fault. A number of at
// most eight digits cannot wrap.
std::size_t take_common_word(raw_reader& r, std::string_view text) {
    std::size_t at = 0;
    bool pulse = !r.last_was_pulse;
    switch (text[0]) {
    case '+':
    case '-':
        pulse = text[0] == '+';
        at = 1;
        break;
    case 'p':
    case 's':
        if (!text.starts_with("pulse ") && !text.starts_with("space ")) return 0;
        pulse = text[0] == 'p';
        at = 6;
        break;
    }
    const std::size_t first_digit = at, last = std::min(text.size(), first_digit + 8);
    std::uint32_t value = 0;
    for (std::uint32_t digit; at < last && (digit = static_cast<unsigned char>(text[at]) - std::uint32_t{'0'}) <= 9; ++at)
        value = value * 10 + digit;
    if (at == first_digit || at == text.size() || !separators[static_cast<unsigned char>(text[at])] ||
        value > max_duration_us)
        return 0;
    add_duration(r, pulse, value);
    if (text[at] == '\n') {  // end_line, where no comment is open and the line ends in a digit
        if (r.line_labelled) end_frame(r);
        r.continued = r.line_labelled = r.last_comma = false;
        r.line_blank = r.line_start = true;
        ++r.line;
    } else {
        r.line_blank = false;
        r.last_comma = text[at] == ',';
        if (r.until_bracket && text[at] == ']') r.until_bracket = false, r.skip_line = true;
    }
    return at + 1;
}

// The head's characters, read again after their line was told.
void replay_head(raw_reader& r) {
    while (r.head_at < r.head_size && !r.frame_ready && !r.skip_line) take_char(r, r.head[r.head_at++]);
    if (r.skip_line) r.head_at = r.head_size;
    if (r.head_at == r.head_size) {
        r.replaying = false;
        r.head_size = r.head_at = 0;
    }
}

bool may_take_common_words(const raw_reader& r) {
    return r.word.length == 0 && r.keyword == KEYWORD_NONE && !r.in_comment && !r.in_block_comment && !r.slash && r.sign == 0;
}

}  // namespace

std::size_t feed_raw(raw_reader& r, std::string_view text) {
    r.frame_ready = r.note_ready = false;
    std::size_t taken = 0;
    while (taken < text.size() && !r.frame_ready && !r.note_ready) {
        if (r.skip_line) {  // up to its newline, which ends it as any other
            const std::size_t newline = text.find('\n', taken);
            r.skip_line = newline == std::string_view::npos;
            taken = r.skip_line ? text.size() : newline;
            continue;
        }
        if (r.replaying) {
            replay_head(r);
            continue;
        }
        if (r.line_start && !r.in_block_comment) {
            taken += take_line_start(r, text_from(text, taken));
            if (r.line_start || r.replaying) continue;  // the line is not told yet, or is read again first
        }
        r.line_start = false;
        if (may_take_common_words(r)) {
            for (std::size_t n = 1; n != 0 && taken < text.size() && !r.frame_ready && !r.line_start && !r.skip_line; taken += n) {
                n = take_common_word(r, std::string_view(text.data() + taken, text.size() - taken));
            }
            if (taken == text.size() || r.frame_ready || r.line_start || r.skip_line) continue;
        }
        take_char(r, text[taken++]);
    }
    return taken;
}

void finish_raw(raw_reader& r) {
    r.frame_ready = r.note_ready = false;
    r.skip_line = false;
    if (r.line_start && r.head_size != 0 && !r.replaying) tell_line(r, true);
    if (r.note_ready || r.frame_ready) return;
    if (r.replaying) replay_head(r);
    if (r.frame_ready) return;
    if (std::exchange(r.slash, false) && !r.in_comment && !r.in_block_comment) add_char(r.word, '/');
    end_word(r);
    if (r.frame_ready) return;
    if (r.sign != 0) {
        const char sign = std::exchange(r.sign, 0);
        record_fault(r, FAULT_RAW_NOT_A_DURATION, 0, std::string_view(&sign, 1), 1);
    }
    if (r.keyword != KEYWORD_NONE) {
        const std::string_view name = keyword_text[std::exchange(r.keyword, KEYWORD_NONE)];
        record_fault(r, FAULT_RAW_NO_NUMBER, 0, name, name.size());
    }
    end_frame(r);
}

void refuse_line(raw_reader& r) {
    r.frame_ready = r.note_ready = false;
    static_assert(line_capacity <= UINT32_MAX);
    record_fault(r, FAULT_RAW_LINE_TOO_LONG, static_cast<std::uint32_t>(line_capacity));
    end_frame(r);
    ++r.line;
    r.continued = false;
    r.line_start = true;
}

fault passed_over(const raw_reader& r) {
    const raw_fault& note = r.note;
    return {FAULT_RAW_PASSED_OVER, 0, {note.line}, false, {note.word, std::min(note.word_length, raw_word_kept)}, note.word_length};
}

bool has_digit(std::string_view text) { return text.find_first_of(decimal_digits) != std::string_view::npos; }

}  // namespace vexlo
