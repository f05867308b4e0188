// The "%x" reader against the C library's own scan, wherever the two are meant to agree: the
// C library saturates runs of more than 16 significant digits, and the tool keeps the low
// 32 bits however long the run is.
#include <cstdio>
#include <string>

#include "check.h"
#include "cli/hex_operand.h"
#include "irtext/hex_scan.h"

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether the C library's scan is a fair oracle for this text.
bool comparable(const std::string& s) {
    std::size_t pos = 0;
    while (pos < s.size() && is_space(s[pos])) ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) {
        pos += 2;
        if (pos >= s.size() || !is_digit(s[pos])) return false;  // "0x" alone: libraries differ
    }
    while (pos < s.size() && s[pos] == '0') ++pos;
    std::size_t significant = 0;
    while (pos < s.size() && is_digit(s[pos])) ++pos, ++significant;
    return significant <= 16;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = input_text(data, size);
    const auto value = vexlo::scan_hex(text);
    if (text.size() >= 2)
        FUZZ_CHECK(vexlo::read_hex_operand(text) == static_cast<std::int32_t>(vexlo::scan_hex(text.substr(2)).value_or(0)));

    const std::string c_string(text.substr(0, text.find('\0')));
    if (c_string.size() != text.size() || !comparable(c_string)) return 0;
    unsigned scanned = 0;
    const int converted = std::sscanf(c_string.c_str(), "%x", &scanned);
    if (converted == 1)
        FUZZ_CHECK(value == scanned);
    else
        FUZZ_CHECK(!value);
    return 0;
}
