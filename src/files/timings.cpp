#include "raw/signal_builder.h"
#include "run/context.h"
#include "timings.h"

namespace vexlo {

signal_reading timings_signal(run_context& run, const json_value& list, std::uint32_t carrier_hz) {
    signal_area& area = run.signal;
    start_signal(area, carrier_hz);
    fault refusal{};
    std::uint64_t place = 0;
    for_each_element(list, [&](const json_value& timing) {
        ++place;
        const std::optional<std::int64_t> us = json_integer(timing);
        if (!us || *us == 0 || *us > std::int64_t{max_duration_us} || *us < -std::int64_t{max_duration_us}) {
            refusal = {.kind = FAULT_HAJSON_TIMING, .figures = {place, max_duration_us, max_duration_us}, .word = timing.text};
            return false;
        }
        add_to_signal(area, *us > 0, static_cast<std::uint32_t>(*us > 0 ? *us : -*us));
        return true;
    });
    if (failed(refusal)) return refused_signal(refusal);
    return finish_signal(area, ORIGIN_TEXT);
}

void put_timings(channel& out, const ir_signal& s, std::string_view between) {
    put_char(out, '[');
    bool first = true;
    for_each_duration(s, HOLDS_NO_COUNT, [&](std::uint32_t us, bool pulse, duration_place, const raw_frame&, std::size_t) {
        if (!first) put(out, between);
        first = false;
        if (!pulse) put_char(out, '-');
        put_decimal(out, us);
    });
    put_char(out, ']');
}

}  // namespace vexlo
