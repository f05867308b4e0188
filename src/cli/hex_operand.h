#pragma once

#include <cstdint>
#include <string_view>

namespace vexlo {

// Whether a hexadecimal operand is written as the tool requires: "0" and a lower-case "x" first.
[[nodiscard]] bool has_hex_prefix(std::string_view operand);

// The command code of a hexadecimal operand: what follows its "0x", read as "%x" reads an
// integer, the low 32 bits taken as a signed code; no digit gives 0.
// read_hex_operand("0x86zz") -> 0x86; read_hex_operand("0xffffffff") -> −1; read_hex_operand("0x") -> 0.
[[nodiscard]] std::int32_t read_hex_operand(std::string_view operand);

}  // namespace vexlo
