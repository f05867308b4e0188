#pragma once

#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace vexlo {

// Writes the pieces one after another on standard output, as they are: no piece is a format.
void print_text(std::initializer_list<std::string_view> pieces);

// print_text, then a newline: print_line({"vexlo: the frequency is ", hz, "Hz"}).
void print_line(std::initializer_list<std::string_view> pieces);

// A code as "0x%x\n" prints it: lower-case hexadecimal of its 32 bits, no leading zeros.
void print_code(std::int32_t code);

// A number as text, for a piece of a line: print_line({"frame ", text(decimal(3))}).
struct number_text {
    char digits[20];
    std::size_t size;
};
[[nodiscard]] number_text decimal(std::uint64_t value);
[[nodiscard]] number_text hex_word(std::uint16_t value);  // four upper-case digits, as in Pronto texts
[[nodiscard]] inline std::string_view text(const number_text& n) { return {n.digits, n.size}; }

// Flushes standard output; false when it cannot be written.
[[nodiscard]] bool flush_output();

// Ends the run's output: when standard output could not be written, says so on standard error
// and gives 1, else gives the status.
[[nodiscard]] int finish_output(int status);

}  // namespace vexlo
