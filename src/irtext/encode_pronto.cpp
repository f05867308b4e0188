#include "pronto.h"
#include "put_text.h"

namespace vexlo {
namespace {

// The lead-in, two burst words per bit and the lead-out: 18 words make 9 pairs, 26 make 13.
constexpr std::size_t longest_text = pronto_header_length + (frame_durations(MODEL_V2) + 1) * pronto_word_length;
static_assert(longest_text <= sizeof code_text::text);

}  // namespace

std::optional<code_text> encode_pronto(std::int32_t code, model robot) {
    if (code <= 0) return std::nullopt;
    code_text t;
    char* out = put_text(t.text, "0000 ");
    out = put_pronto_word(out, sapien_frequency_word);
    out = put_pronto_word(out, 0);
    out = put_pronto_word(out, static_cast<std::uint32_t>(frame_durations(robot) + 1) / 2);
    walk_signal(code, robot, [&](signal_part, std::uint16_t word) { out = put_pronto_word(out, word); });
    t.size = static_cast<std::size_t>(out - t.text);
    return t;
}

}  // namespace vexlo
