#pragma once

#include "types.h"

namespace vexlo {

// Where a row of the first tool prints what the one path would not, the row keeps its own
// reader or writer of codes (null: the types' own), and says whether its answer ends a line.
struct legacy_row {
    read_fn read = nullptr;
    write_fn write_code = nullptr;
    bool newline = true;
};
[[nodiscard]] legacy_row legacy_row_of(const type_row& from, const type_row& to);

}  // namespace vexlo
