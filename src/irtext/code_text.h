#pragma once

#include <cstddef>
#include <string_view>

namespace vexlo {

// The text of a command code in one of the first tool's forms, made whole in the value: the
// longest is a Sapien v2 code's Pronto text, 150 characters.
struct code_text {
    char text[152];
    std::size_t size;
};
[[nodiscard]] inline std::string_view text(const code_text& t) { return {t.text, t.size}; }

}  // namespace vexlo
