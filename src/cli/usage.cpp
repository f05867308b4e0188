#include <algorithm>

#include "compiled_text.h"
#include "types.h"
#include "usage.h"

namespace vexlo {
namespace {

// The options begin in column 10 and their descriptions in column 20, or a space after a longer
// option; a line per type of the table, in its order.
constexpr auto usage_text = [](auto put) {
    put("\nusage: vexlo from_type to_type command_or_code\n\n"
        "        from_type and to_type can be one of the following:\n");
    for (const type_row& row : types) {
        put("         ");
        const std::string_view option = row.option;
        put(option);
        put(std::string_view("          ").substr(std::min<std::size_t>(option.size(), 9)));
        put(row.usage);
        put("\n");
    }
    put("        to view the list of commands for Sapien v1, run vexlo -commands\n"
        "        to view the list of commands for Sapien v2, run vexlo -commandsv2\n"
        "        to write LIRC remote definitions for both robots, run vexlo -lircd\n"
        "        to write a whole remote for a device, run vexlo -export flipper|esphome|arduino|homeassistant|lircd|zigbee2mqtt|tasmota [v1|v2]\n");
};

}  // namespace

void print_usage() { print_compiled<decltype(usage_text)>(); }

}  // namespace vexlo
