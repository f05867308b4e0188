// tasmota_signal on any text: a refusal or sound frames; written as one IRsend command, its
// repeat index among it, and read back, the same frames to the microsecond (a space between
// frames of 65535 µs at most), and every frame it names named the same. Reads past the text are
// caught: libFuzzer's buffer is exactly the input's size.
#include "devices/tasmota.h"
#include "device_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static vexlo::testing::test_run source, check;
    source.start();
    (void)check_device_signal(check, vexlo::tasmota_signal(source, input_text(data, size)), vexlo::signal_tasmota, vexlo::tasmota_signal,
                              {1, vexlo::tasmota_longest_duration});
    return 0;
}
