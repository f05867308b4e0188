#include <array>

#include "pronto.h"
#include "put_text.h"
#include "text_limits.h"
#include "uirt.h"

namespace vexlo {
// Values become burst words one for one: the UIRT header values too, and nothing is converted
// to other units. Only the first packet is taken; the end is looked for where a value begins.
// A pair count covers two words, so an odd number of values is made whole with the robots'
// lead-out, as the off-time after the last on-time.
outcome uirt_to_pronto(std::string_view uirt, std::span<char> area) {
    if (uirt.empty() || uirt[0] != 'R') return failure(fault{FAULT_UIRT_NOT_R});
    if (uirt.size() > max_uirt_length) return failure(fault{.kind = FAULT_UIRT_TOO_LONG, .figures = {max_uirt_length}});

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
    if (values % 2 != 0) {
        out = put_hex(out, sapien_signal.lead_out, 4);
        *out++ = ' ';
    }
    put_hex(area.data() + 15, (values + 1) / 2, 4);  // word 4, the repeat pair count
    const std::string_view pronto(area.data(), static_cast<std::size_t>(out - area.data()));
    return values == 0 ? made_without_value(pronto) : made(pronto);
}

}  // namespace vexlo
