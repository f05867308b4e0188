#include <algorithm>
#include <array>
#include <cstdint>

#include "base64.h"
#include "broadlink.h"
#include "irtext/hex_scan.h"
#include "irtext/put_text.h"
#include "raw/signal_builder.h"
#include "run/context.h"
#include "white_space.h"

namespace vexlo {
namespace {

static_assert(broadlink_packet_bound(broadlink_largest_signal) - broadlink_header_size <= 0xffff,
              "the length of the largest signal fits its two bytes");
constexpr std::size_t largest_packet = sizeof broadlink_area::packet;

// The bytes of hexadecimal text, spaces between them allowed; nothing when it is not that.
std::optional<std::size_t> hex_bytes(std::string_view text, std::uint8_t* packet) {
    std::size_t size = 0;
    int high = -1;
    for (char c : text) {
        if (is_white_space(c) && high < 0) continue;
        const int digit = hex_digit_or_negative(c);
        if (digit < 0 || size == largest_packet) return std::nullopt;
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

signal_reading refused(const fault& why) { return refused_signal(why); }

std::uint32_t ticks_microseconds(std::uint32_t ticks) {
    return static_cast<std::uint32_t>((std::uint64_t{ticks} * 2000000 + broadlink_ticks_per_second) / (2 * broadlink_ticks_per_second));
}

signal_reading packet_signal(signal_area& s, const std::uint8_t* packet, std::size_t size) {
    if (size == 0) return refused({FAULT_BROADLINK_EMPTY});
    if (packet[0] == broadlink_rf_433_packet) return refused({FAULT_BROADLINK_RF, 0, {433}});
    if (packet[0] == broadlink_rf_315_packet) return refused({FAULT_BROADLINK_RF, 0, {315}});
    if (packet[0] != broadlink_ir_packet) return refused({FAULT_BROADLINK_NOT_IR, 0, {packet[0], broadlink_ir_packet}});
    if (size < broadlink_header_size) return refused({FAULT_BROADLINK_HEADER_CUT});
    const std::size_t length = packet[2] | std::size_t{packet[3]} << 8;
    if (broadlink_header_size + length > size) return refused({FAULT_BROADLINK_CUT_SHORT, 0, {length, size - broadlink_header_size}});
    start_signal(s, 0);
    bool pulse = true;
    for (std::size_t at = broadlink_header_size, end = broadlink_header_size + length; at < end; pulse = !pulse) {
        std::uint32_t ticks = packet[at++];
        if (ticks == 0) {
            if (end - at < 2) return refused({FAULT_BROADLINK_LONG_CUT});
            ticks = std::uint32_t{packet[at]} << 8 | packet[at + 1];
            at += 2;
        }
        add_to_signal(s, pulse, ticks_microseconds(ticks));
    }
    return finish_signal(s, ORIGIN_CAPTURE);
}

// The ticks of a space before the next frame: a silence, a tick longer where the nearest would
// read back shorter than the space that ends a frame; a longer one than two bytes hold is
// written as the longest, which ends the frame all the same.
std::uint32_t space_ticks(const raw_frame& frame) {
    std::uint64_t space = broadlink_ticks(space_after(frame));
    if (ticks_microseconds(static_cast<std::uint32_t>(std::min<std::uint64_t>(space, largest_broadlink_ticks))) < frame_gap_us) ++space;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(space, largest_broadlink_ticks));
}

// What -auto takes for a packet's text.
std::size_t line_end(std::string_view text) { return std::min(text.find('\n'), text.find('\r')); }

bool all_of(std::string_view text, bool (*is)(char)) {
    for (char c : text)
        if (!is(c)) return false;
    return true;
}

bool is_base64_digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=' || is_scan_space(c);
}

// The hexadecimal of a packet: bytes of two digits, in groups of whole bytes, the first a type
// byte, and as many after the four of the head as its length field says at least. Durations
// that begin with 26 ("2650 844 844") have groups of odd length or a length field far beyond
// what follows.
bool is_broadlink_hex(std::string_view first) {
    std::size_t digits = 0, group = 0;
    std::uint32_t head[4] = {};
    for (char c : first) {
        if (is_scan_space(c)) {
            if (group % 2 != 0) return false;
            group = 0;
            continue;
        }
        const int digit = hex_digit_or_negative(c);
        if (digit < 0) return false;
        if (digits < 8) head[digits / 2] = head[digits / 2] * 16 + static_cast<std::uint32_t>(digit);
        ++digits;
        ++group;
    }
    return group % 2 == 0 && digits >= 8 && is_broadlink_type_byte(head[0]) && digits / 2 >= 4 + (head[2] | head[3] << 8);
}

// The first two base64 digits of a packet sent fewer than 16 times: its type byte and the
// repeat count's high four bits, 0.
constexpr bool begins_base64(std::string_view digits, std::uint8_t type) {
    const std::uint8_t head[] = {type, 0};
    char text[4] = {};
    base64_put(head, text);
    return digits == std::string_view(text, 2);
}
static_assert(begins_base64("Jg", broadlink_ir_packet) && begins_base64("sg", broadlink_rf_433_packet) && begins_base64("1w", broadlink_rf_315_packet));

// The ticks of a frame's duration, as the packet holds them.
std::uint32_t duration_ticks(std::uint32_t us) { return static_cast<std::uint32_t>(broadlink_ticks(us)); }

// The packet of a sound signal in packet, its size.
std::size_t put_packet(const ir_signal& s, std::uint8_t* packet) {
    std::size_t size = broadlink_header_size;
    auto put_ticks = [&](std::uint32_t t) {
        if (t >= 256) {  // a long count: 0x00, then two bytes big-endian
            packet[size++] = 0;
            packet[size++] = static_cast<std::uint8_t>(t >> 8 & 0xff);
        }
        packet[size++] = static_cast<std::uint8_t>(t & 0xff);
    };
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i) put_ticks(duration_ticks(frame.durations[i]));
        if (f + 1 < s.count) put_ticks(space_ticks(frame));
    }
    for (const std::uint8_t byte : broadlink_packet_end) packet[size++] = byte;
    const std::size_t length = size - broadlink_header_size;
    packet[0] = broadlink_ir_packet;
    packet[1] = 0;  // sent once
    packet[2] = static_cast<std::uint8_t>(length & 0xff);
    packet[3] = static_cast<std::uint8_t>(length >> 8 & 0xff);
    while (size % broadlink_packet_alignment != 0) packet[size++] = 0;
    return size;
}

}  // namespace

bool has_broadlink_form(std::string_view text) {
    if (text.starts_with("b64:")) return true;
    const std::string_view first = text.substr(0, line_end(text));
    if ((first.starts_with("Jg") || first.starts_with("sg") || first.starts_with("1w")) && all_of(first.substr(0, 8), is_base64_digit))
        return true;  // the decoder reads the rest
    return is_broadlink_hex(first);
}

signal_reading broadlink_signal(run_context& run, std::string_view text) {
    std::uint8_t* const packet = run.broadlink.packet;
    const std::span<std::uint8_t> area(packet, largest_packet);
    text = trimmed(text);
    const bool base64 = text.starts_with("b64:");
    if (base64) text.remove_prefix(4);
    auto size = base64 ? base64_read(text, area) : hex_bytes(text, packet);
    if (!size && !base64) size = base64_read(text, area);
    if (!size) return refused({FAULT_BROADLINK_NOT_PACKET});
    return packet_signal(run.signal, packet, *size);
}

fault signal_broadlink(run_context& run, const ir_signal& s) {
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i)
            if (const std::uint64_t ticks = broadlink_ticks(frame.durations[i]); ticks > largest_broadlink_ticks)
                return {FAULT_BROADLINK_TICKS_HIGH, frame.number, {frame.durations[i], ticks, largest_broadlink_ticks}, i % 2 == 0};
    }
    const std::size_t size = put_packet(s, run.broadlink.packet);
    put_base64(run.out, std::span<const std::uint8_t>(run.broadlink.packet, size));
    return {};
}

}  // namespace vexlo
