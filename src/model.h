#pragma once

#include <cstdint>

namespace vexlo {

// The robot a command code belongs to: Sapien v1 codes are 8 bits wide, Sapien v2 codes 12.
enum model { MODEL_V1 = 1, MODEL_V2 = 2 };

[[nodiscard]] constexpr int code_bits(model robot) { return robot == MODEL_V1 ? 8 : 12; }

// The robots' signal: a lead-in pulse, then per bit, most significant first, a space (long for
// a 1, short for a 0) and a pulse. Lengths are counted in periods of the carrier that the
// frequency word 0x006A gives, as the burst words of the signal's Pronto text; every writer of
// the signal and the frame decoder read this table (the microseconds are derived from it).
struct signal_words {
    std::uint16_t lead_in;
    std::uint16_t one_space;
    std::uint16_t zero_space;
    std::uint16_t bit_pulse;
};
inline constexpr signal_words sapien_signal = {0x105, 0x82, 0x21, 0x21};
inline constexpr std::uint16_t sapien_frequency_word = 0x6a;

// A Pronto frequency word N means a carrier of pronto_clock_hz / N; the robots expect 39.2 kHz
// and accept 1500 Hz either side.
inline constexpr double pronto_clock_hz = 4145146.0;
inline constexpr double nominal_carrier_hz = 39200.0;
inline constexpr double carrier_tolerance_hz = 1500.0;

}  // namespace vexlo
