#include <array>
#include <charconv>

#include "irtext/pronto_words.h"
#include "irtext/text_limits.h"
#include "message.h"
#include "timing.h"
#include "writer.h"

namespace vexlo {
namespace {

// Adjacent durations of one kind are written as their sum, so the last one is held back until
// the next of the other kind arrives.
struct list_writer {
    char* out;
    std::uint32_t held;
    bool held_is_pulse;
    bool wrote;
    bool too_long;
};

void write_held(list_writer& w) {
    if (w.wrote) *w.out++ = ' ';
    *w.out++ = w.held_is_pulse ? '+' : '-';
    w.out = std::to_chars(w.out, w.out + 8, w.held).ptr;
    w.wrote = true;
}

void add(list_writer& w, bool pulse, std::uint32_t us) {
    if (us == 0) return;
    if (w.held != 0 && w.held_is_pulse == pulse) {
        if (us > max_duration_us - w.held) {
            w.too_long = true;
            w.held = max_duration_us;
        } else {
            w.held += us;
        }
        return;
    }
    if (w.held != 0 && (w.wrote || w.held_is_pulse)) write_held(w);
    w.held = us;
    w.held_is_pulse = pulse;
}

// Ends the text; a space held back is the trailing one and stays out.
char* finish(list_writer& w) {
    if (w.held != 0 && w.held_is_pulse) write_held(w);
    *w.out = '\0';
    return w.out;
}

// "+16777215" and the space before the next value.
constexpr std::size_t longest_value = 10;

}  // namespace

const char* code_durations(std::int32_t code, model robot) {
    static std::array<char, (1 + 2 * 12) * longest_value> area;
    if (code <= 0) return "unrecognized";

    list_writer w{area.data(), 0, true, false, false};
    add(w, true, sapien_signal_us.lead_in);
    for (int bit = code_bits(robot) - 1; bit >= 0; --bit) {
        add(w, false, (code >> bit) & 1 ? sapien_signal_us.one_space : sapien_signal_us.zero_space);
        add(w, true, sapien_signal_us.bit_pulse);
    }
    finish(w);
    return area.data();
}

const char* pronto_durations(std::string_view pronto, pronto_sequence which, std::uint32_t frequency_word) {
    static std::array<char, max_pronto_words * longest_value + 1> area;
    static message refusal;
    if (pronto.size() > max_pronto_length) return "vexlo: Pronto texts longer than 327695 characters are not converted";

    const pronto_words words = sequence_words(pronto, which);
    list_writer w{area.data(), 0, true, false, false};
    std::uint64_t pos = (words.first - 1) * pronto_word_length;
    for (std::uint64_t n = 0; n < words.count; ++n, pos += pronto_word_length) {
        const auto word = pronto_word_at(pronto, pos);
        if (!word) break;
        const auto us = word_microseconds(*word, frequency_word);
        if (!us) {
            start_message(refusal) << "the burst word " << std::uint64_t{*word}
                                   << " lasts longer than a duration can be (" << max_duration_us << " \u00b5s)";
            return refusal.text;
        }
        add(w, n % 2 == 0, *us);
    }
    finish(w);
    if (w.too_long) {
        start_message(refusal) << "burst words that add up to more than " << max_duration_us << " \u00b5s";
        return refusal.text;
    }
    return area.data();
}

}  // namespace vexlo
