// tasmota_signal on any text: a refusal or sound frames, and every frame it names is named the
// same once the signal is written as IRsend commands, a line a frame, and each line read back.
// Reads past the text are caught: libFuzzer's buffer is exactly the input's size.
#include <vector>

#include "devices/tasmota.h"
#include "device_check.h"

namespace {

// The frames of every line, in order, as one signal.
vexlo::signal_reading lines_signal(std::string_view text) {
    static std::vector<vexlo::raw_frame> frames;
    frames.clear();
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const vexlo::signal_reading r = vexlo::tasmota_signal(text.substr(at, end - at));
        if (r.why.failed) return r;
        frames.insert(frames.end(), r.value.frames, r.value.frames + r.value.count);
        at = end + 1;
    }
    return {{frames.data(), frames.size(), vexlo::ORIGIN_CAPTURE}, vexlo::made({})};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    (void)check_device_signal(vexlo::tasmota_signal(input_text(data, size)), vexlo::signal_tasmota, lines_signal);
    return 0;
}
