#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "code_type.h"

namespace vexlo {

// What a conversion row is handed: operand 3 as typed, its value when the source is a
// hexadecimal type, and its carrier frequency when the source is a Pronto text.
struct conversion {
    std::string_view operand;
    std::int32_t code;
    std::optional<double> frequency;
};

// A row prints its result; the run then ends with status 0.
using row = void (*)(const conversion&);

// The row for a pair of types, or nullptr for the pairs that join types of different models.
[[nodiscard]] row route(code_type from, code_type to);

}  // namespace vexlo
