#include <array>

#include "pronto.h"
#include "put_text.h"
#include "text_limits.h"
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
// bit's value. Putting "0800" back after the "R" lines both kinds up with their bit pairs.
std::int32_t decode_pronto(std::string_view pronto) {
    static std::array<char, longest_uirt_from_pronto + uirt_header_start.size()> area;
    const outcome converted = pronto_to_uirt(pronto);
    if (converted.failed) return -1;
    std::string_view uirt = converted.text;
    if (!uirt.starts_with('R') || has_uirt_header(uirt)) return decode_uirt(uirt);

    uirt.remove_prefix(1);
    char* out = put_text(area.data(), "R");
    out = put_text(out, uirt_header_start);
    out = put_text(out, uirt);
    return decode_uirt(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

}  // namespace vexlo
