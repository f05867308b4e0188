#include <array>

#include "pronto.h"
#include "put_text.h"

namespace vexlo {
namespace {

// Both robots' texts have an odd number of burst words (the lead-in and two per bit), so the
// pair count rounds up: 17 words make 9 pairs, 25 make 13.
constexpr std::size_t longest_text = pronto_header_length + 25 * pronto_word_length;

}  // namespace

const char* encode_pronto(std::int32_t code, model robot) {
    static std::array<char, longest_text + 1> area;
    if (code <= 0) return "unrecognized";

    const int bits = code_bits(robot);
    char* out = put_text(area.data(), "0000 ");
    out = put_pronto_word(out, sapien_frequency_word);
    out = put_pronto_word(out, 0);
    out = put_pronto_word(out, static_cast<std::uint32_t>(bits + 1));  // (1 + 2 × bits + 1) / 2 pairs
    out = put_pronto_word(out, sapien_signal.lead_in);
    for (int bit = bits - 1; bit >= 0; --bit) {
        out = put_pronto_word(out, (code >> bit) & 1 ? sapien_signal.one_space : sapien_signal.zero_space);
        out = put_pronto_word(out, sapien_signal.bit_pulse);
    }
    *out = '\0';
    return area.data();
}

}  // namespace vexlo
