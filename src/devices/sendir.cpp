#include <array>
#include <charconv>
#include <cstdint>

#include "text_from.h"
#include "irtext/put_text.h"
#include "raw/message.h"
#include "raw/signal_builder.h"
#include "sendir.h"

namespace vexlo {
namespace {

message refusal;

signal_reading refused(std::string_view field, std::string_view text, std::string_view rule) {
    return {{}, failure(text_of(start_message(refusal) << "sendir: the " << field << " \"" << text.substr(0, 32)
                                                       << (text.size() > 32 ? "..." : "") << "\" " << rule))};
}

// The next field up to a comma (or the end), and the text after that comma.
std::string_view next_field(std::string_view& text) {
    const std::size_t comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    return field;
}

// A whole number of at most nine digits, and nothing else.
std::optional<std::uint32_t> number(std::string_view field) {
    std::uint32_t value = 0;
    if (field.empty() || field.size() > 9) return std::nullopt;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    return value;
}

bool is_module_connector(std::string_view field) {
    const std::size_t colon = field.find(':');
    return colon != std::string_view::npos && number(field.substr(0, colon)) && number(text_from(field, colon + 1));
}

constexpr std::uint32_t lowest_carrier = 15000, highest_carrier = 500000;

std::uint32_t periods_microseconds(std::uint32_t periods, std::uint32_t hz) {
    return static_cast<std::uint32_t>((std::uint64_t{periods} * 2000000 + hz) / (2 * std::uint64_t{hz}));
}

std::uint32_t microseconds_periods(std::uint32_t us, std::uint32_t hz) {
    const std::uint64_t periods = (std::uint64_t{us} * hz * 2 + 1000000) / 2000000;
    return static_cast<std::uint32_t>(periods == 0 ? 1 : periods > 65535 ? 65535 : periods);
}

}  // namespace

signal_reading sendir_signal(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (next_field(text) != "sendir") return {{}, failure("vexlo: sendir: the text does not begin with \"sendir,\"")};
    const std::string_view address = next_field(text);
    if (!is_module_connector(address)) return refused("module:connector", address, "is not two numbers with a colon between");
    const std::string_view id = next_field(text);
    if (!number(id)) return refused("id", id, "is no number");
    const std::string_view carrier_field = next_field(text);
    const auto carrier = number(carrier_field);
    if (!carrier || *carrier < lowest_carrier || *carrier > highest_carrier)
        return refused("carrier", carrier_field, "is no frequency from 15000 to 500000 Hz");
    const std::string_view repeat = next_field(text);
    if (!number(repeat) || *number(repeat) == 0) return refused("repeat count", repeat, "is no number from 1 on");
    const std::string_view offset_field = next_field(text);
    const auto offset = number(offset_field);
    if (!offset || *offset % 2 == 0) return refused("offset", offset_field, "is no odd number");

    // The durations, read digit by digit: a third of the cost of a field at a time.
    start_signal(*carrier);
    std::uint32_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t first = at;
        std::uint32_t periods = 0;
        for (std::uint32_t digit; at < text.size() && at - first < 9 && (digit = static_cast<unsigned char>(text[at]) - std::uint32_t{'0'}) <= 9; ++at)
            periods = periods * 10 + digit;
        if (at == first || periods == 0 || (at < text.size() && text[at] != ',')) {
            std::string_view rest = text_from(text, first);
            return refused("duration", next_field(rest), "is no number of periods");
        }
        add_to_signal(count++ % 2 == 0, periods_microseconds(periods, *carrier));
    }
    if (count < 2 || count % 2 != 0) return {{}, failure("vexlo: sendir: the durations do not come in on and off pairs")};
    if (*offset > count) return refused("offset", offset_field, "lies beyond the durations");
    return finish_signal(ORIGIN_CAPTURE);
}

outcome signal_sendir(const ir_signal& s) {
    static std::array<char, 40 + max_signal_frames * (max_frame_durations + 1) * 6 + 2> area;
    const std::uint32_t hz = s.count != 0 && s.frames[0].carrier_hz != 0 ? s.frames[0].carrier_hz : sapien_carrier_hz;
    char* out = put_text(area.data(), "sendir,1:1,1,");
    out = std::to_chars(out, out + 10, hz).ptr;
    out = put_text(out, ",1,1");
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i) {
            *out++ = ',';
            out = std::to_chars(out, out + 6, microseconds_periods(frame.durations[i], hz)).ptr;
        }
        *out++ = ',';
        out = std::to_chars(out, out + 6, microseconds_periods(frame.gap_us != 0 ? frame.gap_us : lead_out_us, hz)).ptr;
    }
    *out++ = '\r';
    return made(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

}  // namespace vexlo
