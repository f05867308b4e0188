// Name lookup under both models and the naming of v2 codes: a found v1 name names its code,
// a found v2 code fits 12 bits and, without a direction prefix, is named by the same entry,
// and the name that describe_v2_code prints looks up to the code again, but for the family
// that shares its name with an earlier entry.
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view name = input_text(data, size);
    if (const auto v1 = vexlo::find_command(name, vexlo::MODEL_V1)) FUZZ_CHECK(vexlo::v1_name_of(*v1) == name);
    if (const auto v2 = vexlo::find_command(name, vexlo::MODEL_V2)) {
        FUZZ_CHECK(*v2 > 0 && *v2 < 0x1000);
        if (!name.starts_with('D')) {
            const auto named = vexlo::name_v2_code(*v2);
            FUZZ_CHECK(named && named->name == name && named->direction == 0);
        }
    }
    (void)vexlo::lookup_command(name, vexlo::MODEL_V1);
    (void)vexlo::lookup_command(name, vexlo::MODEL_V2);

    if (size >= 4) {
        std::int32_t code;
        std::memcpy(&code, data, sizeof code);
        if (size == 4) code &= 0xfff;  // short inputs explore the table's own range
        vexlo::describe_v2_code(code);
        if (const auto named = vexlo::name_v2_code(code)) {
            const std::string printed =
                named->direction == 0 ? std::string(named->name) : "D" + std::to_string(named->direction) + std::string(named->name);
            const bool shadowed = (code & ~7) == 0x310;
            FUZZ_CHECK(vexlo::find_command(printed, vexlo::MODEL_V2) == (shadowed ? code + 0x10 : code));
        }
    }
    return 0;
}
