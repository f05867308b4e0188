// tuya_signal on any text: a refusal or sound frames; written as a Tuya code and read back, the
// same frames to the microsecond (a space between frames of 65535 µs at most), and every frame it
// names named the same. Reads past the text are caught:
// libFuzzer's buffer is exactly the input's size.
#include "devices/tuya.h"
#include "device_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static vexlo::testing::test_run source, check;
    source.start();
    (void)check_device_signal(check, vexlo::tuya_signal(source, input_text(data, size)), vexlo::signal_tuya, vexlo::tuya_signal, {1, vexlo::tuya_longest_duration});
    return 0;
}
