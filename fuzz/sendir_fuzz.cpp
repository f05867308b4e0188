// sendir_signal on any text: a refusal or sound frames, summed within the command's own figure of
// its length; written as a sendir command and read back, the same frames within a period of its
// carrier, its repeats among them, and every frame it names named the same.
#include "devices/sendir.h"
#include "device_check.h"

namespace {

// The command's figure: its period counts after the sixth field, at its carrier, read here apart.
std::optional<source_figure> sendir_figure(std::string_view text) {
    const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };  // C's isspace
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t comma = text.find(',', at);
        fields.push_back(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    if (fields.size() < 7) return std::nullopt;
    const auto carrier = digits_value(fields[3]);
    if (!carrier || *carrier == 0) return std::nullopt;
    if (fields.size() > 7 && fields.back().empty()) fields.pop_back();  // one comma after the last count reads as none
    std::vector<long double> periods;
    for (std::size_t i = 6; i < fields.size(); ++i) {
        const auto value = digits_value(fields[i]);
        if (!value) return std::nullopt;
        periods.push_back(*value);
    }
    // The durations from the offset on are sent repeat - 1 more times.
    const auto repeat = digits_value(fields[4]), offset = digits_value(fields[5]);
    if (!repeat || !offset || *repeat < 1 || *repeat > 50 || *offset < 1 || *offset > periods.size()) return std::nullopt;
    const std::vector<long double> part(periods.begin() + static_cast<std::ptrdiff_t>(*offset - 1), periods.end());
    return with_repeats(figure_of(periods, 1e6L / *carrier), figure_of(part, 1e6L / *carrier), *repeat - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static vexlo::testing::test_run source, check;
    const std::string_view text = input_text(data, size);
    source.start();
    const vexlo::signal_reading r = vexlo::sendir_signal(source, text);
    const auto figure = sendir_figure(text);
    FUZZ_CHECK(vexlo::failed(r.why) || figure);  // a command the reader takes has a figure read apart
    const long double period_us = vexlo::failed(r.why) ? 1 : 1e6L / r.value.frames[0].carrier_hz;
    (void)check_device_signal(check, r, vexlo::signal_sendir, vexlo::sendir_signal, {period_us, 65535 * period_us}, figure);
    return 0;
}
