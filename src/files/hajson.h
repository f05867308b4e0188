#pragma once

#include <string_view>

#include "faults/fault.h"
#include "raw/ir_signal.h"

namespace vexlo {

struct run_context;

// The JSON lines that Home Assistant and Zigbee2MQTT carry a code in over MQTT, one a line, the
// topic first where mosquitto_sub -v gives it ("zigbee2mqtt/ir {...}"):
//   {"timings":[9000,-4500,...],"modulation":38000,"repeat_count":0}  Home Assistant's MQTT
//       infrared emitter: signed microseconds, a pulse positive, at the carrier in Hz
//   {"learned_ir_code":"..."}, {"ir_code_to_send":"..."}             Zigbee2MQTT: a Tuya code
// A state line whose code is null holds none, and is passed over.

// Whether a line has one of the forms, as -auto tells it: an object, after a topic or not,
// that holds one of the three keys.
[[nodiscard]] bool has_hajson_form(std::string_view line);

// Whether a line is a state without a code: "learned_ir_code" or "ir_code_to_send" null, and
// no "timings".
[[nodiscard]] bool is_hajson_without_code(run_context& run, std::string_view line);

// A line's signal, or the fault that says why there is none. Home Assistant's own receiver
// takes the timings as the signal whole, so a repeat_count other than 0 is said and not sent
// again; a modulation of null, or none, states no carrier.
[[nodiscard]] signal_reading hajson_signal(run_context& run, std::string_view line);

// A signal as Home Assistant's emitter line, compact as it writes it: its timings with the
// repeats written out, the carrier (38000 assumed where the source states none, and said), and
// repeat_count 0.
[[nodiscard]] fault signal_hajson(run_context& run, const ir_signal& s);

}  // namespace vexlo
