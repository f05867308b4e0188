/*
 * Turns the frames of a signal into Pronto hex text or UIRT packets. Each duration becomes a burst
 * word counted at a carrier's frequency word, and a carrier or duration that has no word ends the
 * work with a refusal. The texts and the refusals are built in static areas that the next call
 * writes over, so calls must not overlap.
 */
#include <algorithm>
#include <array>

#include "irtext/pronto.h"
#include "irtext/put_text.h"
#include "message.h"
#include "writer.h"

namespace vexlo {
namespace {

message refusal;

outcome no_word(const raw_frame& frame) {
    return failure(text_of(start_frame_message(refusal, frame.number)
                           << "a carrier of " << frame.carrier_hz << " Hz has no Pronto frequency word"));
}

outcome too_long(const raw_frame& frame, std::size_t i, std::string_view what) {
    return failure(text_of(start_frame_message(refusal, frame.number) << (i % 2 == 0 ? "a pulse of " : "a space of ")
                                                                      << frame.durations[i] << " \u00b5s is too long for " << what));
}

// The burst words of a frame at a frequency word, then its off-time: an odd number of
// durations and the off-time make whole pairs.
char* put_frame_words(char* out, const raw_frame& frame, std::uint16_t frequency_word, outcome& fault) {
    for (std::size_t i = 0; i < frame.count; ++i) {
        const auto word = microseconds_word(frame.durations[i], frequency_word);
        if (!word) {
            fault = too_long(frame, i, "a Pronto burst word");
            return out;
        }
        out = put_pronto_word(out, *word);
    }
    // The gap is not refused as a duration is: one with no word of its own is written as ffff. A
    // frame that states no gap gets the robots' lead-out.
    const std::uint32_t off_us = frame.gap_us != 0 ? frame.gap_us : lead_out_us;
    return put_pronto_word(out, microseconds_word(off_us, frequency_word).value_or(0xffff));
}

}  // namespace

std::optional<std::uint16_t> frame_frequency_word(const raw_frame& frame) {
    if (frame.carrier_hz == 0) return sapien_frequency_word;
    return frequency_word_of(frame.carrier_hz);
}

// One frame is the repeat sequence; of two, the first is sent once and the second repeated.
outcome signal_pronto(const ir_signal& s) {
    // The one word more for each frame is its off-time.
    static std::array<char, pronto_header_length + max_signal_frames * (max_frame_durations + 1) * pronto_word_length> area;
    if (s.count == 0) return failure("vexlo: no durations in the text");
    const raw_frame& first = s.frames[0];
    const auto frequency_word = frame_frequency_word(first);
    if (!frequency_word) return no_word(first);

    // The off-time fills the last pair, hence the rounding up: an 8-bit frame has 17 durations, so
    // (17 + 1) / 2 = 9 pairs.
    const auto pairs = [&](std::size_t i) { return static_cast<std::uint32_t>(i < s.count ? (s.frames[i].count + 1) / 2 : 0); };
    char* out = put_text(area.data(), "0000 ");
    out = put_pronto_word(out, *frequency_word);
    out = put_pronto_word(out, s.count == 2 ? pairs(0) : 0);
    out = put_pronto_word(out, s.count == 2 ? pairs(1) : pairs(0));
    outcome fault = made({});
    // All frames are counted at the first one's frequency word, whatever carrier they state
    // themselves. The bound on i keeps the words within the area.
    for (std::size_t i = 0; i < s.count && i < max_signal_frames && !fault.failed; ++i)
        out = put_frame_words(out, s.frames[i], *frequency_word, fault);
    if (fault.failed) return fault;
    return made(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

outcome frame_pronto(const raw_frame& frame) { return signal_pronto(ir_signal{&frame, 1, ORIGIN_CAPTURE}); }

// Each frame a packet, a newline between them.
outcome signal_uirt(const ir_signal& s) {
    // The 6 are the five characters of "R0800" and a newline.
    static std::array<char, max_signal_frames * (6 + max_frame_durations * 4)> area;
    constexpr std::uint32_t largest_uirt_value = 0x7fff;
    char* out = area.data();
    for (std::size_t f = 0; f < s.count && f < max_signal_frames; ++f) {
        const raw_frame& frame = s.frames[f];
        // Unlike in signal_pronto, each packet goes by its own frame's carrier. The frame's gap is
        // not written.
        const auto frequency_word = frame_frequency_word(frame);
        if (!frequency_word) return no_word(frame);
        if (f != 0) *out++ = '\n';
        out = put_text(out, "R0800");
        for (std::size_t i = 0; i < frame.count; ++i) {
            const auto word = microseconds_word(frame.durations[i], *frequency_word);
            if (!word) return too_long(frame, i, "a Pronto burst word");
            // A word from 8000 to ffff fits a Pronto text but is refused here, and the packets
            // already written are dropped with it.
            if (*word > largest_uirt_value) return failure("burst words above 7fff cannot be written as UIRT values");
            out = put_uirt_value(out, *word);
        }
    }
    return made(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

}  // namespace vexlo
