#include <array>

#include "pronto.h"
#include "put_text.h"
#include "text_limits.h"
#include "uirt.h"

namespace vexlo {
namespace {

constexpr const char* not_r_type = "only R-type UIRT packets are recognized";
constexpr const char* too_long = "UIRT texts longer than 131071 characters are not converted";
static_assert(max_uirt_length == 131071);

}  // namespace

// Values become burst words one for one: the UIRT header values too, and nothing is converted
// to other units. Only the first packet is taken; the end is looked for where a value begins.
const char* uirt_to_pronto(std::string_view uirt) {
    static std::array<char, longest_pronto_from_uirt + 1> area;
    if (uirt.empty() || uirt[0] != 'R') return not_r_type;
    if (uirt.size() > max_uirt_length) return too_long;

    char* out = put_text(area.data(), "0000 006A 0000 0000 ");
    std::uint32_t values = 0;
    for (std::size_t pos = 1; pos < uirt.size() && uirt[pos] != '\n';) {
        const auto value = read_uirt_value(uirt, pos);
        if (!value) break;
        out = put_hex(out, static_cast<std::uint32_t>(value->value), 4);
        *out++ = ' ';
        pos += value->length;
        ++values;
    }
    *out = '\0';
    put_hex(area.data() + 15, (values + 1) / 2, 4);  // word 4, the repeat pair count
    return area.data();
}

}  // namespace vexlo
