// Name lookup under both models and the naming of codes: a found name is the name the tool
// writes for its code (direction 0 written bare), a found code fits 12 bits, and every name
// the tool writes for a code looks up to that code again.
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view name = input_text(data, size);
    for (const auto robot : {vexlo::MODEL_V1, vexlo::MODEL_V2}) {
        const auto code = vexlo::find_command(name, robot);
        if (!code) continue;
        FUZZ_CHECK(*code > 0 && *code < 0x1000);
        const auto written = vexlo::command_name(*code, robot);
        FUZZ_CHECK(written);
        const std::string_view bare = name.starts_with("D0") ? name.substr(2) : name;
        FUZZ_CHECK(text(*written) == bare);
    }

    if (size >= 4) {
        std::int32_t code;
        std::memcpy(&code, data, sizeof code);
        if (size == 4) code &= 0xfff;  // short inputs explore the table's own range
        for (const auto robot : {vexlo::MODEL_V1, vexlo::MODEL_V2})
            if (const auto written = vexlo::command_name(code, robot)) FUZZ_CHECK(vexlo::find_command(text(*written), robot) == code);
    }
    return 0;
}
