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

// The packet that begins at at: its signal, and where what follows it begins.
signal_reading packet_signal(broadlink_area& a, signal_area& s, std::size_t at) {
    const std::uint8_t* const packet = a.packet + at;
    const std::size_t size = a.size - at;
    a.next = a.size;
    if (size == 0) return refused({FAULT_BROADLINK_EMPTY});
    if (packet[0] == broadlink_rf_433_packet) return refused({FAULT_BROADLINK_RF, 0, {433}});
    if (packet[0] == broadlink_rf_315_packet) return refused({FAULT_BROADLINK_RF, 0, {315}});
    if (packet[0] != broadlink_ir_packet) return refused({FAULT_BROADLINK_NOT_IR, 0, {packet[0], broadlink_ir_packet}});
    if (size < broadlink_header_size) return refused({FAULT_BROADLINK_HEADER_CUT});
    const std::size_t length = packet[2] | std::size_t{packet[3]} << 8;
    if (broadlink_header_size + length > size) return refused({FAULT_BROADLINK_CUT_SHORT, 0, {length, size - broadlink_header_size}});
    start_signal(s, 0);
    bool pulse = true;
    std::size_t end = broadlink_header_size + length;
    for (std::size_t i = broadlink_header_size; i < end; pulse = !pulse) {
        std::uint32_t ticks = packet[i++];
        if (ticks == 0) {
            // A length that ends on the marker of a long duration leaves its two bytes just past it.
            if (size - i < 2) return refused({FAULT_BROADLINK_LONG_CUT});
            ticks = std::uint32_t{packet[i]} << 8 | packet[i + 1];
            i += 2;
            end = std::max(end, i);
        }
        add_to_signal(s, pulse, ticks_microseconds(ticks));
    }
    signal_reading r = finish_signal(s, ORIGIN_CAPTURE);
    if (failed(r.why)) return r;
    r.value.repeats = packet[1];
    // What follows: the learned packets' end where the length left it out, then zeros, then
    // another packet or the end.
    std::size_t rest = end;
    if (size - rest >= 2 && packet[rest] == broadlink_packet_end[1] && packet[rest + 1] == broadlink_packet_end[2]) rest += 2;
    while (rest < size && packet[rest] == 0) ++rest;
    if (rest < size && packet[rest] != broadlink_ir_packet) return refused({FAULT_BROADLINK_TRAILING, 0, {packet[rest], at + rest + 1}});
    a.next = at + rest;
    r.more = rest < size;
    return r;
}

// The ticks of a duration: the nearest, at least 1 (a 0 byte begins a long count), a space read
// back on its side of frame_gap_us; the space after a frame longer than two bytes hold is
// written as the longest, which ends the frame all the same.
std::uint64_t duration_ticks(std::uint32_t us, bool pulse, duration_place place) {
    if (pulse) return broadlink_ticks(us);
    const auto micro = [](std::uint64_t ticks) { return ticks_microseconds(static_cast<std::uint32_t>(std::min<std::uint64_t>(ticks, 0xffffffu))); };
    const std::uint64_t ticks = space_units(us, place, broadlink_ticks, micro);
    return place == BETWEEN_FRAMES ? std::min<std::uint64_t>(ticks, largest_broadlink_ticks) : ticks;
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

// Whether the packet holds the signal's repeats in its repeat byte.
repeats_held held_repeats(const ir_signal& s) { return s.repeats <= 0xff ? HOLDS_WHOLE_COUNT : HOLDS_NO_COUNT; }

// The bytes a duration's ticks take.
constexpr std::size_t tick_bytes(std::uint64_t ticks) { return ticks >= 256 ? 3 : 1; }

// The packet of a sound signal in packet, its size.
std::size_t put_packet(const ir_signal& s, std::uint8_t* packet) {
    std::size_t size = broadlink_header_size;
    const repeats_held held = held_repeats(s);
    for_each_duration(s, held, [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame&, std::size_t) {
        const auto t = static_cast<std::uint32_t>(duration_ticks(us, pulse, place));
        if (t >= 256) {  // a long count: 0x00, then two bytes big-endian
            packet[size++] = 0;
            packet[size++] = static_cast<std::uint8_t>(t >> 8 & 0xff);
        }
        packet[size++] = static_cast<std::uint8_t>(t & 0xff);
    });
    for (const std::uint8_t byte : broadlink_packet_end) packet[size++] = byte;
    const std::size_t length = size - broadlink_header_size;
    packet[0] = broadlink_ir_packet;
    packet[1] = static_cast<std::uint8_t>(counts_repeats(s, held) ? s.repeats : 0);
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
    broadlink_area& a = run.broadlink;
    const std::span<std::uint8_t> area(a.packet, largest_packet);
    text = trimmed(text);
    const bool base64 = text.starts_with("b64:");
    if (base64) text.remove_prefix(4);
    auto size = base64 ? base64_read(text, area) : hex_bytes(text, a.packet);
    if (!size && !base64) size = base64_read(text, area);
    a.size = a.next = 0;
    if (!size) return refused({FAULT_BROADLINK_NOT_PACKET});
    a.size = *size;
    return packet_signal(a, run.signal, 0);
}

signal_reading broadlink_next_signal(run_context& run) { return packet_signal(run.broadlink, run.signal, run.broadlink.next); }

fault signal_broadlink(run_context& run, const ir_signal& s) {
    fault refusal{};
    std::uint64_t length = std::size(broadlink_packet_end);
    for_each_duration(s, held_repeats(s), [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame& frame, std::size_t) {
        const std::uint64_t ticks = duration_ticks(us, pulse, place);
        if (ticks > largest_broadlink_ticks && !failed(refusal))
            refusal = {FAULT_BROADLINK_TICKS_HIGH, frame.number, {us, ticks, largest_broadlink_ticks}, pulse};
        length += tick_bytes(ticks);
    });
    if (failed(refusal)) return refusal;
    if (length > broadlink_longest_length) return {FAULT_BROADLINK_LENGTH_HIGH, 0, {length, broadlink_longest_length}};
    const std::size_t size = put_packet(s, run.broadlink.packet);
    put_base64(run.out, std::span<const std::uint8_t>(run.broadlink.packet, size));
    return {};
}

}  // namespace vexlo
