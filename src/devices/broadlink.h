#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "outcome.h"
#include "raw/ir_signal.h"

namespace vexlo {

// The IR packet of Broadlink blasters, as Home Assistant's remote.send_command takes it: 0x26,
// a repeat count, the length of the durations as two bytes little-endian, then the durations,
// pulse first, each in ticks of 2^-15 s (about 30.52 µs) as one byte, or as 0x00 and two bytes
// big-endian from 256 ticks on. Learned packets end with 0x00 0x0D 0x05, a space of 3333
// ticks counted in the length, and zero bytes up to a multiple of 16 bytes. The blaster sends at
// its own carrier of about 38 kHz, so the packet states none.

inline constexpr std::uint8_t broadlink_ir_packet = 0x26;
inline constexpr std::uint8_t broadlink_packet_end[] = {0x00, 0x0d, 0x05};
inline constexpr std::size_t broadlink_packet_alignment = 16;
inline constexpr std::uint32_t broadlink_ticks_per_second = 32768;

// A duration in the packet's ticks, rounded to the nearest, at least 1 (a 0 byte begins a long
// count) and at most what two bytes hold.
[[nodiscard]] constexpr std::uint32_t broadlink_ticks(std::uint32_t us) {
    const auto ticks = (std::uint64_t{us} * 2 * broadlink_ticks_per_second + 1000000) / 2000000;
    return static_cast<std::uint32_t>(ticks < 1 ? 1 : ticks > 0xffff ? 0xffff : ticks);
}

// A packet as base64 (with or without "b64:" before it) or as hexadecimal (with or without
// spaces): its durations, or why there are none. A repeat count changes nothing: the frame is
// the same. broadlink_signal("JgAYANxs...AA0F") -> the frames of its durations
[[nodiscard]] signal_reading broadlink_signal(std::string_view text);

// A signal as a packet in base64, standard alphabet, padded: its frames one after another with
// the space that followed each between them, then the learned packets' end. The text lives in
// an area that the next call reuses.
[[nodiscard]] outcome signal_broadlink(const ir_signal& s);

}  // namespace vexlo
