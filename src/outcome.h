#pragma once

#include <string_view>

#include "faults/fault.h"

namespace vexlo {

// What a converter of the first tool's texts made in an area of its caller's, or what went
// wrong: the text of an answer, or a fault, which faults/lines.h turns into the line that says it.
struct outcome {
    std::string_view text;
    bool failed = false;
    fault why = {};
};

[[nodiscard]] constexpr outcome made(std::string_view text) { return {text, false, {}}; }
[[nodiscard]] constexpr outcome failure(const fault& why) { return {{}, true, why}; }

// A text made without a value to convert (a UIRT text of no value, a Pronto text of no burst
// word): a failure, whose text the first tool's rows print as their answer.
[[nodiscard]] constexpr outcome made_without_value(std::string_view text) {
    return {text, true, fault{.kind = FAULT_NO_VALUE, .word = text}};
}

}  // namespace vexlo
