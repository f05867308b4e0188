#include "put_text.h"
#include "uirt.h"

namespace vexlo {

// The UIRT text starts with the values 0x08 and 0x00, and its lead-in is one period shorter
// than the signal's (0x104 where the Pronto text has 0x105); the bits are the signal's own, and
// the text has no lead-out.
std::optional<code_text> encode_uirt(std::int32_t code, model robot) {
    static_assert(uirt_text_capacity <= sizeof code_text::text);
    if (code <= 0) return std::nullopt;
    code_text t;
    char* out = put_text(t.text, "R0800");
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_IN) out = put_uirt_value(out, word - 1u);
        if (part == PART_SPACE || part == PART_PULSE) out = put_uirt_value(out, word);
    });
    t.size = static_cast<std::size_t>(out - t.text);
    return t;
}

}  // namespace vexlo
