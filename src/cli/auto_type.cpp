#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "convert.h"
#include "devices/tasmota.h"
#include "input.h"
#include "irtext/hex_scan.h"
#include "irtext/pronto.h"
#include "text_from.h"
#include "types.h"
#include "white_space.h"

namespace vexlo {
namespace {

// Where a text's first line ends, at its LF or CR: two searches at the C library's speed, where
// find_first_of would search the set of two for every character.
std::size_t line_end(std::string_view text) { return std::min(text.find('\n'), text.find('\r')); }

bool all_of(std::string_view text, bool (*is)(char)) {
    for (char c : text)
        if (!is(c)) return false;
    return true;
}

// "R" and hexadecimal values, packets on lines of their own.
}  // namespace

bool has_uirt_form(std::string_view text) {
    return text.size() > 1 && text[0] == 'R' && hex_digit_or_negative(text[1]) >= 0 &&
           all_of(text, [](char c) { return c == 'R' || is_white_space(c) || hex_digit_or_negative(c) >= 0; });
}

// Four-digit words, the first of them 0000, as many as a header.
bool has_pronto_form(std::string_view text) {
    const std::string_view words = pronto_text(text);
    return words.size() >= 20 && words.size() % 5 == 0 && words.starts_with("0000 ") &&
           all_of(words, [](char c) { return c == ' ' || hex_digit_or_negative(c) >= 0; });
}

namespace {

bool is_base64_digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=' || is_white_space(c);
}

// The hexadecimal of a packet: bytes of two digits, in groups of whole bytes, the first an IR
// or RF type byte, and as many after the four of the head as its length field says at least.
// Durations that begin with 26 ("2650 844 844") have groups of odd length or a length field
// far beyond what follows.
bool is_broadlink_hex(std::string_view first) {
    std::size_t digits = 0, group = 0;
    std::uint32_t head[4] = {};
    for (char c : first) {
        if (is_white_space(c)) {
            if (group % 2 != 0) return false;
            group = 0;
            continue;
        }
        const int digit = hex_digit_or_negative(c);
        if (digit < 0) return false;
        if (digits < 8) head[digits / 2] = head[digits / 2] * 16 + static_cast<std::uint32_t>(digit);
        ++digits;
        ++group;
    }
    const bool type_byte = head[0] == 0x26 || head[0] == 0xb2 || head[0] == 0xd7;
    return group % 2 == 0 && digits >= 8 && type_byte && digits / 2 >= 4 + (head[2] | head[3] << 8);
}

// The base64 of a packet that begins with an IR or RF type byte (0x26, 0xB2, 0xD7 give "Jg",
// "sg", "1w"), with or without "b64:" before it, or its hexadecimal.
}  // namespace

bool has_broadlink_form(std::string_view text) {
    if (text.starts_with("b64:")) return true;
    const std::string_view first = text.substr(0, line_end(text));
    if ((first.starts_with("Jg") || first.starts_with("sg") || first.starts_with("1w")) && all_of(first.substr(0, 8), is_base64_digit))
        return true;  // the decoder reads the rest
    return is_broadlink_hex(first);
}

namespace {

bool is_flipper(std::string_view text) { return text.starts_with("Filetype:") || text.starts_with("name:"); }

}  // namespace

bool has_sendir_form(std::string_view text) {
    constexpr std::string_view command = "sendir,";
    return text.size() >= command.size() &&
           std::equal(command.begin(), command.end(), text.begin(), [](char a, char b) { return a == (b | 0x20); });
}

namespace {

// The text after its blank lines and "#" comment lines, as a Flipper file or a capture may begin.
std::string_view without_comments(std::string_view text) {
    for (;;) {
        text = trimmed_front(text);
        if (!text.starts_with('#')) return text;
        const std::size_t end = line_end(text);
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end);
    }
}

// Whether the start read of standard input is enough to tell its form: its first line that is
// no comment has ended, or the buffer is full.
bool is_told(std::string_view start) {
    const std::string_view text = without_comments(start);
    return !text.empty() && line_end(text) != std::string_view::npos;
}

// A line of base64 digits alone, padded to whole groups, whose first digit makes the byte of a
// literal block (0 to 31 give "A" to "H"): as Zigbee2MQTT hands a learned code on.
}  // namespace

bool has_tuya_form(std::string_view text) {
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    return first.size() >= 8 && first.size() % 4 == 0 && first[0] >= 'A' && first[0] <= 'H' &&
           all_of(first, [](char c) { return c != ' ' && c != '\t' && is_base64_digit(c); });
}

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "IRsend" in any case, a received line's "RawData", or the compact form without the command:
// a carrier, a comma, then signs, digits and at least one letter.
}  // namespace

bool has_tasmota_form(std::string_view text) {
    if (begins_with_irsend(text)) return true;
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    if (first.find("\"RawData\"") != std::string_view::npos) return true;
    const std::size_t comma = first.find(',');
    if (comma == 0 || comma == std::string_view::npos || !all_of(first.substr(0, comma), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const std::string_view data = text_from(first, comma + 1);
    return !all_of(data, [](char c) { return !is_letter(c); }) &&
           all_of(data, [](char c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ','; });
}

bool has_digit(std::string_view text) { return text.find_first_of("0123456789") != std::string_view::npos; }

// A Flipper file may begin with comment lines.
bool has_flipper_form(std::string_view text) { return is_flipper(without_comments(text)); }

namespace {

// The type of a text by its form: the first row whose form it has, in the table's order, else
// the type of what has none of the forms, when it holds a digit or is standard input.
const type_row* told_type(std::string_view text, bool stream) {
    text = trimmed_front(text);
    const type_row* otherwise = nullptr;
    for (const type_row& row : types) {
        if (row.told == TOLD_BY_FORM && row.tells(text)) return &row;
        if (row.told == TOLD_OTHERWISE) otherwise = &row;
    }
    return otherwise != nullptr && (stream || otherwise->tells(text)) ? otherwise : nullptr;
}

}  // namespace

const type_row* type_of_form(std::string_view text) { return told_type(text, false); }

// The form is told by operand 3, or by the start of standard input (its first line that is no
// comment, or its first 64 KiB, or all of it when shorter), which the reader of that form then
// reads again.
void read_auto(conversion& c) {
    static std::array<char, 64 * 1024> start;
    std::string_view text = c.operand;
    if (is_stream(c)) {
        std::size_t size = 0;
        for (ssize_t n = 1; n != 0 && size < start.size() && !is_told({start.data(), size});) {
            n = read_input(start.data() + size, start.size() - size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return refuse_with(c, fault{.kind = FAULT_READ_ERROR, .word = std::strerror(errno)});
            size += static_cast<std::size_t>(n);
        }
        text = std::string_view(start.data(), size);
        read_again(text);
    }
    const type_row* type = told_type(text, is_stream(c));
    if (!type) return refuse_with(c, fault{FAULT_NO_FORM});
    // Told, a text converts even to its own type: written again as that type writes it.
    if (!convert_from(*type, c.to, c.operands, false)) c.failed = true;
}

}  // namespace vexlo
