// broadlink_signal on any text: a refusal or sound frames, summed within the packet's own figure
// of its length; written as a packet and read back, the same frames within a tick, and every
// frame it names named the same. Reads past the text are caught: libFuzzer's buffer is exactly the
// input's size.
#include "devices/base64.h"
#include "devices/broadlink.h"
#include "device_check.h"

namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }  // C's isspace

int digit_of(char c, std::string_view digits) {
    const std::size_t at = digits.find(c);
    return c == '\0' || at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The packet's bytes, decoded here apart from the reader: hexadecimal (spaces between bytes) or
// base64 (its padding optional), as the reader tries them.
std::optional<std::vector<std::uint8_t>> hex_packet(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    for (char c : text) {
        if (is_space(c) && high < 0) continue;
        int digit = digit_of(c, "0123456789abcdef");
        if (digit < 0) digit = digit_of(c, "0123456789ABCDEF");
        if (digit < 0) return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) return std::nullopt;
    return bytes;
}
std::optional<std::vector<std::uint8_t>> base64_packet(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::vector<int> digits;
    bool padding = false;
    for (char c : text) {
        if (is_space(c)) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int digit = digit_of(c, vexlo::base64_digits);
        if (digit < 0 || padding) return std::nullopt;
        digits.push_back(digit);
    }
    if (digits.size() % 4 == 1) return std::nullopt;
    std::uint32_t bits = 0;
    int held = 0;
    for (int d : digits) {
        bits = (bits << 6 | static_cast<std::uint32_t>(d)) & 0xffffff;
        if ((held += 6) >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (held -= 8)));
    }
    return bytes;
}

std::optional<source_figure> broadlink_figure(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    const bool base64 = text.starts_with("b64:");
    if (base64) text.remove_prefix(4);
    auto bytes = base64 ? base64_packet(text) : hex_packet(text);
    if (!bytes && !base64) bytes = base64_packet(text);
    if (!bytes || bytes->size() < 4) return std::nullopt;
    const std::size_t length = (*bytes)[2] + std::size_t{(*bytes)[3]} * 256;
    if (4 + length > bytes->size()) return std::nullopt;
    std::vector<long double> ticks;
    // A long duration's two bytes may stand just past the length, as the devices read them.
    for (std::size_t at = 4, end = 4 + length; at < end;) {
        const std::uint8_t b = (*bytes)[at++];
        if (b != 0) {
            ticks.push_back(b);
        } else {
            if (at + 2 > bytes->size()) return std::nullopt;
            ticks.push_back((*bytes)[at] * 256.0L + (*bytes)[at + 1]);
            at += 2;
            end = std::max(end, at);
        }
    }
    // The repeat byte: the whole packet sent that many more times.
    const source_figure once = figure_of(ticks, 1e6L / vexlo::broadlink_ticks_per_second);
    return with_repeats(once, once, (*bytes)[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static vexlo::testing::test_run source, check;
    const std::string_view text = input_text(data, size);
    source.start();
    const vexlo::signal_reading r = vexlo::broadlink_signal(source, text);
    const auto figure = broadlink_figure(text);
    FUZZ_CHECK(vexlo::failed(r.why) || figure);  // a packet the reader takes has a figure read apart
    constexpr long double tick_us = 1e6L / vexlo::broadlink_ticks_per_second;
    (void)check_device_signal(check, r, vexlo::signal_broadlink, vexlo::broadlink_signal, {tick_us, vexlo::largest_broadlink_ticks * tick_us}, figure);
    return 0;
}
