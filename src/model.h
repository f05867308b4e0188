#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexlo {

// The robot a command code belongs to. MODEL_NONE stands for a type that belongs to neither
// (IR texts, durations), and for a code a text decoder gave, whose robot it does not know.
enum model { MODEL_NONE = 0, MODEL_V1 = 1, MODEL_V2 = 2 };

// Each model's width of a code and its names in files: its title, and its name as part of an
// identifier. A code of no model has no width, so it has no frame to send.
struct model_row {
    model robot;
    int code_bits;
    char title[12];
    char id[12];
};
inline constexpr model_row models[] = {
    // model      bits  title         identifier
    {MODEL_NONE,  0,    "",           ""},
    {MODEL_V1,    8,    "Sapien v1",  "sapien_v1"},
    {MODEL_V2,    12,   "Sapien v2",  "sapien_v2"},
};
static_assert(models[MODEL_V1].robot == MODEL_V1 && models[MODEL_V2].robot == MODEL_V2);

[[nodiscard]] constexpr int code_bits(model robot) { return models[robot].code_bits; }
[[nodiscard]] constexpr std::string_view model_title(model robot) { return models[robot].title; }
[[nodiscard]] constexpr std::string_view model_id(model robot) { return models[robot].id; }

// A Pronto frequency word N means a carrier of pronto_clock_hz / N; the robots expect 39.2 kHz
// and accept 1500 Hz either side.
inline constexpr double pronto_clock_hz = 4145146.0;
inline constexpr double nominal_carrier_hz = 39200.0;
inline constexpr double carrier_tolerance_hz = 1500.0;

// Durations are whole microseconds, at most what LIRC's mode2 format carries in its 24 bits.
inline constexpr std::uint32_t max_duration_us = 0xffffff;

namespace detail {
inline constexpr std::uint64_t pronto_clock = static_cast<std::uint64_t>(pronto_clock_hz);
inline constexpr std::uint64_t million = 1000000;
}  // namespace detail

// A Pronto burst word lasts word × N periods of the 4145146 Hz Pronto clock, N being the frequency
// word: word × N × 10^6 / 4145146 µs, rounded to the nearest whole µs. Nothing when that is
// longer than a duration can be. word_microseconds(0x105, 0x6a) -> 6674
[[nodiscard]] constexpr std::optional<std::uint32_t> word_microseconds(std::uint32_t word, std::uint32_t frequency_word) {
    using namespace detail;
    const std::uint64_t periods = std::uint64_t{word} * frequency_word;  // both below 2^32: no wrap
    if (periods > (std::uint64_t{1} << 40)) return std::nullopt;
    const std::uint64_t us = (2 * periods * million + pronto_clock) / (2 * pronto_clock);
    if (us > max_duration_us) return std::nullopt;
    return static_cast<std::uint32_t>(us);
}

// The burst word nearest to a duration at a frequency word; nothing when it exceeds the four
// digits of a Pronto word or the frequency word is 0. microseconds_word(3324, 0x6a) -> 0x82
[[nodiscard]] constexpr std::optional<std::uint16_t> microseconds_word(std::uint32_t us, std::uint32_t frequency_word) {
    using namespace detail;
    if (frequency_word == 0 || frequency_word > 0xffff) return std::nullopt;
    const std::uint64_t per_word = std::uint64_t{frequency_word} * million;  // word = us × clock / per_word
    const std::uint64_t word = (2 * us * pronto_clock + per_word) / (2 * per_word);
    if (word > 0xffff) return std::nullopt;
    return static_cast<std::uint16_t>(word);
}

// The frequency word nearest to a carrier in Hz; nothing when there is none in 1 to 0xffff.
// frequency_word_of(38000) -> 0x6d
[[nodiscard]] constexpr std::optional<std::uint16_t> frequency_word_of(std::uint32_t carrier_hz) {
    if (carrier_hz == 0) return std::nullopt;
    const std::uint64_t word = (2 * detail::pronto_clock + carrier_hz) / (2 * std::uint64_t{carrier_hz});
    if (word == 0 || word > 0xffff) return std::nullopt;
    return static_cast<std::uint16_t>(word);
}

// The carrier of a frequency word in whole Hz: carrier_hz_of(0x6a) -> 39105.
[[nodiscard]] constexpr std::uint32_t carrier_hz_of(std::uint32_t frequency_word) {
    return static_cast<std::uint32_t>((2 * detail::pronto_clock + frequency_word) / (2 * std::uint64_t{frequency_word}));
}

// The robots' signal: a lead-in pulse, then per bit, most significant first, a space (long for
// a 1, short for a 0) and a pulse, then the lead-out, the silence before the next frame. Lengths
// are counted in periods of the carrier that the frequency word 0x006A gives, as the burst words
// of the signal's Pronto text; the lead-out is set in microseconds, as LIRC's gap, and its word
// follows from it.
inline constexpr std::uint16_t sapien_frequency_word = 0x6a;
inline constexpr std::uint32_t sapien_carrier_hz = carrier_hz_of(sapien_frequency_word);
inline constexpr std::uint32_t lead_out_us = 50000;

struct signal_words {
    std::uint16_t lead_in;
    std::uint16_t one_space;
    std::uint16_t zero_space;
    std::uint16_t bit_pulse;
    std::uint16_t lead_out;
};
inline constexpr signal_words sapien_signal = {0x105, 0x82, 0x21, 0x21, *microseconds_word(lead_out_us, sapien_frequency_word)};
static_assert(sapien_signal.lead_out == 0x7a3);

// The same signal in microseconds.
struct signal_microseconds {
    std::uint32_t lead_in;
    std::uint32_t one_space;
    std::uint32_t zero_space;
    std::uint32_t bit_pulse;
    std::uint32_t lead_out;
};
inline constexpr signal_microseconds sapien_signal_us = {
    *word_microseconds(sapien_signal.lead_in, sapien_frequency_word),
    *word_microseconds(sapien_signal.one_space, sapien_frequency_word),
    *word_microseconds(sapien_signal.zero_space, sapien_frequency_word),
    *word_microseconds(sapien_signal.bit_pulse, sapien_frequency_word),
    lead_out_us,
};

// A receiver's timing error that the robots accept: every duration within 25 % of its nominal
// length, after a shift common to the whole frame that lengthens every pulse and shortens every
// space (or the reverse) by up to 150 µs.
inline constexpr std::uint32_t timing_tolerance_percent = 25;
inline constexpr std::uint32_t receiver_shift_us = 150;

// A space this long or longer ends a frame of captured durations.
inline constexpr std::uint32_t frame_gap_us = 10000;

// A space this long or longer ends a capture's signal: a press of a remote's button, its repeat
// frames included, stays one signal (NEC repeats come every 108 ms, with spaces of about 40 ms
// after the frame and 96 ms between repeats; RC5 repeats every 114 ms), and a new press comes
// later.
inline constexpr std::uint32_t signal_gap_us = 150000;

// The parts of a frame, as the walker hands them out.
enum signal_part { PART_LEAD_IN, PART_SPACE, PART_PULSE, PART_LEAD_OUT };

// The one walk of the robots' signal: hands put(part, word) the burst words of a code's frame in
// time order, from its low 8 or 12 bits, the lead-out last. Every writer of a command's signal
// walks it; a writer whose format has no place for a part passes over it.
// walk_signal(0x86, MODEL_V1, put) -> put(PART_LEAD_IN, 0x105), put(PART_SPACE, 0x82), put(PART_PULSE, 0x21), ...
template <typename Put>
constexpr void walk_signal(std::int32_t code, model robot, Put&& put) {
    put(PART_LEAD_IN, sapien_signal.lead_in);
    for (int bit = code_bits(robot) - 1; bit >= 0; --bit) {
        put(PART_SPACE, (code >> bit) & 1 ? sapien_signal.one_space : sapien_signal.zero_space);
        put(PART_PULSE, sapien_signal.bit_pulse);
    }
    put(PART_LEAD_OUT, sapien_signal.lead_out);
}

// Durations in one frame of the signal: the lead-in and two per bit (the lead-out is no part of
// the frame's durations).
[[nodiscard]] constexpr int frame_durations(model robot) { return 1 + 2 * code_bits(robot); }

// The microseconds of a part's word: the lead-out keeps its own round figure.
[[nodiscard]] constexpr std::uint32_t part_microseconds(signal_part part, std::uint16_t word) {
    return part == PART_LEAD_OUT ? lead_out_us : *word_microseconds(word, sapien_frequency_word);
}

}  // namespace vexlo
