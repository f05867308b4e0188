#pragma once

#include <algorithm>
#include <array>

#include "text_limits.h"

namespace vexlo {

// The areas of a run in which the first tool's converters make their texts.
struct legacy_areas {
    std::array<char, max_pronto_length> pronto_text;
    std::array<char, std::max(longest_pronto_from_uirt, longest_uirt_from_pronto)> converted;
};

}  // namespace vexlo
