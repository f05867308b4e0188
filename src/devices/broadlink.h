#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base64.h"
#include "raw/ir_signal.h"

namespace vexlo {

// The IR packet of Broadlink blasters, as Home Assistant's remote.send_command takes it: 0x26,
// a repeat count, the length of the durations as two bytes little-endian, then the durations,
// pulse first, each in ticks of 2^-15 s (about 30.52 µs) as one byte, or as 0x00 and two bytes
// big-endian from 256 ticks on. Learned packets end with 0x00 0x0D 0x05, a space of 3333
// ticks counted in the length, and zero bytes up to a multiple of 16 bytes. The blaster sends at
// its own carrier of about 38 kHz, so the packet states none.

inline constexpr std::uint8_t broadlink_ir_packet = 0x26;
inline constexpr std::uint8_t broadlink_rf_433_packet = 0xb2, broadlink_rf_315_packet = 0xd7;
inline constexpr std::size_t broadlink_header_size = 4;  // the type byte, the repeat count, the length
inline constexpr std::uint8_t broadlink_packet_end[] = {0x00, 0x0d, 0x05};
inline constexpr std::size_t broadlink_packet_alignment = 16;
inline constexpr std::uint32_t broadlink_ticks_per_second = 32768;

// Whether a byte begins a Broadlink packet: IR, or RF at 433 or 315 MHz.
[[nodiscard]] constexpr bool is_broadlink_type_byte(std::uint32_t byte) {
    return byte == broadlink_ir_packet || byte == broadlink_rf_433_packet || byte == broadlink_rf_315_packet;
}

// Whether a text has the form of a Broadlink packet, as -auto tells it: "b64:" before it, the
// base64 of a packet that begins with a type byte on its first line, or the hexadecimal of one.
// has_broadlink_form("JgAYANxs...") -> true
[[nodiscard]] bool has_broadlink_form(std::string_view text);

// A duration in the packet's ticks, rounded to the nearest and at least 1 (a 0 byte begins a
// long count); the writer refuses more than largest_broadlink_ticks, what two bytes hold.
inline constexpr std::uint32_t largest_broadlink_ticks = 0xffff;
[[nodiscard]] constexpr std::uint64_t broadlink_ticks(std::uint32_t us) {
    const auto ticks = (std::uint64_t{us} * 2 * broadlink_ticks_per_second + 1000000) / 2000000;
    return ticks < 1 ? 1 : ticks;
}

// The bytes of a packet of a number of durations at most, padding included.
[[nodiscard]] constexpr std::size_t broadlink_packet_bound(std::size_t durations) {
    return broadlink_header_size + 3 * durations + std::size(broadlink_packet_end) + broadlink_packet_alignment - 1;
}

// Durations of a whole signal, and the spaces between its frames.
inline constexpr std::size_t broadlink_largest_signal = max_signal_durations;

// A run's area for the packets of a text read, or a packet written: a packet's length field
// holds two bytes.
inline constexpr std::size_t broadlink_longest_length = 0xffff;
struct broadlink_area {
    std::uint8_t packet[broadlink_header_size + broadlink_longest_length + broadlink_packet_alignment];
    std::size_t size;  // of the bytes read
    std::size_t next;  // where the next packet of the text read begins; size for none
};

struct run_context;

// A packet as base64 (with or without "b64:" before it) or as hexadecimal (with or without
// spaces): its durations, pulse first, in frames at spaces of 10 ms or more, and its repeat
// byte as the whole signal's repeats; or why there are none. A long duration whose two bytes
// stand just past the length field is read, as the devices read it. After the packet, zero
// bytes (and the learned packets' end 0x0D 0x05, where the length left it out) are padding; a
// second packet is the text's next signal (broadlink_next_signal, reading.more); any other
// byte refuses the text with its place.
// broadlink_signal(run, "JgAYANxs...AA0F") -> the frames of its durations
[[nodiscard]] signal_reading broadlink_signal(run_context& run, std::string_view text);
[[nodiscard]] signal_reading broadlink_next_signal(run_context& run);

// A signal as an IR packet in base64, standard alphabet, padded: 0x26, the repeat byte (the
// whole signal's repeats, or 0 with the part repeated written out), the length, its frames'
// durations in ticks one after another with the space that followed each between them
// (space_after), each space read back on its side of 10 ms, then the learned packets' end and
// zeros to the alignment; or the fault of a duration of more than largest_broadlink_ticks, or of
// more bytes than the length holds. The one writer of the packets: the conversions and the
// whole remotes call it.
// signal_broadlink(run, {218, 108, 28 ticks}) -> "JgAGANpsHAANBQAAAAAAAA=="
[[nodiscard]] fault signal_broadlink(run_context& run, const ir_signal& s);

}  // namespace vexlo
