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

    const bool v1 = robot == MODEL_V1;
    char* out = put_text(area.data(), v1 ? "0000 006A 0000 0009 0105 " : "0000 006A 0000 000D 0105 ");
    for (int bit = v1 ? 7 : 11; bit >= 0; --bit)
        out = put_text(out, (code >> bit) & 1 ? "0082 0021 " : "0021 0021 ");
    *out = '\0';
    return area.data();
}

}  // namespace vexlo
