// sendir_signal on any text: a refusal or sound frames, and every frame it names is named the
// same once the signal is written as a sendir command and read back.
#include "devices/sendir.h"
#include "device_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    (void)check_device_signal(vexlo::sendir_signal(input_text(data, size)), vexlo::signal_sendir, vexlo::sendir_signal);
    return 0;
}
