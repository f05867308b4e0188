#include <array>
#include <cstdint>

#include "base64.h"
#include "broadlink.h"
#include "irtext/hex_scan.h"
#include "irtext/put_text.h"
#include "raw/message.h"
#include "raw/signal_builder.h"

namespace vexlo {
namespace {

constexpr std::uint8_t rf_433_packet = 0xb2;
constexpr std::uint8_t rf_315_packet = 0xd7;
constexpr std::size_t header_size = 4;

// Durations of a whole signal, three bytes each at most, and the header, end and padding.
constexpr std::size_t largest_packet = header_size + max_signal_frames * (max_frame_durations + 1) * 3 + 3 + broadlink_packet_alignment;

std::array<std::uint8_t, largest_packet> packet;
message refusal;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The bytes of hexadecimal text, spaces between them allowed; nothing when it is not that.
std::optional<std::size_t> hex_bytes(std::string_view text) {
    std::size_t size = 0;
    int high = -1;
    for (char c : text) {
        if (is_space(c) && high < 0) continue;
        const int digit = hex_digit_or_negative(c);
        if (digit < 0 || size == packet.size()) return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            packet[size++] = static_cast<std::uint8_t>(high << 4 | digit);
            high = -1;
        }
    }
    if (high >= 0) return std::nullopt;
    return size;
}

signal_reading refused(std::string_view why) { return {{}, failure(why)}; }

std::uint32_t ticks_microseconds(std::uint32_t ticks) {
    return static_cast<std::uint32_t>((std::uint64_t{ticks} * 2000000 + broadlink_ticks_per_second) / (2 * broadlink_ticks_per_second));
}

signal_reading packet_signal(std::size_t size) {
    if (size == 0) return refused("vexlo: no Broadlink packet in the text");
    if (packet[0] == rf_433_packet || packet[0] == rf_315_packet)
        return refused(packet[0] == rf_433_packet ? "vexlo: a Broadlink RF packet (433 MHz), not infra-red"
                                                  : "vexlo: a Broadlink RF packet (315 MHz), not infra-red");
    if (packet[0] != broadlink_ir_packet) {
        char first[2];
        put_hex_byte(first, packet[0]);
        return refused(text_of(start_message(refusal) << "no Broadlink IR packet: it begins with the byte 0x"
                                                      << std::string_view(first, 2) << ", an IR packet with 0x26"));
    }
    if (size < header_size) return refused("vexlo: the Broadlink packet is cut short in its header");
    const std::size_t length = packet[2] | std::size_t{packet[3]} << 8;
    if (header_size + length > size)
        return refused(text_of(start_message(refusal) << "the Broadlink packet is cut short: its length is " << std::uint64_t{length}
                                                      << " bytes, " << std::uint64_t{size - header_size} << " follow"));
    start_signal(0);
    bool pulse = true;
    for (std::size_t at = header_size, end = header_size + length; at < end; pulse = !pulse) {
        std::uint32_t ticks = packet[at++];
        if (ticks == 0) {
            if (end - at < 2) return refused("vexlo: the Broadlink packet is cut short inside a long duration");
            ticks = std::uint32_t{packet[at]} << 8 | packet[at + 1];
            at += 2;
        }
        add_to_signal(pulse, ticks_microseconds(ticks));
    }
    return finish_signal(ORIGIN_CAPTURE);
}

// Writers into the packet.
struct packet_writer {
    std::size_t size = header_size;
    void put_ticks(std::uint32_t ticks) {
        if (ticks < 256) {
            packet[size++] = static_cast<std::uint8_t>(ticks);
        } else {
            packet[size++] = 0;
            packet[size++] = static_cast<std::uint8_t>(ticks >> 8);
            packet[size++] = static_cast<std::uint8_t>(ticks);
        }
    }
};

std::array<char, base64_size(largest_packet)> text_area;

std::string_view base64_text(std::size_t size) {
    const char* end = base64_put(std::span<const std::uint8_t>(packet.data(), size), text_area.data());
    return {text_area.data(), static_cast<std::size_t>(end - text_area.data())};
}

}  // namespace

signal_reading broadlink_signal(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    const bool base64 = text.starts_with("b64:");
    if (base64) text.remove_prefix(4);
    auto size = base64 ? base64_read(text, packet) : hex_bytes(text);
    if (!size && !base64) size = base64_read(text, packet);
    if (!size) return refused("vexlo: the text is neither the base64 nor the hexadecimal of a Broadlink packet");
    return packet_signal(*size);
}

outcome signal_broadlink(const ir_signal& s) {
    packet_writer w;
    packet[0] = broadlink_ir_packet;
    packet[1] = 0;  // sent once
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i) w.put_ticks(broadlink_ticks(frame.durations[i]));
        if (f + 1 < s.count) w.put_ticks(broadlink_ticks(frame.gap_us != 0 ? frame.gap_us : lead_out_us));
    }
    for (std::uint8_t byte : broadlink_packet_end) packet[w.size++] = byte;
    const std::size_t length = w.size - header_size;
    packet[2] = static_cast<std::uint8_t>(length);
    packet[3] = static_cast<std::uint8_t>(length >> 8);
    while (w.size % broadlink_packet_alignment != 0) packet[w.size++] = 0;
    return made(base64_text(w.size));
}

}  // namespace vexlo
