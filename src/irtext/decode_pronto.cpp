#include <array>

#include "limits.h"
#include "pronto.h"
#include "put_text.h"
#include "uirt.h"

namespace vexlo {
namespace {

constexpr std::string_view uirt_header_start = "0800";

}  // namespace

// decode_uirt passes over eight characters after the "R", the header "08008104" of the texts
// encode_uirt writes. A Pronto text from uirt_to_pronto keeps those values as burst words; one
// from encode_pronto starts at its lead-in, so the eight characters would swallow the first
// bit's value. Putting "0800" back after the "R" lines both kinds up with their bit pairs.
std::int32_t decode_pronto(std::string_view pronto) {
    static std::array<char, longest_uirt_from_pronto + uirt_header_start.size()> area;
    const std::string_view uirt = pronto_to_uirt(pronto);
    if (!uirt.starts_with('R') || uirt.substr(1, uirt_header_start.size()) == uirt_header_start)
        return decode_uirt(uirt);

    char* out = put_text(area.data(), "R");
    out = put_text(out, uirt_header_start);
    out = put_text(out, uirt.substr(1));
    return decode_uirt(std::string_view(area.data(), static_cast<std::size_t>(out - area.data())));
}

}  // namespace vexlo
