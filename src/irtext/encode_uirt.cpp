#include <array>

#include "put_text.h"
#include "uirt.h"

namespace vexlo {

// The UIRT text starts with the values 0x08 and 0x00, and its lead-in is one period shorter
// than the signal's (0x104 where the Pronto text has 0x105); the bits are the signal's own.
const char* encode_uirt(std::int32_t code, model robot) {
    static std::array<char, uirt_text_capacity + 1> area;
    if (code <= 0) return "unrecognized";

    char* out = put_text(area.data(), "R0800");
    out = put_uirt_value(out, sapien_signal.lead_in - 1u);
    for (int bit = code_bits(robot) - 1; bit >= 0; --bit) {
        out = put_uirt_value(out, (code >> bit) & 1 ? sapien_signal.one_space : sapien_signal.zero_space);
        out = put_uirt_value(out, sapien_signal.bit_pulse);
    }
    *out = '\0';
    return area.data();
}

}  // namespace vexlo
