#pragma once

#include <cstdint>
#include <string_view>

#include "irtext/put_text.h"
#include "faults/fault.h"
#include "output.h"
#include "raw/ir_signal.h"

namespace vexlo {

// Tasmota's raw IR forms, as its IRsend command takes them and its receiver reports them:
//   IRsend <Hz>,<d1>,<d2>,...         durations in µs, pulse first; 0 Hz means 38 kHz, and a
//                                     figure below 1000 is kHz, as the IR library takes it
//   IRsend 0,+8570-4240+550-1580C-510 the compact form: each number a duration, its sign the
//                                     kind; every number written is given the next letter of
//                                     A to Z, and a letter stands for that number again, upper
//                                     case as a pulse, lower case as a space
//   {"IrReceived":{...,"RawData":[8574,4224,...]}} or "RawData":"+8570-4240..." received
// The device counts durations in 16 bits and sends each by its place (pulse, space, pulse...),
// whatever its sign or case.
inline constexpr std::uint32_t tasmota_longest_duration = 0xffff;
inline constexpr std::uint32_t tasmota_default_hz = 38000;
inline constexpr std::uint32_t tasmota_lowest_hz = 1000, tasmota_highest_hz = 0xffff;

// Whether a text begins with the command's name, in any case as Tasmota takes it: "IRsend",
// "IRSend", "irsend".
[[nodiscard]] bool begins_with_irsend(std::string_view text);

// Whether a text has the form of a Tasmota command, as -auto tells it: "IRsend" in any case, a
// received line's "RawData", or the compact form without the command: a carrier, a comma, then
// signs, digits and at least one letter. has_tasmota_form("0,+6674-3324+844C") -> true
[[nodiscard]] bool has_tasmota_form(std::string_view text);

struct run_context;

// An IRsend command (with or without "IRsend ", in any case, with its repeat index as in
// "IRsend2", which sends it twice: the whole signal's repeats, up to the device's 65536 sends) or
// a received JSON line: its durations split into frames at spaces of 10 ms or more, or the fault
// that says why there are none, naming the character at fault. A letter that stands for no
// number yet is refused (the device would send 0 for it).
// tasmota_signal(run, "IRsend 0,+6674-3324+844") -> one frame, carrier 38000: 6674, 3324, 844
[[nodiscard]] signal_reading tasmota_signal(run_context& run, std::string_view text);

// Where a payload stands: after IRsend<x>, whose index holds the whole signal's repeats, or
// alone (a library's code, a message published to .../IRsend), which holds no count of them.
enum irsend_index : std::uint8_t { PAYLOAD_ALONE, AFTER_INDEX };

// The payload of IRsend for a signal at a carrier: "39105,6674,3324,844", the carrier in whole
// Hz, or in kHz for a whole number of kHz beyond 65535 Hz, then the frames' durations one after
// another with the space after each between them (the longest a duration holds at most), and the
// repeats written out where no index holds them: a payload alone, or a part repeated. The one
// writer of the payload: the conversions and the whole remotes call it, having checked the
// signal with irsend_fault.
void put_irsend_payload(channel& out, std::uint32_t hz, const ir_signal& s, irsend_index index);

// Why a signal cannot be an IRsend payload at a carrier: a carrier IRsend cannot send, or a
// duration above 65535 µs; FAULT_NONE for none.
[[nodiscard]] fault irsend_fault(std::uint32_t hz, const ir_signal& s, irsend_index index);

// A signal as one IRsend command, "IRsend 39105,6674,3324,...", the whole signal's repeats as its
// index ("IRsend3" for two repeats), at the signal's carrier; a fault refuses the signal,
// naming its frame.
[[nodiscard]] fault signal_tasmota(run_context& run, const ir_signal& s);

}  // namespace vexlo
