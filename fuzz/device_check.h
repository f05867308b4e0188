#pragma once

#include <string>
#include <vector>

#include "check.h"
#include "raw/frame.h"
#include "raw/ir_signal.h"

// A signal a device's reader made: its frames sound and within their bounds, and each frame
// that names a command named the same after the signal is written in the format and read back.
template <typename Write, typename Read>
std::string check_device_signal(const vexlo::signal_reading& r, Write&& write, Read&& read) {
    if (r.why.failed) {
        FUZZ_CHECK(r.why.text.starts_with("vexlo: ") && r.value.count == 0);
        return std::string(r.why.text);
    }
    FUZZ_CHECK(r.value.count >= 1 && r.value.count <= vexlo::max_signal_frames);
    const std::vector<vexlo::raw_frame> frames(r.value.frames, r.value.frames + r.value.count);
    std::string answers;
    std::vector<std::string> names;
    for (const auto& f : frames) {
        FUZZ_CHECK(f.count % 2 == 1 && f.count <= vexlo::max_frame_durations);
        for (std::size_t i = 0; i < f.count; ++i) FUZZ_CHECK(f.durations[i] > 0 && f.durations[i] <= vexlo::max_duration_us);
        const auto reading = vexlo::read_robot_frame(f);
        names.push_back(reading.command ? std::to_string(reading.command->code) + "/" + std::to_string(reading.command->robot) : "");
        answers += names.back().empty() ? std::string(reading.refusal) : names.back();
        answers += '\n';
    }
    const std::string text(write(vexlo::ir_signal{frames.data(), frames.size(), vexlo::ORIGIN_CAPTURE}).text);
    const vexlo::signal_reading again = read(text);
    FUZZ_CHECK(!again.why.failed);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (names[i].empty()) continue;
        FUZZ_CHECK(i < again.value.count);
        const auto reading = vexlo::read_robot_frame(again.value.frames[i]);
        FUZZ_CHECK(reading.command && std::to_string(reading.command->code) + "/" + std::to_string(reading.command->robot) == names[i]);
    }
    return answers;
}
