#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "text_from.h"
#include "irtext/put_text.h"
#include "raw/signal_builder.h"
#include "raw/writer.h"
#include "run/context.h"
#include "sendir.h"
#include "white_space.h"

namespace vexlo {
namespace {

// A field at fault, which the line quotes, and the limits its kind names.
signal_reading refused(fault_kind kind, std::string_view field, std::uint64_t first = 0, std::uint64_t second = 0) {
    return refused_signal({kind, 0, {first, second}, false, field});
}

// A field's figure beyond its limit.
signal_reading above(fault_field name, std::string_view field, std::uint64_t most) {
    return refused_signal({.kind = FAULT_FIELD_ABOVE, .figures = {most}, .word = field, .field = name});
}

// The next field up to a comma (or the end), and the text after that comma.
std::string_view next_field(std::string_view& text) {
    const std::size_t comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    return field;
}

// A whole number of digits alone, of any length: nothing when it is no such number. A number
// beyond 64 bits is held at the largest, which every field's limit refuses with its figure.
std::optional<std::uint64_t> number(std::string_view field) {
    if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error == std::errc::result_out_of_range) return ~std::uint64_t{0};
    if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// The limits of the box's fields, as its protocol states them.
constexpr std::uint64_t largest_address = 65535;  // of a module or a connector
constexpr std::uint64_t largest_id = 65535;
constexpr std::uint64_t largest_repeat = 50;
constexpr std::uint64_t largest_offset = 383;
constexpr std::uint64_t largest_periods = 65535;
constexpr std::uint32_t lowest_carrier = 15000, highest_carrier = 500000;

std::uint32_t periods_microseconds(std::uint64_t periods, std::uint32_t hz) {
    return static_cast<std::uint32_t>((periods * 2000000 + hz) / (2 * std::uint64_t{hz}));
}

// The periods nearest to a duration, at least 1: what the writer writes, its reader reads.
std::uint64_t microseconds_periods(std::uint32_t us, std::uint32_t hz) {
    const std::uint64_t periods = (std::uint64_t{us} * hz * 2 + 1000000) / 2000000;
    return periods == 0 ? 1 : periods;
}

// The periods of a duration: the nearest, at least 1, a space read back on its side of
// frame_gap_us; the space after a frame longer than the field holds is written as the longest,
// which ends the frame all the same.
std::uint64_t duration_periods(std::uint32_t us, bool pulse, duration_place place, std::uint32_t hz) {
    if (pulse) return microseconds_periods(us, hz);
    const std::uint64_t periods = space_units(
        us, place, [hz](std::uint32_t d) { return microseconds_periods(d, hz); },
        [hz](std::uint64_t p) { return periods_microseconds(std::min<std::uint64_t>(p, largest_periods + 1), hz); });
    return place == BETWEEN_FRAMES ? std::min(periods, largest_periods) : periods;
}

// The module and connector, "1:1": two numbers with a colon between, each at most largest_address.
std::optional<signal_reading> address_fault(std::string_view field) {
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) return refused(FAULT_SENDIR_ADDRESS_FORM, field);
    const std::string_view module_field = field.substr(0, colon), connector_field = text_from(field, colon + 1);
    const auto module = number(module_field), connector = number(connector_field);
    if (!module || !connector) return refused(FAULT_SENDIR_ADDRESS_FORM, field);
    if (*module > largest_address) return above(FIELD_SENDIR_MODULE, module_field, largest_address);
    if (*connector > largest_address) return above(FIELD_SENDIR_CONNECTOR, connector_field, largest_address);
    return std::nullopt;
}

// The durations after the offset, read digit by digit in one pass rather than a field at a
// time, each checked against the largest period count before it is converted. The durations
// from the offset-th on are sent repeat − 1 more times: as the signal's part repeated where a
// frame begins there, else written out again.
signal_reading read_durations(signal_area& s, std::string_view text, std::uint32_t carrier, std::uint64_t repeat, std::uint64_t offset,
                              std::string_view offset_field) {
    start_signal(s, carrier);
    std::uint32_t count = 0;
    std::size_t repeated_at = text.size(), repeat_from = 0;
    bool aligned = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t first = at;
        std::uint64_t periods = 0;
        for (std::uint32_t digit; at < text.size() && (digit = static_cast<unsigned char>(text[at]) - std::uint32_t{'0'}) <= 9; ++at)
            if (periods <= largest_periods) periods = periods * 10 + digit;  // held above the limit, never wrapped
        if (at == first || periods == 0 || (at < text.size() && text[at] != ',')) {
            std::string_view rest = text_from(text, first);
            return refused(FAULT_SENDIR_DURATION_FORM, next_field(rest));
        }
        if (periods > largest_periods) {
            std::string_view rest = text_from(text, first);
            return above(FIELD_SENDIR_PERIODS, next_field(rest), largest_periods);
        }
        if (count + 1 == offset) {
            repeated_at = first;
            aligned = s.used == s.frame_start && s.run_us == 0;
            repeat_from = s.count;
        }
        add_to_signal(s, count++ % 2 == 0, periods_microseconds(periods, carrier));
    }
    if (count < 2 || count % 2 != 0) return refused_signal({FAULT_SENDIR_UNPAIRED});
    if (offset > count) return refused(FAULT_SENDIR_OFFSET_BEYOND, offset_field);
    if (!aligned)
        for (std::uint64_t again = 1; again < repeat; ++again)
            for (std::size_t at = repeated_at, n = offset - 1; at < text.size(); ++at, ++n) {
                std::uint64_t periods = 0;
                for (; at < text.size() && text[at] != ','; ++at) periods = periods * 10 + static_cast<std::uint32_t>(text[at] - '0');
                add_to_signal(s, n % 2 == 0, periods_microseconds(periods, carrier));
            }
    signal_reading r = finish_signal(s, ORIGIN_CAPTURE);
    if (aligned && !failed(r.why)) {
        r.value.repeat_from = repeat_from;
        r.value.repeats = static_cast<std::uint32_t>(repeat - 1);
    }
    return r;
}

// Whether a text begins with a word in any case: begins_in_any_case("SENDIR,1:1", "sendir") -> true.
bool begins_in_any_case(std::string_view text, std::string_view lower) {
    return text.size() >= lower.size() && std::equal(lower.begin(), lower.end(), text.begin(), [](char a, char b) { return a == (b | 0x20); });
}

}  // namespace

bool has_sendir_form(std::string_view text) { return begins_in_any_case(text, "sendir,"); }

// The command's name is "sendir" in any case ("SENDIR,1:1,..."), white space around the command
// passed over.
signal_reading sendir_signal(run_context& run, std::string_view text) {
    constexpr std::string_view command = "sendir";
    text = trimmed(text);
    const std::string_view name = next_field(text);
    if (name.size() != command.size() || !begins_in_any_case(name, command)) return refused_signal({FAULT_SENDIR_NOT_SENDIR});
    if (auto fault = address_fault(next_field(text))) return *fault;
    const std::string_view id_field = next_field(text);
    const auto id = number(id_field);
    if (!id) return refused(FAULT_SENDIR_ID_FORM, id_field);
    if (*id > largest_id) return above(FIELD_SENDIR_ID, id_field, largest_id);
    const std::string_view carrier_field = next_field(text);
    const auto carrier = number(carrier_field);
    if (!carrier) return refused(FAULT_SENDIR_CARRIER_FORM, carrier_field, lowest_carrier, highest_carrier);
    if (*carrier < lowest_carrier)
        return refused_signal({.kind = FAULT_FIELD_BELOW, .figures = {lowest_carrier}, .word = carrier_field, .field = FIELD_SENDIR_CARRIER});
    if (*carrier > highest_carrier) return above(FIELD_SENDIR_CARRIER, carrier_field, highest_carrier);
    const std::string_view repeat_field = next_field(text);
    const auto repeat = number(repeat_field);
    if (!repeat || *repeat == 0) return refused(FAULT_SENDIR_REPEAT_FORM, repeat_field, largest_repeat);
    if (*repeat > largest_repeat) return above(FIELD_SENDIR_REPEAT, repeat_field, largest_repeat);
    const std::string_view offset_field = next_field(text);
    const auto offset = number(offset_field);
    if (!offset || *offset % 2 == 0) return refused(FAULT_SENDIR_OFFSET_FORM, offset_field);
    if (*offset > largest_offset) return above(FIELD_SENDIR_OFFSET, offset_field, largest_offset);
    return read_durations(run.signal, text, static_cast<std::uint32_t>(*carrier), *repeat, *offset, offset_field);
}

// The box's repeat count holds the repeats of the part from repeat_from, which its offset names.
fault signal_sendir(run_context& run, const ir_signal& s) {
    const std::uint32_t hz = carrier_of(s).hz;
    if (hz < lowest_carrier || hz > highest_carrier) return {FAULT_SENDIR_CARRIER_OUTSIDE, s.frames[0].number, {hz, lowest_carrier, highest_carrier}};
    // The offset names the part's first duration, as far as the box's offsets reach.
    std::uint64_t part_offset = 1;
    for (std::size_t f = 0; f < s.repeat_from; ++f) part_offset += s.frames[f].count + 1;
    const repeats_held held = s.repeats < largest_repeat && part_offset <= largest_offset ? HOLDS_PART_COUNT : HOLDS_NO_COUNT;
    fault refusal{};
    for_each_duration(s, held, [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame& frame, std::size_t) {
        if (const std::uint64_t periods = duration_periods(us, pulse, place, hz); periods > largest_periods && !failed(refusal))
            refusal = {FAULT_SENDIR_PERIODS_OVER, frame.number, {us, periods, hz}, pulse};
    });
    if (failed(refusal)) return refusal;
    const std::uint64_t offset = counts_repeats(s, held) ? part_offset : 1;
    channel& out = run.out;
    put(out, "sendir,1:1,1,");
    put_decimal(out, carrier_to_write(run, s));
    put_char(out, ',');
    put_decimal(out, counts_repeats(s, held) ? s.repeats + 1 : 1);
    put_char(out, ',');
    put_decimal(out, offset);
    for_each_duration(s, held, [&](std::uint32_t us, bool pulse, duration_place place, const raw_frame&, std::size_t) {
        put_char(out, ',');
        put_decimal(out, duration_periods(us, pulse, place, hz));
    });
    // The frame's end: the space after the last frame.
    put_char(out, ',');
    const raw_frame& last = s.frames[s.count - 1];
    put_decimal(out, duration_periods(space_after(last), false, BETWEEN_FRAMES, hz));
    put_char(out, '\r');
    return {};
}

}  // namespace vexlo
