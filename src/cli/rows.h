#pragma once

#include "routes.h"

namespace vexlo {

// Lines that rows of both kinds print.
void print_frequency(double hz);                 // "vexlo: the frequency is 39105.150943Hz"
void print_unexpected_carrier(double hz);        // "vexlo: warning, unexpected carrier frequency 41041.049505"
inline constexpr const char* assuming_39_2_khz = "vexlo: assuming 39.2 kHz";

// The rows to and from raw durations.
void v1hex_to_raw(const conversion& c);
void v2hex_to_raw(const conversion& c);
void v1cmd_to_raw(const conversion& c);
void v2cmd_to_raw(const conversion& c);
void uirt_to_raw(const conversion& c);
void pronto_to_raw(const conversion& c);
void raw_to_hex(const conversion& c);
void raw_to_v1cmd(const conversion& c);
void raw_to_v2cmd(const conversion& c);
void raw_to_uirt(const conversion& c);
void raw_to_pronto(const conversion& c);

}  // namespace vexlo
