#include <string_view>

#include "catalogue/v1_commands.h"
#include "catalogue/v2_commands.h"
#include "listings.h"
#include "remotes/remote_text.h"
#include "run/context.h"

namespace vexlo {
namespace {

void put_command(const remote_text& put, std::string_view prefix, std::string_view name, int code) {
    put("           ");
    put(prefix);
    put(name);
    put(" (");
    put_hex_number(put, static_cast<std::uint32_t>(code));
    put(")\n");
}

void put_v1_listing(const remote_text& put) {
    put("\nThe following commands are recognized for Sapien v1:\n");
    for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
        if (v1_command_names[i][0] != '-')
            put_command(put, "", v1_command_names[i], v1_first_code + static_cast<int>(i));
}

void put_v2_listing(const remote_text& put) {
    put("\nThe following commands are recognized for Sapien v2:\n");
    for (std::size_t i = 0; i < std::size(v2_command_names); ++i) {
        const std::string_view name = v2_command_names[i];
        put_command(put, name.starts_with('_') ? "DX" : "", name, v2_command_codes[i]);
    }
    put("\nIn the commands starting with DX, replace X with direction: \n");
    put("  0 - Up/Forward\n  1 - Down/Backward\n  2 - Left\n  3 - Right\n"
        "  4 - Up and Left\n  5 - Up and Right\n  6 - Down and Left\n  7 - Down and Right\n");
}

}  // namespace

void list_v1_commands(run_context& run) { put_v1_listing({run.out}); }

void list_v2_commands(run_context& run) { put_v2_listing({run.out}); }

}  // namespace vexlo
