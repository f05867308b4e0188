#pragma once

// The rules of a JSON string's text that the checker, the reader and the writer share.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexlo::json_text {

// What a byte is inside a string: one that stands for itself, the closing quote, the backslash
// that begins an escape, a control character (U+0000 to U+001F, which JSON writes only escaped)
// or a byte of a UTF-8 character beyond ASCII.
enum byte_role : std::uint8_t { BYTE_PLAIN, BYTE_QUOTE, BYTE_BACKSLASH, BYTE_CONTROL, BYTE_HIGH };
constexpr std::array<byte_role, 256> byte_roles = [] {
    std::array<byte_role, 256> roles{};
    for (unsigned b = 0; b < 256; ++b)
        roles[b] = b < 0x20 ? BYTE_CONTROL : b == '"' ? BYTE_QUOTE : b == '\\' ? BYTE_BACKSLASH : b >= 0x80 ? BYTE_HIGH : BYTE_PLAIN;
    return roles;
}();
constexpr byte_role role_of(char c) { return byte_roles[static_cast<unsigned char>(c)]; }

// JSON's escapes besides \uXXXX: the letter after the backslash and the byte it stands for.
// The writer uses all of them but \/, for a solidus stands for itself.
struct short_escape {
    char letter;
    char byte;
};
constexpr short_escape short_escapes[] = {
    {'"', '"'}, {'\\', '\\'}, {'/', '/'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
};

// The byte a short escape's letter stands for, or 0 for a letter that begins none.
constexpr char escaped_byte(char letter) {
    for (const short_escape& e : short_escapes)
        if (e.letter == letter) return e.byte;
    return 0;
}

// A hexadecimal digit's value, or -1.
constexpr int hex_value(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The four digits of a \u escape that begin at text, or -1 where they are not four hexadecimal
// digits. text holds at least four bytes.
constexpr std::int32_t read_hex4(const char* text) {
    std::int32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hex_value(text[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// UTF-16's surrogates: a high one (D800 to DBFF) and a low one (DC00 to DFFF) stand together for
// one character beyond U+FFFF.
constexpr bool is_high_surrogate(std::int32_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }
constexpr bool is_low_surrogate(std::int32_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; }
constexpr std::uint32_t joined_surrogates(std::int32_t high, std::int32_t low) {
    return 0x10000 + ((static_cast<std::uint32_t>(high) - 0xd800) << 10) + (static_cast<std::uint32_t>(low) - 0xdc00);
}

// A character's UTF-8 bytes, up to 4, written at out; gives their count.
constexpr std::size_t put_utf8(char* out, std::uint32_t code) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xc0 | code >> 6);
        out[1] = static_cast<char>(0x80 | (code & 0x3f));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xe0 | code >> 12);
        out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3f));
        out[2] = static_cast<char>(0x80 | (code & 0x3f));
        return 3;
    }
    out[0] = static_cast<char>(0xf0 | code >> 18);
    out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3f));
    out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3f));
    out[3] = static_cast<char>(0x80 | (code & 0x3f));
    return 4;
}

// The bytes of one escape of a checked string, which begins with its backslash at text: the
// bytes it stands for, and how much of the text it takes (2 for a short escape, 6 for \uXXXX,
// 12 for a surrogate pair).
struct unescaped {
    char bytes[4];
    std::uint8_t size;
    std::uint8_t taken;
};
constexpr unescaped unescape_at(const char* text) {
    unescaped u{};
    if (text[1] != 'u') {
        u.bytes[0] = escaped_byte(text[1]);
        u.size = 1;
        u.taken = 2;
        return u;
    }
    const std::int32_t unit = read_hex4(text + 2);
    if (is_high_surrogate(unit)) {
        u.size = static_cast<std::uint8_t>(put_utf8(u.bytes, joined_surrogates(unit, read_hex4(text + 8))));
        u.taken = 12;
    } else {
        u.size = static_cast<std::uint8_t>(put_utf8(u.bytes, static_cast<std::uint32_t>(unit)));
        u.taken = 6;
    }
    return u;
}

// The end of a checked string's text that begins after its opening quote at text: its closing quote.
constexpr const char* closing_quote(const char* text) {
    while (*text != '"') text += *text == '\\' ? 2 : 1;
    return text;
}

// The bytes of a checked string's text, as written between its quotes, unescaped one after
// another: next() gives each, then -1 at the end.
struct unescaped_bytes {
    std::string_view text;
    std::size_t at = 0;
    unescaped held{};
    std::uint8_t given = 0;

    constexpr int next() {
        if (given < held.size) return static_cast<unsigned char>(held.bytes[given++]);
        if (at == text.size()) return -1;
        if (text[at] != '\\') return static_cast<unsigned char>(text[at++]);
        held = unescape_at(text.data() + at);
        at += held.taken;
        given = 1;
        return static_cast<unsigned char>(held.bytes[0]);
    }
};

// Whether two checked strings' texts, as written, stand for the same bytes.
constexpr bool same_text(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (a.find('\\') == std::string_view::npos && b.find('\\') == std::string_view::npos) return false;
    unescaped_bytes x{a}, y{b};
    for (;;) {
        const int c = x.next();
        if (c != y.next()) return false;
        if (c < 0) return true;
    }
}

// JSON's white space: space, tab, line feed and carriage return.
constexpr bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace vexlo::json_text
