// The reader of durations and the frame decoder on any text: the text cut in two at a place
// the input chooses reads as it does whole, frames stay within their bounds, a sound frame
// alternates from a pulse with no duration of 0, and a frame named as a command comes back
// from that command's own durations.
#include <cstring>
#include <vector>

#include "check.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "raw/writer.h"

namespace {

struct seen {
    std::vector<std::uint32_t> durations;
    std::uint32_t number, carrier_hz;
    vexlo::raw_fault_kind fault;
    bool operator==(const seen&) const = default;
};

std::vector<seen> frames_of(std::string_view first, std::string_view second) {
    std::vector<seen> frames;
    vexlo::raw_reader reader{};
    auto take = [&](const vexlo::raw_frame& f) {
        frames.push_back({{f.durations, f.durations + f.count}, f.number, f.carrier_hz, f.fault.kind});
        return true;
    };
    vexlo::feed_frames(reader, first, take);
    vexlo::feed_frames(reader, second, take);
    vexlo::finish_frames(reader, take);
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = input_text(data + 1, size - 1);
    const std::size_t cut = data[0] % (text.size() + 1);
    const auto whole = frames_of(text, {});
    FUZZ_CHECK(frames_of(text.substr(0, cut), text.substr(cut)) == whole);

    vexlo::raw_reader reader{};
    auto check = [](const vexlo::raw_frame& f) {
        FUZZ_CHECK(f.count <= vexlo::max_frame_durations);
        if (f.fault.kind == vexlo::RAW_NO_FAULT) {
            FUZZ_CHECK(f.count % 2 == 1);
            for (std::size_t i = 0; i < f.count; ++i)
                FUZZ_CHECK(f.durations[i] > 0 && f.durations[i] <= vexlo::max_duration_us &&
                           (i % 2 == 0 || f.durations[i] < vexlo::frame_gap_us));
            (void)vexlo::frame_pronto(f);
        }
        const auto reading = vexlo::read_robot_frame(f);
        FUZZ_CHECK(reading.command.has_value() == reading.refusal.empty());
        if (reading.command) {
            const auto [code, robot] = *reading.command;
            FUZZ_CHECK(code >= 0 && code < (robot == vexlo::MODEL_V1 ? 0x100 : 0x1000));
            if (code > 0) {
                const auto again = frames_of(vexlo::code_durations(code, robot), {});
                FUZZ_CHECK(again.size() == 1);
            }
        } else {
            FUZZ_CHECK(reading.refusal.starts_with("vexlo: frame "));
        }
        return true;
    };
    vexlo::feed_frames(reader, text, check);
    vexlo::finish_frames(reader, check);
    return 0;
}
