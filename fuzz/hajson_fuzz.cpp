// Any text as Home Assistant's and Zigbee2MQTT's JSON lines: each line a refusal or sound
// frames, written as Home Assistant's emitter line and read back the same to the microsecond,
// every frame it names named the same (device_check.h); and the whole text through the tool into
// the target its first byte chooses, in status 0 or 1 with every line of standard error a
// "vexlo: " line.
#include "device_check.h"
#include "files/hajson.h"
#include "library_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const std::vector<const vexlo::type_row*> rows = library_fuzz::targets();
    static vexlo::testing::test_run source, check;
    if (size == 0) return 0;
    const std::string_view text = input_text(data + 1, size - 1);
    for (const std::string& line : vexlo::testing::lines_of(text)) {
        source.start();
        if (vexlo::is_hajson_without_code(source, line)) continue;
        (void)check_device_signal(check, vexlo::hajson_signal(source, line), vexlo::signal_hajson, vexlo::hajson_signal, {});
    }
    const vexlo::testing::ran r = vexlo::testing::run_in({"-hajson", rows[data[0] % rows.size()]->option, "-"}, text);
    FUZZ_CHECK(r.status == 0 || r.status == 1);
    FUZZ_CHECK(library_fuzz::all_said(r.err));
    return 0;
}
