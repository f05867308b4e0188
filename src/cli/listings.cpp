#include <string_view>

#include "catalogue/v1_commands.h"
#include "catalogue/v2_commands.h"
#include "compiled_text.h"
#include "listings.h"

namespace vexlo {
namespace {

template <typename Put>
constexpr void put_command(Put& put, std::string_view prefix, std::string_view name, int code) {
    put("           ");
    put(prefix);
    put(name);
    put(" (");
    put_hex_number(put, static_cast<std::uint32_t>(code));
    put(")\n");
}

constexpr auto v1_listing = [](auto put) {
    put("\nThe following commands are recognized for Sapien v1:\n");
    for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
        if (v1_command_names[i][0] != '-')
            put_command(put, "", v1_command_names[i], v1_first_code + static_cast<int>(i));
};

constexpr auto v2_listing = [](auto put) {
    put("\nThe following commands are recognized for Sapien v2:\n");
    for (std::size_t i = 0; i < std::size(v2_command_names); ++i) {
        const std::string_view name = v2_command_names[i];
        put_command(put, name.starts_with('_') ? "DX" : "", name, v2_command_codes[i]);
    }
    put("\nIn the commands starting with DX, replace X with direction: \n");
    put("  0 - Up/Forward\n  1 - Down/Backward\n  2 - Left\n  3 - Right\n"
        "  4 - Up and Left\n  5 - Up and Right\n  6 - Down and Left\n  7 - Down and Right\n");
};

}  // namespace

void list_v1_commands() { print_compiled<decltype(v1_listing)>(); }

void list_v2_commands() { print_compiled<decltype(v2_listing)>(); }

}  // namespace vexlo
