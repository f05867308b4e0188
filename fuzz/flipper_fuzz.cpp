// The Flipper reader on any text, fed through the line assembler whole and cut in two at a place
// the input chooses, lines of up to 64 KiB and beyond among them when the input asks: the same
// answers, sound frames summed within the figure of the signal's "data:" line, and every frame
// it names named the same once its signal is written as a Flipper file and read back, its frames
// the same to the microsecond.
#include <string>

#include "devices/flipper.h"
#include "device_check.h"
#include "raw/lines.h"

namespace {

vexlo::signal_reading read_file(vexlo::run_context& run, std::string_view text);

// A line's key and value, as the reader takes them: "data: 1 2" -> "data", " 1 2"; a line
// without a colon is a key alone.
std::pair<std::string_view, std::string_view> key_value(std::string_view line) {
    const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };  // C's isspace
    if (line.ends_with('\r')) line.remove_suffix(1);
    while (!line.empty() && is_space(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') return {};
    const std::size_t colon = line.find(':');
    std::string_view key = line.substr(0, colon);
    while (!key.empty() && is_space(key.back())) key.remove_suffix(1);
    return {key, colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1)};
}

// The durations of a "data:" line, read here apart from the reader.
std::optional<source_figure> data_figure(std::string_view data) {
    std::vector<long double> values;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t end = std::min(data.find_first_of(" \t\r", at), data.size());
        if (end > at) {
            const auto value = digits_value(data.substr(at, end - at));
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        at = end + 1;
    }
    return figure_of(values, 1);
}

// The answers of a file given in two pieces, read in the run source; where check is set, each
// signal is checked (check_device_signal) in the run check.
std::string answers_of(vexlo::run_context& source, std::string_view first, std::string_view second, vexlo::testing::test_run* check) {
    vexlo::start_flipper(source);
    std::string answers;
    vexlo::flipper_signal signal{};
    // The first "data:" line of the signal being read, whose figure its frames must keep.
    std::string data;
    bool in_signal = false, has_data = false;
    auto take = [&] {
        const bool refused = vexlo::failed(signal.reading.why);
        const std::string line(refused ? vexlo::testing::said(signal.reading.why, signal.place) : "");
        FUZZ_CHECK(refused ? line.starts_with("vexlo: signal ") : signal.reading.value.signal_number > 0);
        const auto figure = has_data ? data_figure(data) : std::nullopt;
        FUZZ_CHECK(!check || refused || figure);  // a signal the reader takes has a figure read apart
        answers += check ? check_device_signal(*check, signal.reading, vexlo::signal_flipper, read_file, {}, figure) : line;
        answers += '|';
        return true;
    };
    auto on_line = [&](const vexlo::text_line& line) {
        const auto [key, value] = key_value(line.text);
        if (key == "data" && in_signal && !has_data) {
            data = value;
            has_data = true;
        }
        const bool ended = vexlo::feed_flipper(source, line.text, &signal);
        if (ended) take();
        if (key == "name") {
            in_signal = true;
            has_data = false;
        }
        return true;
    };
    auto on_long = [&](vexlo::long_line line) {
        answers += "long " + std::to_string(line.number) + (vexlo::drop_flipper_signal(source) ? " dropped|" : "|");
        return true;
    };
    vexlo::line_assembler& lines = source.lines;
    vexlo::start_lines(lines);
    vexlo::feed_lines(lines, first, on_line, on_long);
    vexlo::feed_lines(lines, second, on_line, on_long);
    vexlo::finish_lines(lines, on_line, on_long);
    if (vexlo::finish_flipper(source, &signal)) take();
    return answers;
}

// The one signal of a file the writer made, through the reader of the run it is read in.
vexlo::signal_reading read_file(vexlo::run_context& run, std::string_view text) {
    vexlo::start_flipper(run);
    vexlo::flipper_signal signal{};
    std::size_t at = 0;
    bool got = false;
    while (at <= text.size() && !got) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        got = vexlo::feed_flipper(run, text.substr(at, end - at), &signal);
        at = end + 1;
    }
    if (!got) got = vexlo::finish_flipper(run, &signal);
    FUZZ_CHECK(got);
    return signal.reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static vexlo::testing::test_run source, check;
    static lengthened_area area;
    if (size == 0) return 0;
    const std::string_view text = lengthened(input_text(data + 1, size - 1), data[0], area);
    const std::size_t cut = data[0] % (text.size() + 1);
    source.start();
    const std::string whole = answers_of(source, text, {}, nullptr);
    FUZZ_CHECK(answers_of(source, text.substr(0, cut), text.substr(cut), nullptr) == whole);
    (void)answers_of(source, text, {}, &check);
    return 0;
}
