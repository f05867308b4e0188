#pragma once

#include <cstdint>
#include <string_view>

#include "json/json.h"
#include "output.h"
#include "raw/ir_signal.h"

namespace vexlo {

struct run_context;

// A JSON list of signed microseconds, as Home Assistant's infrared emitters and ESPHome's raw
// codes give a signal: a pulse positive, a space negative, each a whole number other than 0 of
// at most max_duration_us; durations of one kind side by side add up, and a space of 10 ms or
// more ends a frame. The signal at a carrier (0 for none stated), made in the run's signal area,
// or the fault that says why there is none, naming the timing at fault by its place from 1.
// timings_signal(run, [9000, -4500, 560], 38000) -> one frame: 9000, 4500, 560
[[nodiscard]] signal_reading timings_signal(run_context& run, const json_value& list, std::uint32_t carrier_hz);

// A signal as such a list, its repeats written out and the space after each frame between
// them, each timing followed by between but the last: "[9000,-4500,560]" for ",".
void put_timings(channel& out, const ir_signal& s, std::string_view between);

}  // namespace vexlo
