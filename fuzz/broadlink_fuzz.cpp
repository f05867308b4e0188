// broadlink_signal on any text: a refusal or sound frames, and every frame it names is named the
// same once the signal is written as a packet and read back. Reads past the text are caught:
// libFuzzer's buffer is exactly the input's size.
#include "devices/broadlink.h"
#include "device_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    (void)check_device_signal(vexlo::broadlink_signal(input_text(data, size)), vexlo::signal_broadlink, vexlo::broadlink_signal);
    return 0;
}
