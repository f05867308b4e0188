#pragma once

#include <cstdint>
#include <optional>

#include "model.h"

namespace vexlo {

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

// The robots' signal in microseconds: the burst words of sapien_signal at their frequency word.
struct signal_microseconds {
    std::uint32_t lead_in;
    std::uint32_t one_space;
    std::uint32_t zero_space;
    std::uint32_t bit_pulse;
};
inline constexpr signal_microseconds sapien_signal_us = {
    *word_microseconds(sapien_signal.lead_in, sapien_frequency_word),
    *word_microseconds(sapien_signal.one_space, sapien_frequency_word),
    *word_microseconds(sapien_signal.zero_space, sapien_frequency_word),
    *word_microseconds(sapien_signal.bit_pulse, sapien_frequency_word),
};

}  // namespace vexlo
