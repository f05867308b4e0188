#include "hex_scan.h"
#include "pronto.h"
#include "raw/signal_builder.h"
#include "run/context.h"
#include "signals.h"
#include "text_from.h"
#include "white_space.h"

namespace vexlo {
namespace {

// A text's signal, the builder's refusals said as a text's: burst words that add up beyond the
// longest duration, a sequence or packet whose frame holds more durations than a frame can.
signal_reading text_signal(signal_area& s) {
    signal_reading r = finish_signal(s, ORIGIN_TEXT);
    if (r.why.kind == FAULT_RAW_SUM_TOO_LONG) r.why = {FAULT_RAW_BURST_WORDS_LONG, 0, {max_duration_us}};
    if (r.why.kind == FAULT_RAW_FRAME_TOO_LONG) r.why = {FAULT_RAW_SEQUENCE_TOO_LONG, 0, {max_frame_durations}};
    return r;
}

fault word_too_long(std::uint32_t word) { return {FAULT_RAW_BURST_WORD_LONG, 0, {word, max_duration_us}}; }

// The words of a text between white space, one at a time.
struct word_reader {
    std::string_view text;
    std::size_t at = 0;
    std::uint64_t number = 0;  // of the word last read, from 1

    // The next word, or an empty one at the end.
    std::string_view next() {
        while (at < text.size() && is_white_space(text[at])) ++at;
        const std::size_t first = at;
        while (at < text.size() && !is_white_space(text[at])) ++at;
        if (at != first) ++number;
        return {text.data() + first, at - first};
    }
};

// A Pronto word's value: four hexadecimal digits, nothing else.
std::optional<std::uint32_t> pronto_word(std::string_view word) {
    if (word.size() != 4) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : word) {
        const int digit = hex_digit_or_negative(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

fault word_form(const word_reader& words, std::string_view word) {
    return {.kind = FAULT_PRONTO_WORD_FORM, .figures = {words.number}, .word = word};
}

// The header's four words: format, frequency, once and repeat pair counts.
struct pronto_header {
    std::uint32_t words[4];
    fault why;
};
pronto_header read_header(word_reader& words) {
    pronto_header h{};
    for (std::size_t n = 0; n < 4; ++n) {
        const std::string_view word = words.next();
        if (word.empty()) return {{}, {FAULT_PRONTO_HEADER_CUT, 0, {n}}};
        const auto value = pronto_word(word);
        if (!value) return {{}, word_form(words, word)};
        h.words[n] = *value;
        if (n == 0 && *value != pronto_learned) {
            const pronto_format* format = find_pronto_format(*value);
            if (!format) return {{}, {.kind = FAULT_PRONTO_FORMAT_UNKNOWN, .word = word}};
            return {{}, {.kind = FAULT_PRONTO_NOT_LEARNED, .word = word, .name = format->name}};
        }
        if (n == 1 && *value == 0) return {{}, {FAULT_PRONTO_NO_FREQUENCY}};
    }
    return h;
}

}  // namespace

// The once sequence and the repeat sequence are frames of their own, and inside either an
// off-time of frame_gap_us or more ends a frame too; the frames of the repeat sequence are the
// signal's part repeated.
signal_reading pronto_signal(run_context& run, std::string_view pronto) {
    word_reader words{pronto};
    const pronto_header h = read_header(words);
    if (failed(h.why)) return refused_signal(h.why);
    const std::uint32_t frequency_word = h.words[1];
    const std::uint64_t once = 2 * std::uint64_t{h.words[2]}, counted = once + 2 * std::uint64_t{h.words[3]};

    signal_area& s = run.signal;
    start_signal(s, carrier_hz_of(frequency_word), true);
    std::size_t once_frames = 0;
    std::uint64_t read = 0;
    for (std::string_view word; !(word = words.next()).empty(); ++read) {
        const auto value = pronto_word(word);
        if (!value) return refused_signal(word_form(words, word));
        if (read == counted) return refused_signal({FAULT_PRONTO_EXTRA_WORDS, 0, {counted}});
        if (read == once && read != 0) {
            end_signal_frame(s);
            once_frames = s.count;
        }
        const auto us = word_microseconds(*value, frequency_word);
        if (!us) return refused_signal(word_too_long(*value));
        add_to_signal(s, (read < once ? read : read - once) % 2 == 0, *us);
    }
    // The one word that may be missing is the last: the repeat sequence's final off-time.
    if (read + 1 < counted) return refused_signal({FAULT_PRONTO_WORDS_MISSING, 0, {read, counted}});
    if (read <= once) once_frames = s.count + (s.used != s.frame_start ? 1 : 0);
    signal_reading r = text_signal(s);
    if (!failed(r.why)) r.value.repeat_from = std::min(once_frames, r.value.count);
    return r;
}

namespace {

// A byte of a UIRT text: two hexadecimal digits at pos, or the fault that names the first other
// character, or the cut value that began at value.
struct uirt_byte {
    std::uint32_t value;
    fault why;
};
uirt_byte read_byte(std::string_view text, std::size_t pos, std::size_t value, std::size_t offset) {
    if (text.size() - pos < 2) {
        if (pos < text.size() && hex_digit_or_negative(text[pos]) < 0)
            return {0, {.kind = FAULT_UIRT_NOT_HEX, .figures = {offset + pos + 1}, .word = {text.data() + pos, 1}}};
        return {0, {FAULT_UIRT_VALUE_CUT, 0, {offset + value + 1}}};
    }
    const int high = hex_digit_or_negative(text[pos]), low = hex_digit_or_negative(text[pos + 1]);
    if (high < 0 || low < 0) {
        const std::size_t at = high < 0 ? pos : pos + 1;
        return {0, {.kind = FAULT_UIRT_NOT_HEX, .figures = {offset + at + 1}, .word = {text.data() + at, 1}}};
    }
    return {static_cast<std::uint32_t>(high << 4 | low), {}};
}

}  // namespace

signal_reading uirt_signal(run_context& run, std::string_view uirt) {
    const std::string_view text = trimmed(uirt);
    const std::size_t offset = static_cast<std::size_t>(text.data() - uirt.data());
    if (text.empty() || text[0] != 'R') return refused_signal({FAULT_UIRT_NOT_R});
    signal_area& s = run.signal;
    start_signal(s, 0);
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view packet(text.data() + from, end - from);
        if (packet.ends_with('\r')) packet.remove_suffix(1);
        const std::size_t packet_at = offset + from;
        from = end + 1;
        if (packet.empty() || packet[0] != 'R') return refused_signal({FAULT_UIRT_NOT_R});
        // The header values 0x08 and 0x00 that the tool's own UIRT texts begin with are no timing.
        bool pulse = true;
        for (std::size_t pos = packet.starts_with("R0800") ? 5 : 1; pos < packet.size(); pulse = !pulse) {
            const std::size_t value_at = pos;
            const uirt_byte first = read_byte(packet, pos, value_at, packet_at);
            if (failed(first.why)) return refused_signal(first.why);
            std::uint32_t word = first.value;
            pos += 2;
            if (first.value > 0x7f) {
                const uirt_byte second = read_byte(packet, pos, value_at, packet_at);
                if (failed(second.why)) return refused_signal(second.why);
                word = (first.value & 0x7f) << 8 | second.value;
                pos += 2;
            }
            const auto us = word_microseconds(word, sapien_frequency_word);
            if (!us) return refused_signal(word_too_long(word));
            add_to_signal(s, pulse, *us);
        }
        end_signal_frame(s);
    }
    return text_signal(s);
}

namespace {

bool all_of(std::string_view text, bool (*is)(char)) {
    for (char c : text)
        if (!is(c)) return false;
    return true;
}

}  // namespace

// "R" and hexadecimal digits.
bool has_uirt_form(std::string_view line) {
    line = trimmed(line);
    return line.size() > 1 && line[0] == 'R' && hex_digit_or_negative(line[1]) >= 0 &&
           all_of(text_from(line, 1), [](char c) { return hex_digit_or_negative(c) >= 0; });
}

// Four-digit words, the first of them a format word, at least two of them.
bool has_pronto_form(std::string_view line) {
    word_reader words{line};
    const auto format = pronto_word(words.next());
    if (!format || !find_pronto_format(*format)) return false;
    std::size_t count = 1;
    for (std::string_view word; !(word = words.next()).empty(); ++count)
        if (!pronto_word(word)) return false;
    return count >= 2;
}

}  // namespace vexlo
