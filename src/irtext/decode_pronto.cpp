#include "pronto.h"
#include "uirt.h"

namespace vexlo {
namespace {

constexpr std::string_view uirt_header_start = "0800";

// Whether a packet that begins with "R" goes on with the header values 0x08, 0x00.
bool has_uirt_header(std::string_view packet) {
    packet.remove_prefix(1);
    return packet.starts_with(uirt_header_start);
}

}  // namespace

// decode_uirt passes over eight characters after the "R", the header "08008104" of the texts
// encode_uirt writes. A Pronto text from uirt_to_pronto keeps those values as burst words; one
// from encode_pronto starts at its lead-in, so the eight characters would swallow the first
// bit's value. Its UIRT form is read as if "0800" stood after the "R": the header is then
// "0800" and the first four characters, and the bit pairs line up with the burst words.
std::int32_t decode_pronto(std::string_view pronto, std::span<char> area) {
    const outcome converted = pronto_to_uirt(pronto, area);
    if (converted.failed && converted.why.kind != FAULT_NO_VALUE) return -1;
    const std::string_view uirt = converted.text;
    if (!uirt.starts_with('R') || has_uirt_header(uirt)) return decode_uirt(uirt);
    constexpr std::size_t header_rest = 8 - uirt_header_start.size();
    if (uirt.size() - 1 < header_rest) return -1;
    return decode_uirt_pairs(uirt.substr(1 + header_rest));
}

}  // namespace vexlo
