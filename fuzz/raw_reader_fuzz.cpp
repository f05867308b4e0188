// The reader of durations and the frame decoder on any text, read a line at a time through the
// line assembler as every source reads it (lines of up to 64 KiB and beyond, when the input
// asks): the text cut in two at a place the input chooses reads as it does whole, frames stay
// within their bounds, what the frames hold never adds up to more than the text's own figure
// (every number in it, in 64 bits), a sound frame alternates from a pulse with no duration of
// 0, a frame named as a command lies inside the robots' timing envelope (worked out here on its
// own terms), and the durations written for that command are named the same.
#include <algorithm>
#include <vector>

#include "check.h"
#include "irtext/signals.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "run/context.h"
#include "frames.h"
#include "said.h"

namespace {

struct seen {
    std::vector<std::uint32_t> durations;
    std::uint32_t number, carrier_hz;
    vexlo::fault_kind fault;
    bool operator==(const seen&) const = default;
};

void start(vexlo::raw_lines& s) {
    vexlo::start_lines(s.lines);
    s.reader = {};
}

std::vector<seen> frames_of(vexlo::raw_lines& lines, std::string_view first, std::string_view second) {
    std::vector<seen> frames;
    start(lines);
    auto take = [&](const vexlo::raw_frame& f) {
        frames.push_back({{f.durations, f.durations + f.count}, f.number, f.carrier_hz, f.fault ? f.fault->kind : vexlo::FAULT_NONE});
        return true;
    };
    vexlo::feed_raw_lines(lines, first, take);
    vexlo::feed_raw_lines(lines, second, take);
    vexlo::finish_raw_lines(lines, take);
    return frames;
}

// The text's own figure of how long it lasts at most: every run of digits in it taken as
// microseconds, and one more for each (a decimal part may round up), in 64 bits.
std::uint64_t figure_of(std::string_view text) {
    constexpr std::uint64_t most = std::uint64_t{1} << 62;
    std::uint64_t total = 0, run = 0;
    bool in_run = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            run = std::min<std::uint64_t>(run * 10 + static_cast<std::uint64_t>(c - '0'), most);
            in_run = true;
        } else if (in_run) {
            total = std::min(total + run + 1, most);
            run = 0;
            in_run = false;
        }
    }
    return in_run ? std::min(total + run + 1, most) : total;
}

// Whether one shift s, |s| <= 150 µs, added to every pulse and taken from every space, brings
// every duration within a quarter of its nominal length, the nominal spaces being those of the
// code's bits.
bool inside_envelope(const vexlo::raw_frame& f, std::uint32_t code) {
    const auto& us = vexlo::sapien_signal_us;
    double low = -150, high = 150;
    for (std::size_t i = 0; i < f.count; ++i) {
        const double d = f.durations[i];
        const std::size_t bit = f.count / 2 - (i + 1) / 2;  // of the space at i
        const double n = i == 0 ? us.lead_in : i % 2 == 0 ? us.bit_pulse : (code >> bit & 1) ? us.one_space : us.zero_space;
        if (i % 2 == 0) {
            low = std::max(low, 0.75 * n - d);
            high = std::min(high, 1.25 * n - d);
        } else {
            low = std::max(low, d - 1.25 * n);
            high = std::min(high, d - 0.75 * n);
        }
    }
    return low <= high;
}

// The one frame of a text, read by the run's reader of durations and kept in an area of its own.
vexlo::raw_frame only_frame_of(vexlo::run_context& run, std::string_view text) {
    static vexlo::frame_area area;
    vexlo::raw_reader& reader = run.raw.reader;
    reader = {};
    vexlo::raw_frame frame{};
    auto keep = [&](const vexlo::raw_frame& f) {
        FUZZ_CHECK(f.number == 1);
        frame = vexlo::frame_of(area = vexlo::testing::area_of(f));
        return true;
    };
    vexlo::feed_frames(reader, text, keep);
    vexlo::finish_frames(reader, keep);
    FUZZ_CHECK(reader.frames == 1);
    return frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    // The text is read in one run, the texts written of its frames in another.
    static vexlo::testing::test_run source, written;
    static lengthened_area area;
    if (size == 0) return 0;
    const std::string_view text = lengthened(input_text(data + 1, size - 1), data[0], area);
    const std::size_t cut = data[0] % (text.size() + 1);
    vexlo::raw_lines& lines = source.run().raw;
    const auto whole = frames_of(lines, text, {});
    FUZZ_CHECK(frames_of(lines, text.substr(0, cut), text.substr(cut)) == whole);

    const std::uint64_t figure = figure_of(text);
    std::uint64_t made = 0;
    auto check = [&](const vexlo::raw_frame& f) {
        FUZZ_CHECK(f.count <= vexlo::max_frame_durations);
        for (std::size_t i = 0; i < f.count; ++i) made += f.durations[i];
        made += f.gap_us;
        FUZZ_CHECK(made <= figure);
        const vexlo::fault_kind fault = f.fault ? f.fault->kind : vexlo::FAULT_NONE;
        if (fault == vexlo::FAULT_NONE) {
            FUZZ_CHECK(f.count % 2 == 1);
            for (std::size_t i = 0; i < f.count; ++i)
                FUZZ_CHECK(f.durations[i] > 0 && f.durations[i] <= vexlo::max_duration_us &&
                           (i % 2 == 0 || f.durations[i] < vexlo::frame_gap_us));
            // A writer refuses before it writes.
            written.start();
            const vexlo::fault pronto = vexlo::signal_pronto(written, vexlo::ir_signal{&f, 1, vexlo::ORIGIN_CAPTURE});
            FUZZ_CHECK(!vexlo::failed(pronto) || written.written().empty());
            FUZZ_CHECK(f.gap_us == 0 || f.gap_us >= vexlo::frame_gap_us);
        }
        const auto reading = vexlo::read_robot_frame(f);
        FUZZ_CHECK(reading.command.has_value() == (reading.why.kind == vexlo::FAULT_NONE));
        if (!reading.command) {
            const std::string line = vexlo::testing::said(reading.why);
            FUZZ_CHECK(line.starts_with(fault == vexlo::FAULT_RAW_LINE_TOO_LONG ? "vexlo: line " : "vexlo: frame "));
            return true;
        }
        const auto [code, robot] = *reading.command;
        FUZZ_CHECK(f.count == 2 * static_cast<std::size_t>(vexlo::code_bits(robot)) + 1);
        FUZZ_CHECK(code >= 0 && code < (1 << vexlo::code_bits(robot)));
        FUZZ_CHECK(inside_envelope(f, static_cast<std::uint32_t>(code)));
        if (code > 0) {
            written.start();
            FUZZ_CHECK(!vexlo::failed(vexlo::signal_list(written, vexlo::code_signal(written.run().code_frame, code, robot))));
            const std::string list = written.written();
            const auto again = vexlo::read_robot_frame(only_frame_of(written, list));
            FUZZ_CHECK(again.command && again.command->code == code && again.command->robot == robot);
        }
        return true;
    };
    start(lines);
    vexlo::feed_raw_lines(lines, text, check);
    vexlo::finish_raw_lines(lines, check);
    return 0;
}
