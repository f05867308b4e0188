#pragma once

namespace vexlo {

struct run_context;

// Prints every assigned Sapien v1 command with its code, in code order ("-commands").
void list_v1_commands(run_context& run);

// Prints every Sapien v2 command with its code in table order, direction families as "DX_name",
// and the legend of the direction digits ("-commandsv2").
void list_v2_commands(run_context& run);

}  // namespace vexlo
