#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "code_type.h"

namespace vexlo {

// What a conversion row is handed: operand 3 as typed, its value when the source is a
// hexadecimal type, its carrier frequency when the source is a Pronto text, and operand 3 with
// every operand after it, which raw durations read as one text ("-" alone: standard input).
struct conversion {
    std::string_view operand;
    std::int32_t code;
    std::optional<double> frequency;
    std::span<const char* const> operands;
    mutable bool unreadable = false;  // set by a row that could not read its input
};

// A row prints its result; the run then ends with status 0, or 1 when it marked its input
// unreadable.
using row = void (*)(const conversion&);

// The row for a pair of types, or nullptr for the pairs that join types of different models.
[[nodiscard]] row route(code_type from, code_type to);

}  // namespace vexlo
