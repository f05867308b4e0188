#include <algorithm>

#include "hex_operand.h"
#include "irtext/hex_scan.h"

namespace vexlo {

bool has_hex_prefix(std::string_view operand) { return operand.starts_with("0x"); }

std::int32_t read_hex_operand(std::string_view operand) {
    operand.remove_prefix(std::min<std::size_t>(2, operand.size()));
    return static_cast<std::int32_t>(scan_hex(operand).value_or(0));
}

}  // namespace vexlo
