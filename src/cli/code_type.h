#pragma once

#include <optional>
#include <string_view>

namespace vexlo {

// The representations, numbered in the order the type options are matched.
enum code_type { TYPE_V1HEX = 1, TYPE_V2HEX, TYPE_V1CMD, TYPE_V2CMD, TYPE_UIRT, TYPE_PRONTO, TYPE_RAW };
inline constexpr int code_type_count = 7;

// The type an option names, matched as a whole and case-sensitively: "-v1hex" -> TYPE_V1HEX;
// "-V1HEX" and "-commands" -> nothing.
[[nodiscard]] std::optional<code_type> parse_code_type(std::string_view option);

}  // namespace vexlo
