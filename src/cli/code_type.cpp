/*
 * Finds an option's spelling in a table and turns its position there into the enumerator.
 */
#include <array>

#include "code_type.h"

namespace vexlo {
namespace {

// Must keep the enum's order: "-uirt" at index 4 gives 1 + 4, TYPE_UIRT.
constexpr std::array<std::string_view, code_type_count> type_options = {
    "-v1hex", "-v2hex", "-v1cmd", "-v2cmd", "-uirt", "-pronto", "-raw",
};

}  // namespace

std::optional<code_type> parse_code_type(std::string_view option) {
    for (std::size_t i = 0; i < type_options.size(); ++i)
        if (type_options[i] == option) return static_cast<code_type>(TYPE_V1HEX + i);
    return std::nullopt;
}

}  // namespace vexlo
