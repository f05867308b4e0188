#include <array>

#include "hex_scan.h"
#include "pronto.h"
#include "pronto_words.h"
#include "raw/frame_builder.h"
#include "raw/ir_signal.h"
#include "raw/signal_builder.h"
#include "signals.h"
#include "text_limits.h"
#include "uirt.h"
#include "white_space.h"

namespace vexlo {
namespace {

constinit std::array<raw_frame, max_signal_frames> frames{};

signal_reading read(std::size_t count) {
    if (count == 0) return refused_signal({FAULT_RAW_NO_DURATIONS});
    return {{frames.data(), count, ORIGIN_TEXT}, made({})};
}

// Starts frame n (from 0) of a text.
raw_frame& start(std::size_t n, std::uint32_t carrier_hz) { return start_frame(frames[n], static_cast<std::uint32_t>(n + 1), carrier_hz); }

// Why the builder could not hold a frame, or nothing.
std::optional<fault> builder_fault(const frame_builder& b) {
    if (b.too_long) return fault{FAULT_RAW_BURST_WORDS_LONG, 0, {max_duration_us}};
    if (b.too_many) return fault{FAULT_RAW_SEQUENCE_TOO_LONG, 0, {max_frame_durations}};
    return std::nullopt;
}

fault word_too_long(std::uint32_t word) { return {FAULT_RAW_BURST_WORD_LONG, 0, {word, max_duration_us}}; }

}  // namespace

signal_reading pronto_signal(std::string_view pronto) {
    if (pronto.size() > max_pronto_length)
        return refused_signal({FAULT_PRONTO_TOO_LONG, 0, {max_pronto_length}});
    const auto stated = read_pronto_word(pronto, 2);
    const std::uint32_t frequency_word = stated && *stated != 0 ? *stated : sapien_frequency_word;
    const std::uint32_t carrier_hz = stated && *stated != 0 ? carrier_hz_of(*stated) : 0;

    // Words beyond the pair counts would be dropped unread: the text is refused instead. Fewer
    // are read, as texts without their lead-out were written.
    const pronto_words repeat = sequence_words(pronto, PRONTO_REPEAT);
    const std::uint64_t counted = repeat.first - 1 + repeat.count;
    if (const auto extra = read_pronto_word(pronto, counted < pronto.size() ? static_cast<std::size_t>(counted) + 1 : pronto.size() + 1))
        return refused_signal({FAULT_RAW_PRONTO_EXTRA_WORDS, 0, {counted - 4}});
    std::size_t count = 0;
    for (const pronto_sequence which : {PRONTO_ONCE, PRONTO_REPEAT}) {
        const pronto_words words = sequence_words(pronto, which);
        if (words.count == 0) continue;
        frame_builder b{&start(count, carrier_hz)};
        std::uint64_t pos = (words.first - 1) * pronto_word_length;
        for (std::uint64_t n = 0; n < words.count; ++n, pos += pronto_word_length) {
            const auto word = pronto_word_at(pronto, pos);
            if (!word) break;
            const auto us = word_microseconds(*word, frequency_word);
            if (!us) return refused_signal(word_too_long(*word));
            b.add(n % 2 == 0, *us);
        }
        const bool any = b.finish();
        if (auto why = builder_fault(b)) return refused_signal(*why);
        if (any) ++count;
    }
    return read(count);
}

signal_reading uirt_signal(std::string_view uirt) {
    if (uirt.empty() || uirt[0] != 'R') return refused_signal({FAULT_UIRT_NOT_R});
    if (uirt.size() > max_uirt_length) return refused_signal({FAULT_UIRT_TOO_LONG, 0, {max_uirt_length}});

    // The header values 0x08 and 0x00 that the tool's own UIRT texts begin with are no timing.
    // A value stands for the Pronto word of its low 16 bits, as uirt_to_pronto writes it.
    frame_builder b{&start(0, 0)};
    bool pulse = true;
    for (std::size_t pos = uirt.starts_with("R0800") ? 5 : 1; pos < uirt.size() && uirt[pos] != '\n'; pulse = !pulse) {
        const auto value = read_uirt_value(uirt, pos);
        if (!value) break;
        pos += value->length;
        const std::uint32_t word = static_cast<std::uint32_t>(value->value) & 0xffff;
        const auto us = word_microseconds(word, sapien_frequency_word);
        if (!us) return refused_signal(word_too_long(word));
        b.add(pulse, *us);
    }
    const bool any = b.finish();
    if (auto why = builder_fault(b)) return refused_signal(*why);
    return read(any ? 1 : 0);
}

namespace {

bool all_of(std::string_view text, bool (*is)(char)) {
    for (char c : text)
        if (!is(c)) return false;
    return true;
}

}  // namespace

// "R" and hexadecimal values, packets on lines of their own.
bool has_uirt_form(std::string_view text) {
    return text.size() > 1 && text[0] == 'R' && hex_digit_or_negative(text[1]) >= 0 &&
           all_of(text, [](char c) { return c == 'R' || is_white_space(c) || hex_digit_or_negative(c) >= 0; });
}

// Four-digit words, the first of them 0000, as many as a header.
bool has_pronto_form(std::string_view text) {
    const std::string_view words = pronto_text(text);
    return words.size() >= 20 && words.size() % 5 == 0 && words.starts_with("0000 ") &&
           all_of(words, [](char c) { return c == ' ' || hex_digit_or_negative(c) >= 0; });
}

}  // namespace vexlo
