// uirt_to_pronto on any text: the header, one burst word per whole value of the first packet
// and the lead-out after an odd number of them, as many words as the pair count says, and,
// where every value fits a UIRT value, pronto_to_uirt gives the packet back in the writer's
// form (and the lead-out).
#include <cstdio>
#include <string>
#include <vector>

#include "check.h"
#include "irtext/pronto.h"
#include "irtext/text_limits.h"
#include "irtext/uirt.h"
#include "said.h"

namespace {

std::string writer_form(const std::vector<std::int32_t>& values) {
    std::string text = "R";
    char bytes[5];
    for (const std::int32_t v : values) {
        if (v <= 0x7f)
            std::snprintf(bytes, sizeof bytes, "%02x", static_cast<unsigned>(v));
        else
            std::snprintf(bytes, sizeof bytes, "%02x%02x", static_cast<unsigned>(0x80 | (v >> 8)), static_cast<unsigned>(v & 0xff));
        text += bytes;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    // The areas the converters make their texts in, one each, as a row's run has them.
    static std::vector<char> made(vexlo::longest_pronto_from_uirt), back(vexlo::longest_uirt_from_pronto);
    const std::string_view uirt = input_text(data, size);
    const vexlo::outcome converted = vexlo::uirt_to_pronto(uirt, made);
    const std::string pronto(converted.text);
    if (uirt.empty() || uirt[0] != 'R') {
        FUZZ_CHECK(converted.failed && vexlo::testing::reason(converted.why) == "only R-type UIRT packets are recognized");
        return 0;
    }
    // A text of no value is made, and said to be one; any other failure is of a text longer than
    // an operand can be.
    const bool no_value = converted.failed && converted.why.kind == vexlo::FAULT_NO_VALUE;
    if (converted.failed && !no_value) return 0;

    std::vector<std::int32_t> values;
    for (std::size_t pos = 1; pos < uirt.size() && uirt[pos] != '\n';) {
        const auto value = vexlo::read_uirt_value(uirt, pos);
        if (!value) break;
        values.push_back(value->value);
        pos += value->length;
    }
    FUZZ_CHECK(no_value == values.empty());
    FUZZ_CHECK(pronto.starts_with("0000 006A 0000 "));
    const bool odd = values.size() % 2 != 0;
    FUZZ_CHECK(pronto.size() == 20 + 5 * (values.size() + (odd ? 1 : 0)));
    if (odd) FUZZ_CHECK(pronto.ends_with(" 07a3 "));
    FUZZ_CHECK(vexlo::read_pronto_word(pronto, 4) == (values.size() + 1) / 2);
    bool all_fit = !values.empty();
    for (std::size_t i = 0; i < values.size(); ++i) {
        FUZZ_CHECK(vexlo::read_pronto_word(pronto, 5 + i) == (static_cast<std::uint32_t>(values[i]) & 0xffff));
        FUZZ_CHECK(pronto[20 + 5 * i + 4] == ' ');
        all_fit = all_fit && values[i] >= 0 && values[i] <= 0x7fff;
    }
    if (all_fit) FUZZ_CHECK(vexlo::pronto_to_uirt(pronto, back).text == writer_form(values) + (odd ? "87a3" : ""));
    return 0;
}
