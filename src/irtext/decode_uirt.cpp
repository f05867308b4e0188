#include "uirt.h"

namespace vexlo {
namespace {

constexpr std::size_t header_length = 8;

// A pair is a 1 when its values, put together as (first << 8) | second, reach 0x3000. For the
// one-byte second values the encoder writes this is first >= 0x30, but a two-byte second value
// can tip the sum on its own.
bool pair_is_one(std::int32_t first, std::int32_t second) {
    const auto joined = (static_cast<std::uint32_t>(first) << 8) | static_cast<std::uint32_t>(second);
    return static_cast<std::int32_t>(joined) >= 0x3000;
}

}  // namespace

// The text ends at its end or at the first newline after the header; the header's eight
// characters are skipped unseen, a newline among them too. A pair cut short by the end is
// left out, so the once packet of a two-packet text ("R…\nR…") is read alone, even when its
// last pair is cut by the newline. Bits shifted past the 32nd are lost, so after 32 pairs only
// the last 32 remain.
std::int32_t decode_uirt(std::string_view text) {
    if (text.empty() || text[0] != 'R' || text.size() - 1 < header_length) return -1;
    return decode_uirt_pairs(text.substr(1 + header_length));
}

std::int32_t decode_uirt_pairs(std::string_view pairs) {
    pairs = pairs.substr(0, pairs.find('\n'));
    std::uint32_t bits = 0;
    for (std::size_t pos = 0; pos < pairs.size();) {
        const auto first = read_uirt_value(pairs, pos);
        if (!first) break;
        const auto second = read_uirt_value(pairs, pos + first->length);
        if (!second) break;
        bits = (bits << 1) | (pair_is_one(first->value, second->value) ? 1u : 0u);
        pos += first->length + second->length;
    }
    return static_cast<std::int32_t>(bits);
}

}  // namespace vexlo
