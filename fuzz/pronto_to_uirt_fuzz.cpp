// pronto_to_uirt and pronto_frequency on any text: the frequency is 4145146 / word 2 or
// unknown, the UIRT text is one or two packets of lower-case digits (or the refusal), its
// last packet's values are the Pronto words it came from, and decoding never fails hard.
#include <string>

#include <vector>

#include "check.h"
#include "irtext/pronto.h"
#include "irtext/text_limits.h"
#include "irtext/uirt.h"
#include "said.h"

namespace {

constexpr std::string_view refusal = "burst words above 7fff cannot be written as UIRT values";
constexpr std::string_view too_long = "Pronto texts longer than 327700 characters are not converted";

bool is_uirt_character(char c) { return c == 'R' || c == '\n' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    // The areas the converters make their texts in, one each, as a row's run has them.
    static std::vector<char> made(vexlo::longest_uirt_from_pronto), decoded(vexlo::longest_uirt_from_pronto),
        back(vexlo::longest_pronto_from_uirt);
    const std::string_view pronto = input_text(data, size);

    const auto word2 = vexlo::read_pronto_word(pronto, 2);
    const auto frequency = vexlo::pronto_frequency(pronto);
    FUZZ_CHECK(frequency.has_value() == (word2.has_value() && *word2 != 0));
    if (frequency) FUZZ_CHECK(*frequency == vexlo::pronto_clock_hz / *word2);

    const vexlo::outcome converted = vexlo::pronto_to_uirt(pronto, made);
    const std::string uirt(converted.text);
    const std::int32_t code = vexlo::decode_pronto(pronto, decoded);
    // A text of no burst word is made, and said to be one; the other failures are refusals.
    const bool no_value = converted.failed && converted.why.kind == vexlo::FAULT_NO_VALUE;
    const std::string said(converted.failed && !no_value ? vexlo::testing::reason(converted.why) : "");
    FUZZ_CHECK(!converted.failed || no_value || said == refusal || said == too_long);
    if (converted.failed && !no_value) {
        FUZZ_CHECK(code == -1);
        return 0;
    }
    FUZZ_CHECK(no_value == (uirt.find_first_not_of("R\n") == std::string::npos));
    for (const char c : uirt) FUZZ_CHECK(is_uirt_character(c));

    const std::uint64_t once = vexlo::read_pronto_word(pronto, 3).value_or(0);
    const std::size_t newline = uirt.find('\n');
    FUZZ_CHECK((newline != std::string::npos) == (once != 0));
    const std::string last = newline == std::string::npos ? uirt : uirt.substr(newline + 1);
    if (last.size() > 1 && last.size() <= vexlo::max_uirt_length) {
        const std::string words(vexlo::uirt_to_pronto(last, back).text);
        const std::uint64_t first = newline == std::string::npos ? 5 : 5 + 2 * once;
        const std::size_t values = (words.size() - 20) / 5 - (words.ends_with(" 07a3 ") ? 1 : 0);
        for (std::size_t i = 0; i < values; ++i)
            FUZZ_CHECK(vexlo::read_pronto_word(words, 5 + i) == vexlo::read_pronto_word(pronto, first + i));
    }
    return 0;
}
