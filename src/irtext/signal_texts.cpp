#include <algorithm>

#include "pronto.h"
#include "put_text.h"
#include "raw/writer.h"
#include "run/context.h"
#include "signals.h"

namespace vexlo {
namespace {

constexpr std::uint32_t largest_pronto_word = 0xffff;
constexpr std::uint32_t largest_uirt_value = 0x7fff;

// The duration at i of a frame is longer than the largest word or value of a text.
fault too_long(fault_kind kind, const raw_frame& frame, std::size_t i, std::uint64_t largest) {
    return {kind, frame.number, {frame.durations[i], largest}, i % 2 == 0};
}

// The burst word of a duration, at least 1 (a word of 0 would join its neighbours when read
// back); a space read back on the side of frame_gap_us it stands on. Nothing when it is longer
// than four digits hold, but for the silence after a frame, which is written as the longest: it
// ends the frame all the same.
std::optional<std::uint32_t> burst_word(std::uint32_t us, bool pulse, duration_place place, std::uint16_t frequency_word) {
    constexpr std::uint64_t beyond = largest_pronto_word + 1;
    const auto word = [frequency_word](std::uint32_t d) -> std::uint64_t {
        const auto w = microseconds_word(d, frequency_word);
        return w ? std::max<std::uint64_t>(*w, 1) : beyond;
    };
    const auto micro = [frequency_word](std::uint64_t w) -> std::uint64_t {
        return w >= beyond ? std::uint64_t{max_duration_us} + 1 : word_microseconds(static_cast<std::uint32_t>(w), frequency_word).value_or(max_duration_us + 1);
    };
    const std::uint64_t units = pulse ? word(us) : space_units(us, place, word, micro);
    if (place == BETWEEN_FRAMES) return static_cast<std::uint32_t>(std::min<std::uint64_t>(units, largest_pronto_word));
    if (units > largest_pronto_word) return std::nullopt;
    return static_cast<std::uint32_t>(units);
}

void put_word(channel& out, std::uint32_t word) { done(out, put_pronto_word(room(out, pronto_word_length), word)); }

// The words of a part of a signal, frames from..to, as a Pronto sequence: each frame's durations
// and the space after it, the last one's the off-time that ends the text or its part.
template <typename Put>
void sequence_words(const ir_signal& s, std::size_t from, std::size_t to, std::uint32_t times, std::uint16_t frequency_word, Put&& put) {
    for (std::uint32_t n = 0; n < times; ++n)
        for (std::size_t f = from; f < to; ++f) {
            const raw_frame& frame = s.frames[f];
            for (std::size_t i = 0; i < frame.count; ++i) put(frame, i, burst_word(frame.durations[i], i % 2 == 0, IN_FRAME, frequency_word));
            put(frame, frame.count, burst_word(space_after(frame), false, BETWEEN_FRAMES, frequency_word));
        }
}

}  // namespace

std::optional<std::uint16_t> frame_frequency_word(const raw_frame& frame) {
    if (frame.carrier_hz == 0) return sapien_frequency_word;
    return frequency_word_of(frame.carrier_hz);
}

// One text a signal: the once sequence the frames before the part repeated, with the part again
// as many times as it repeats, and the repeat sequence the part, so that a device sends the
// whole, then the part as often as it repeats; a signal of no part repeated is its repeat
// sequence alone, as the robots' texts are.
fault signal_pronto(run_context& run, const ir_signal& s) {
    if (s.count == 0) return {FAULT_RAW_NO_DURATIONS};
    const std::uint32_t carrier = carrier_of(s).hz;
    const auto frequency_word = frequency_word_of(carrier);
    if (!frequency_word) return {FAULT_RAW_NO_FREQUENCY_WORD, s.frames[0].number, {carrier}};
    const std::size_t part = s.repeats == 0 && s.repeat_from == 0 ? 0 : s.repeat_from;
    const std::uint32_t again = s.repeats;
    fault refusal{};
    std::uint64_t once = 0, repeat = 0;
    auto count_once = [&](const raw_frame& frame, std::size_t i, std::optional<std::uint32_t> word) {
        if (!word && !failed(refusal)) refusal = too_long(FAULT_RAW_PRONTO_WORD_LONG, frame, i, largest_pronto_word);
        ++once;
    };
    sequence_words(s, 0, part, 1, *frequency_word, count_once);
    sequence_words(s, part, s.count, again, *frequency_word, count_once);
    sequence_words(s, part, s.count, 1, *frequency_word, [&](const raw_frame& frame, std::size_t i, std::optional<std::uint32_t> word) {
        if (!word && !failed(refusal)) refusal = too_long(FAULT_RAW_PRONTO_WORD_LONG, frame, i, largest_pronto_word);
        ++repeat;
    });
    if (failed(refusal)) return refusal;
    if (once / 2 > largest_pronto_word || repeat / 2 > largest_pronto_word)
        return {FAULT_PRONTO_PAIRS_HIGH, 0, {std::max(once, repeat) / 2, largest_pronto_word}};
    (void)carrier_to_write(run, s);
    channel& out = run.out;
    put(out, "0000 ");
    put_word(out, *frequency_word);
    put_word(out, static_cast<std::uint32_t>(once / 2));
    put_word(out, static_cast<std::uint32_t>(repeat / 2));
    auto put_each = [&out](const raw_frame&, std::size_t, std::optional<std::uint32_t> word) { put_word(out, *word); };
    sequence_words(s, 0, part, 1, *frequency_word, put_each);
    sequence_words(s, part, s.count, again, *frequency_word, put_each);
    sequence_words(s, part, s.count, 1, *frequency_word, put_each);
    return {};
}

// Each frame as sent a packet, a newline between them, its values at the frequency word 0x006A
// that the UIRT reader takes: the text states no carrier, and holds no count of repeats.
fault signal_uirt(run_context& run, const ir_signal& s) {
    fault refusal{};
    auto value = [](std::uint32_t us, bool pulse, duration_place place) {
        return burst_word(us, pulse, place == BETWEEN_FRAMES ? IN_FRAME : place, sapien_frequency_word);
    };
    for_each_duration(s, HOLDS_NO_COUNT, [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame& frame, std::size_t i) {
        if (place == BETWEEN_FRAMES || failed(refusal)) return;
        const auto word = value(us, pulse, place);
        if (!word || *word > largest_uirt_value) refusal = too_long(FAULT_RAW_UIRT_VALUE_LONG, frame, i, largest_uirt_value);
    });
    if (failed(refusal)) return refusal;
    channel& out = run.out;
    put(out, "R0800");
    for_each_duration(s, HOLDS_NO_COUNT, [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame&, std::size_t) {
        if (place == BETWEEN_FRAMES) return put(out, "\nR0800");
        done(out, put_uirt_value(room(out, 4), *value(us, pulse, place)));
    });
    return {};
}

}  // namespace vexlo
