#include <algorithm>
#include <array>

#include "pronto.h"
#include "put_text.h"
#include "raw/writer.h"
#include "signals.h"

namespace vexlo {
namespace {

outcome no_word(const raw_frame& frame) { return failure({FAULT_RAW_NO_FREQUENCY_WORD, frame.number, {frame.carrier_hz}}); }

// The duration at i of a frame is longer than the largest word or value of a text.
outcome too_long(fault_kind kind, const raw_frame& frame, std::size_t i, std::uint64_t largest) {
    return failure({kind, frame.number, {frame.durations[i], largest}, i % 2 == 0});
}

// The burst word of a duration, at least 1: a word of 0 would join its neighbours when read back.
std::optional<std::uint16_t> burst_word(std::uint32_t us, std::uint16_t frequency_word) {
    const auto word = microseconds_word(us, frequency_word);
    if (!word) return std::nullopt;
    return std::max<std::uint16_t>(*word, 1);
}

constexpr std::uint32_t largest_pronto_word = 0xffff;

// One frame as a Pronto text at a frequency word: the header, no once sequence, its durations
// and its off-time (the space that followed it, or the robots' lead-out) as the repeat
// sequence, so that an odd number of durations and the off-time make whole pairs.
char* put_frame_text(char* out, const raw_frame& frame, std::uint16_t frequency_word, outcome& refusal) {
    out = put_text(out, "0000 ");
    out = put_pronto_word(out, frequency_word);
    out = put_pronto_word(out, 0);
    out = put_pronto_word(out, static_cast<std::uint32_t>((frame.count + 1) / 2));
    for (std::size_t i = 0; i < frame.count; ++i) {
        const auto word = burst_word(frame.durations[i], frequency_word);
        if (!word) {
            refusal = too_long(FAULT_RAW_PRONTO_WORD_LONG, frame, i, largest_pronto_word);
            return out;
        }
        out = put_pronto_word(out, *word);
    }
    // The off-time is the silence after the frame: a longer one is written as the longest word,
    // which ends the frame all the same.
    const std::uint32_t off_us = frame.gap_us != 0 ? frame.gap_us : lead_out_us;
    return put_pronto_word(out, burst_word(off_us, frequency_word).value_or(largest_pronto_word));
}

}  // namespace

std::optional<std::uint16_t> frame_frequency_word(const raw_frame& frame) {
    if (frame.carrier_hz == 0) return sapien_frequency_word;
    return frequency_word_of(frame.carrier_hz);
}

// One text a frame, a newline between them: a text's pair counts cover its words alone.
outcome signal_pronto(const ir_signal& s) {
    static std::array<char, max_signal_frames * (pronto_header_length + (max_frame_durations + 1) * pronto_word_length + 1)> area;
    if (s.count == 0) return failure({FAULT_RAW_NO_DURATIONS});
    char* out = area.data();
    outcome refusal = made({});
    for (std::size_t f = 0; f < s.count && f < max_signal_frames && !refusal.failed; ++f) {
        const auto frequency_word = frame_frequency_word(s.frames[f]);
        if (!frequency_word) return no_word(s.frames[f]);
        if (f != 0) *out++ = '\n';
        out = put_frame_text(out, s.frames[f], *frequency_word, refusal);
    }
    if (refusal.failed) return refusal;
    return made(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

outcome frame_pronto(const raw_frame& frame) { return signal_pronto(ir_signal{&frame, 1, ORIGIN_CAPTURE}); }

// Each frame a packet, a newline between them, its values at the frequency word 0x006A that the
// UIRT reader takes: the text states no carrier.
outcome signal_uirt(const ir_signal& s) {
    static std::array<char, max_signal_frames * (6 + max_frame_durations * 4)> area;
    constexpr std::uint32_t largest_uirt_value = 0x7fff;
    char* out = area.data();
    for (std::size_t f = 0; f < s.count && f < max_signal_frames; ++f) {
        const raw_frame& frame = s.frames[f];
        if (f != 0) *out++ = '\n';
        out = put_text(out, "R0800");
        for (std::size_t i = 0; i < frame.count; ++i) {
            const auto word = burst_word(frame.durations[i], sapien_frequency_word);
            if (!word || *word > largest_uirt_value) return too_long(FAULT_RAW_UIRT_VALUE_LONG, frame, i, largest_uirt_value);
            out = put_uirt_value(out, *word);
        }
    }
    return made(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

}  // namespace vexlo
