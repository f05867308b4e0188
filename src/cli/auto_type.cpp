#include <unistd.h>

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

namespace vexlo {
namespace {

std::string_view without_leading_space(std::string_view text) {
    while (!text.empty() && is_scan_space(text.front())) text.remove_prefix(1);
    return text;
}

bool all_of(std::string_view text, bool (*is)(char)) {
    for (char c : text)
        if (!is(c)) return false;
    return true;
}

// "R" and hexadecimal values, packets on lines of their own.
bool is_uirt(std::string_view text) {
    return text.size() > 1 && text[0] == 'R' && hex_digit_or_negative(text[1]) >= 0 &&
           all_of(text, [](char c) { return c == 'R' || is_scan_space(c) || hex_digit_or_negative(c) >= 0; });
}

// Four-digit words, the first of them 0000, as many as a header.
bool is_pronto(std::string_view text) {
    const std::string_view words = pronto_text(text);
    return words.size() >= 20 && words.size() % 5 == 0 && words.starts_with("0000 ") &&
           all_of(words, [](char c) { return c == ' ' || hex_digit_or_negative(c) >= 0; });
}

bool is_base64_digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=' || is_scan_space(c);
}

// The base64 of a packet that begins with an IR or RF type byte (0x26, 0xB2, 0xD7 give "Jg",
// "sg", "1w"), with or without "b64:" before it, or its hexadecimal.
bool is_broadlink(std::string_view text) {
    if (text.starts_with("b64:")) return true;
    const std::string_view first = text.substr(0, text.find('\n'));
    if ((first.starts_with("Jg") || first.starts_with("sg") || first.starts_with("1w")) && all_of(first.substr(0, 8), is_base64_digit))
        return true;  // the decoder reads the rest
    const bool hex_start = first.starts_with("26") || first.starts_with("b2") || first.starts_with("B2") ||
                           first.starts_with("d7") || first.starts_with("D7");
    return hex_start && first.size() >= 8 && all_of(first, [](char c) { return is_scan_space(c) || hex_digit_or_negative(c) >= 0; });
}

bool is_flipper(std::string_view text) { return text.starts_with("Filetype:") || text.starts_with("name:"); }

bool is_sendir(std::string_view text) { return text.starts_with("sendir,"); }

// A line of base64 digits alone, padded to whole groups, whose first digit makes the byte of a
// literal block (0 to 31 give "A" to "H"): as Zigbee2MQTT hands a learned code on.
bool is_tuya(std::string_view text) {
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    return first.size() >= 8 && first.size() % 4 == 0 && first[0] >= 'A' && first[0] <= 'H' &&
           all_of(first, [](char c) { return c != ' ' && c != '\t' && is_base64_digit(c); });
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "IRsend" in any case, a received line's "RawData", or the compact form without the command:
// a carrier, a comma, then signs, digits and at least one letter.
bool is_tasmota(std::string_view text) {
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

// The forms in the order they are told apart; the first that fits is the text's.
const type_row* told_type(std::string_view text, bool stream) {
    text = without_leading_space(text);
    if (is_uirt(text)) return &types[TYPE_UIRT];
    if (is_pronto(text)) return &types[TYPE_PRONTO];
    if (is_broadlink(text)) return &types[TYPE_BROADLINK];
    if (is_flipper(text)) return &types[TYPE_FLIPPER];
    if (is_sendir(text)) return &types[TYPE_SENDIR];
    if (is_tasmota(text)) return &types[TYPE_TASMOTA];
    if (is_tuya(text)) return &types[TYPE_TUYA];
    if (stream || has_digit(text)) return &types[TYPE_RAW];
    return nullptr;
}

}  // namespace

const type_row* type_of_form(std::string_view text) { return told_type(text, false); }

// The form is told by operand 3, or by the first piece of standard input, which the reader of
// that form then reads again.
void read_auto(conversion& c) {
    static std::array<char, 64 * 1024> start;
    std::string_view text = c.operand;
    if (is_stream(c)) {
        ssize_t n;
        while ((n = read_input(start.data(), start.size())) < 0 && errno == EINTR) {}
        if (n < 0) return refuse(c, {"vexlo: read error: ", std::strerror(errno)});
        text = std::string_view(start.data(), static_cast<std::size_t>(n));
        read_again(text);
    }
    const type_row* type = told_type(text, is_stream(c));
    if (!type) return refuse(c, {"vexlo: the text is none of the forms read: UIRT, Pronto, Broadlink, Flipper, sendir, Tasmota, Tuya, durations"});
    // Told, a text converts even to its own type: written again as that type writes it.
    if (!convert_from(*type, c.to, c.operands, false)) c.failed = true;
}

}  // namespace vexlo
