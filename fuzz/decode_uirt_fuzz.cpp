// decode_uirt on any text: it reads nothing past the text (the sanitizers watch the input's
// exact-size buffer), gives −1 for a text that is not "R" and eight more characters, and every
// code decodes back from the text the encoder writes for it.
#include "check.h"
#include "irtext/uirt.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = input_text(data, size);
    const std::int32_t code = vexlo::decode_uirt(text);
    if (text.size() < 9 || text[0] != 'R') FUZZ_CHECK(code == -1);

    if (size >= 2) {
        const std::int32_t v2 = ((data[0] << 8) | data[1]) & 0xfff, v1 = v2 & 0xff;
        if (v2 > 0) FUZZ_CHECK(vexlo::decode_uirt(vexlo::text(*vexlo::encode_uirt(v2, vexlo::MODEL_V2))) == v2);
        if (v1 > 0) FUZZ_CHECK(vexlo::decode_uirt(vexlo::text(*vexlo::encode_uirt(v1, vexlo::MODEL_V1))) == v1);
    }
    return 0;
}
