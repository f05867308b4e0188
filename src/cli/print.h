#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vexlo {

// Writes the pieces one after another on standard output, as they are: no piece is a format.
void print_text(std::initializer_list<std::string_view> pieces);

// print_text, then a newline: print_line({"vexlo: the frequency is ", hz, "Hz"}).
void print_line(std::initializer_list<std::string_view> pieces);

// A code as "0x%x\n" prints it: lower-case hexadecimal of its 32 bits, no leading zeros.
void print_code(std::int32_t code);

}  // namespace vexlo
