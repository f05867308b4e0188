#include <array>

#include "put_text.h"
#include "uirt.h"

namespace vexlo {

const char* encode_uirt(std::int32_t code, model robot) {
    static std::array<char, uirt_text_capacity + 1> area;
    if (code <= 0) return "unrecognized";

    const int bits = robot == MODEL_V1 ? 8 : 12;
    char* out = put_text(area.data(), "R08008104");
    for (int bit = bits - 1; bit >= 0; --bit)
        out = put_text(out, (code >> bit) & 1 ? "808221" : "2121");
    *out = '\0';
    return area.data();
}

}  // namespace vexlo
