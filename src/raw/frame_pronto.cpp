#include <array>

#include "irtext/put_text.h"
#include "message.h"
#include "timing.h"
#include "writer.h"

namespace vexlo {

std::optional<std::uint16_t> frame_frequency_word(const raw_frame& frame) {
    if (frame.carrier_hz == 0) return sapien_frequency_word;
    return frequency_word_of(frame.carrier_hz);
}

// A frame has an odd number of durations, so its last pair has only an on-time; the pair
// count includes it, as the robots' own Pronto texts do.
const char* frame_pronto(const raw_frame& frame) {
    static std::array<char, pronto_header_length + max_frame_durations * pronto_word_length + 1> area;
    static message refusal;
    const auto frequency_word = frame_frequency_word(frame);
    if (!frequency_word) {
        start_frame_message(refusal, frame.number)
            << "a carrier of " << frame.carrier_hz << " Hz has no Pronto frequency word";
        return refusal.text;
    }

    char* out = put_text(area.data(), "0000 ");
    out = put_pronto_word(out, *frequency_word);
    out = put_pronto_word(out, 0);
    out = put_pronto_word(out, static_cast<std::uint32_t>((frame.count + 1) / 2));
    for (std::size_t i = 0; i < frame.count; ++i) {
        const auto word = microseconds_word(frame.durations[i], *frequency_word);
        if (!word) {
            start_frame_message(refusal, frame.number)
                << (i % 2 == 0 ? "a pulse of " : "a space of ") << frame.durations[i]
                << " \u00b5s is too long for a Pronto burst word";
            return refusal.text;
        }
        out = put_pronto_word(out, *word);
    }
    *out = '\0';
    return area.data();
}

}  // namespace vexlo
