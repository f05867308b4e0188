// tasmota_signal on any text: a refusal or sound frames, and every frame it names is named the
// same once the signal is written as IRsend commands, a line a frame, and each line read back.
// Reads past the text are caught: libFuzzer's buffer is exactly the input's size.
#include <vector>

#include "devices/tasmota.h"
#include "device_check.h"

namespace {

// The frames of every line, in order, as one signal: each line is read in the run, its frames
// kept apart in frames before the next is read.
vexlo::signal_reading lines_signal(vexlo::run_context& run, std::string_view text, std::vector<vexlo::raw_frame>& frames) {
    frames.clear();
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const vexlo::signal_reading r = vexlo::tasmota_signal(run, text.substr(at, end - at));
        if (vexlo::failed(r.why)) return r;
        frames.insert(frames.end(), r.value.frames, r.value.frames + r.value.count);
        at = end + 1;
    }
    return {{frames.data(), frames.size(), vexlo::ORIGIN_CAPTURE}, {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static vexlo::testing::test_run source, check;
    static std::vector<vexlo::raw_frame> frames;
    auto read_lines = [](vexlo::run_context& run, std::string_view text) { return lines_signal(run, text, frames); };
    source.start();
    (void)check_device_signal(check, vexlo::tasmota_signal(source, input_text(data, size)), vexlo::signal_tasmota, read_lines);
    return 0;
}
