#include <algorithm>

#include "pronto.h"
#include "put_text.h"
#include "run/context.h"
#include "signals.h"

namespace vexlo {
namespace {

fault no_word(const raw_frame& frame) { return {FAULT_RAW_NO_FREQUENCY_WORD, frame.number, {frame.carrier_hz}}; }

// The duration at i of a frame is longer than the largest word or value of a text.
fault too_long(fault_kind kind, const raw_frame& frame, std::size_t i, std::uint64_t largest) {
    return {kind, frame.number, {frame.durations[i], largest}, i % 2 == 0};
}

// The burst word of a duration, at least 1: a word of 0 would join its neighbours when read back.
std::optional<std::uint16_t> burst_word(std::uint32_t us, std::uint16_t frequency_word) {
    const auto word = microseconds_word(us, frequency_word);
    if (!word) return std::nullopt;
    return std::max<std::uint16_t>(*word, 1);
}

constexpr std::uint32_t largest_pronto_word = 0xffff;
constexpr std::uint32_t largest_uirt_value = 0x7fff;

void put_word(channel& out, std::uint32_t word) { done(out, put_pronto_word(room(out, pronto_word_length), word)); }

// One frame as a Pronto text at a frequency word: the header, no once sequence, its durations
// and its off-time (the space that followed it, or the robots' lead-out) as the repeat
// sequence, so that an odd number of durations and the off-time make whole pairs. The off-time
// is the silence after the frame: a longer one is written as the longest word, which ends the
// frame all the same.
void put_frame_text(channel& out, const raw_frame& frame, std::uint16_t frequency_word) {
    put(out, "0000 ");
    put_word(out, frequency_word);
    put_word(out, 0);
    put_word(out, static_cast<std::uint32_t>((frame.count + 1) / 2));
    for (std::size_t i = 0; i < frame.count; ++i) put_word(out, *burst_word(frame.durations[i], frequency_word));
    const std::uint32_t off_us = frame.gap_us != 0 ? frame.gap_us : lead_out_us;
    put_word(out, burst_word(off_us, frequency_word).value_or(largest_pronto_word));
}

}  // namespace

std::optional<std::uint16_t> frame_frequency_word(const raw_frame& frame) {
    if (frame.carrier_hz == 0) return sapien_frequency_word;
    return frequency_word_of(frame.carrier_hz);
}

// One text a frame, a newline between them: a text's pair counts cover its words alone.
fault signal_pronto(run_context& run, const ir_signal& s) {
    if (s.count == 0) return {FAULT_RAW_NO_DURATIONS};
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        const auto frequency_word = frame_frequency_word(frame);
        if (!frequency_word) return no_word(frame);
        for (std::size_t i = 0; i < frame.count; ++i)
            if (!burst_word(frame.durations[i], *frequency_word)) return too_long(FAULT_RAW_PRONTO_WORD_LONG, frame, i, largest_pronto_word);
    }
    for (std::size_t f = 0; f < s.count; ++f) {
        if (f != 0) put_char(run.out, '\n');
        put_frame_text(run.out, s.frames[f], *frame_frequency_word(s.frames[f]));
    }
    return {};
}

// Each frame a packet, a newline between them, its values at the frequency word 0x006A that the
// UIRT reader takes: the text states no carrier.
fault signal_uirt(run_context& run, const ir_signal& s) {
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i) {
            const auto word = burst_word(frame.durations[i], sapien_frequency_word);
            if (!word || *word > largest_uirt_value) return too_long(FAULT_RAW_UIRT_VALUE_LONG, frame, i, largest_uirt_value);
        }
    }
    channel& out = run.out;
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        if (f != 0) put_char(out, '\n');
        put(out, "R0800");
        for (std::size_t i = 0; i < frame.count; ++i) done(out, put_uirt_value(room(out, 4), *burst_word(frame.durations[i], sapien_frequency_word)));
    }
    return {};
}

}  // namespace vexlo
