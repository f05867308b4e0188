// tuya_signal on any text: a refusal or sound frames, and every frame it names is named the same
// once the signal is written as a Tuya code and read back. Reads past the text are caught:
// libFuzzer's buffer is exactly the input's size.
#include "devices/tuya.h"
#include "device_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    (void)check_device_signal(vexlo::tuya_signal(input_text(data, size)), vexlo::signal_tuya, vexlo::tuya_signal);
    return 0;
}
