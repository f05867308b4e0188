#pragma once

#include <string_view>

namespace vexlo {

// What a reader, writer or converter made, or the line that says why it made nothing. The
// caller prints the text either way and learns from failed alone whether it was an answer.
struct outcome {
    std::string_view text;
    bool failed = false;
};

[[nodiscard]] constexpr outcome made(std::string_view text) { return {text, false}; }
[[nodiscard]] constexpr outcome failure(std::string_view why) { return {why, true}; }

}  // namespace vexlo
