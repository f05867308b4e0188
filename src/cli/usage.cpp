#include <algorithm>

#include "export.h"
#include "remotes/remote_text.h"
#include "run/context.h"
#include "types.h"
#include "usage.h"

namespace vexlo {
namespace {

// The longest option of the types beyond the first tool's six.
constexpr std::size_t longest_later_option = [] {
    std::size_t longest = 0;
    for (const type_row& row : types)
        if (!is_legacy(row)) longest = std::max(longest, std::string_view(row.option).size());
    return longest;
}();

// The options begin in column 10. The first tool's six keep their descriptions in column 20;
// the later types' stand two spaces after the longest of them. A line per type of the table,
// in its order.
void put_usage(const remote_text& put) {
    put("\nusage: vexlo from_type to_type command_or_code\n\n"
        "        from_type and to_type can be one of the following:\n");
    for (const type_row& row : types) {
        put("         ");
        const std::string_view option = row.option;
        put(option);
        const std::size_t column = is_legacy(row) ? 10 : longest_later_option + 2;
        for (std::size_t i = option.size(); i < column; ++i) put(" ");
        put(row.usage);
        put("\n");
    }
    put("        to view the list of commands for Sapien v1, run vexlo -commands\n"
        "        to view the list of commands for Sapien v2, run vexlo -commandsv2\n"
        "        to write LIRC remote definitions for both robots, run vexlo -lircd\n"
        "        to write a whole remote for a device, run vexlo -export ");
    for (const export_row& row : exports) {
        if (&row != exports) put("|");
        put(row.name);
    }
    put(" [v1|v2] [ENTITY|DEVICE|TOPIC]\n"
        "        a text or capture given as - is read from standard input, a line or a frame at a time\n");
}

}  // namespace

void print_usage(run_context& run) { put_usage({run.out}); }

}  // namespace vexlo
