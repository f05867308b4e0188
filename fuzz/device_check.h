#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "raw/frame.h"
#include "raw/ir_signal.h"
#include "run/context.h"
#include "frames.h"
#include "said.h"

// The source's own figure of a signal's length, from its text's numbers read here apart from the
// reader, in long double so that nothing wraps: its values in turn pulse and space, pulse first,
// in units of unit_us. Spaces before the first pulse are no part of any frame.
struct source_figure {
    long double pulses_us = 0, spaces_us = 0;
    std::size_t values = 0;
};
inline source_figure figure_of(const std::vector<long double>& values, long double unit_us) {
    source_figure f;
    bool pulse_seen = false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const long double us = values[i] * unit_us;
        if (i % 2 == 0) {
            f.pulses_us += us;
            pulse_seen = pulse_seen || values[i] != 0;
        } else if (pulse_seen) {
            f.spaces_us += us;
        }
    }
    f.values = values.size();
    return f;
}

// A figure and another times over: a part of the source sent again as many times as it repeats.
inline source_figure with_repeats(source_figure f, const source_figure& part, long double times) {
    f.pulses_us += part.pulses_us * times;
    f.spaces_us += part.spaces_us * times;
    f.values += static_cast<std::size_t>(std::min<long double>(part.values * times, 1e18L));
    return f;
}

// Digits alone as a number, or nothing.
inline std::optional<long double> digits_value(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long double value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The frames a reader names as sent (the part repeated again as many times as it repeats),
// summed, lie within the source's figure: their pulses are the source's pulses (each value
// rounded to the nearest microsecond on its own), their spaces and each frame's whole length no
// more than the source's. A number wrapped, clamped or cut shows as a difference far beyond the
// rounding.
inline void check_figure(const vexlo::ir_signal& s, const source_figure& source) {
    const long double rounding = 0.5L * static_cast<long double>(source.values) + 1;
    long double pulses = 0, spaces = 0;
    for (std::size_t n = 0; n < s.count; ++n) {
        const vexlo::raw_frame& f = s.frames[n];
        long double length = f.gap_us, frame_pulses = 0, frame_spaces = f.gap_us;
        for (std::size_t i = 0; i < f.count; ++i) {
            (i % 2 == 0 ? frame_pulses : frame_spaces) += f.durations[i];
            length += f.durations[i];
        }
        const long double times = 1 + (n >= s.repeat_from ? s.repeats : 0);
        pulses += frame_pulses * times;
        spaces += frame_spaces * times;
        FUZZ_CHECK(length <= source.pulses_us + source.spaces_us + rounding);
    }
    FUZZ_CHECK(std::fabs(pulses - source.pulses_us) <= rounding);
    FUZZ_CHECK(spaces <= source.spaces_us + rounding);
}

// The name a frame reads as, "134/1" for code 134 of Sapien v1, or "" for none.
inline std::string command_of(const vexlo::frame_reading& reading) {
    return reading.command ? std::to_string(reading.command->code) + "/" + std::to_string(reading.command->robot) : "";
}

using vexlo::testing::format_rounding;

// A signal a device's reader made: its frames sound and within their bounds, summed within the
// source's figure where the target gives one; written in the format and read back, the same
// frames as sent within the format's rounding, and each frame that names a command named the
// same (or the writer refuses it with its line, having written nothing). The writing and the
// reading back are a run of their own, check, started afresh for each signal; the frames are
// copied first, so the reading may live in any run.
template <typename Read>
std::string check_device_signal(vexlo::testing::test_run& check, const vexlo::signal_reading& r,
                                vexlo::fault (*write)(vexlo::run_context&, const vexlo::ir_signal&), Read&& read,
                                const format_rounding& rounding, const std::optional<source_figure>& figure = std::nullopt) {
    if (vexlo::failed(r.why)) {
        const std::string line = vexlo::testing::said(r.why);
        FUZZ_CHECK(line.starts_with("vexlo: ") && r.value.count == 0);
        return line;
    }
    FUZZ_CHECK(r.value.count >= 1 && r.value.repeat_from <= r.value.count);
    FUZZ_CHECK(r.value.repeats == 0 || r.value.repeat_from < r.value.count);
    vexlo::testing::frames_copy copy = vexlo::testing::copy_frames(r.value);
    const vexlo::ir_signal sent = copy.signal();
    if (figure) check_figure(sent, *figure);
    std::string answers;
    std::vector<std::string> names;
    std::size_t durations = 0;
    for (const auto& f : copy.views) {
        FUZZ_CHECK(f.count % 2 == 1 && f.count <= vexlo::max_frame_durations);
        durations += f.count;
        for (std::size_t i = 0; i < f.count; ++i) FUZZ_CHECK(f.durations[i] > 0 && f.durations[i] <= vexlo::max_duration_us);
        const auto reading = vexlo::read_robot_frame(f);
        names.push_back(command_of(reading));
        answers += names.back().empty() ? vexlo::testing::said(reading.why) : names.back();
        answers += '\n';
    }
    FUZZ_CHECK(durations <= vexlo::max_signal_durations);
    // A writer may refuse what its format cannot hold (pulses the reader added up beyond a field),
    // with its line and before it writes; what it writes its reader reads back.
    check.start();
    const vexlo::fault written = write(check, sent);
    const std::string text = check.written();
    if (vexlo::failed(written)) {
        FUZZ_CHECK(vexlo::testing::said(written).starts_with("vexlo: ") && text.empty());
        return answers;
    }
    const vexlo::signal_reading again = read(check.run(), std::string_view(text));
    FUZZ_CHECK(!vexlo::failed(again.why));
    FUZZ_CHECK(vexlo::testing::frames_differ(sent, again.value, rounding).empty());
    for (std::size_t i = 0; i < copy.views.size(); ++i) {
        if (names[i].empty()) continue;
        FUZZ_CHECK(i < again.value.count);
        FUZZ_CHECK(command_of(vexlo::read_robot_frame(again.value.frames[i])) == names[i]);
    }
    return answers;
}
