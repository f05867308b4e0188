#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "escapes.h"
#include "json.h"
#include "text_from.h"

namespace vexlo {
namespace {

using namespace json_text;

// What a byte of a string is written as: itself (0), a backslash and the letter, or, for a
// control character without a letter of its own, \u00 and two hexadecimal digits ('u').
constexpr std::array<char, 256> written_escapes = [] {
    std::array<char, 256> letters{};
    for (unsigned b = 0; b < 0x20; ++b) letters[b] = 'u';
    for (const short_escape& e : short_escapes)
        if (e.letter != '/') letters[static_cast<unsigned char>(e.byte)] = e.letter;
    return letters;
}();

// A string's bytes, escaped, without its quotes.
void put_escaped(channel& out, std::string_view bytes) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const char letter = written_escapes[byte];
        if (letter == 0) continue;
        put(out, {bytes.data() + start, at - start});
        if (letter == 'u') {
            char escape[6] = {'\\', 'u', '0', '0'};
            put_hex_byte(escape + 4, byte);
            put(out, {escape, 6});
        } else {
            const char escape[2] = {'\\', letter};
            put(out, {escape, 2});
        }
        start = at + 1;
    }
    put(out, text_from(bytes, start));
}

// A checked string's text as written between its quotes, written as put_escaped writes the bytes
// it stands for: between its escapes it holds nothing that needs one.
void put_rewritten(channel& out, std::string_view escaped) {
    std::size_t start = 0;
    for (std::size_t at = start; at < escaped.size();) {
        if (escaped[at] != '\\') {
            ++at;
            continue;
        }
        put(out, {escaped.data() + start, at - start});
        const unescaped u = unescape_at(escaped.data() + at);
        put_escaped(out, {u.bytes, u.size});
        start = at += u.taken;
    }
    put(out, text_from(escaped, start));
}

constexpr std::string_view spaces = "                                                                ";

void put_line_at(channel& out, std::uint32_t depth) {
    put_char(out, '\n');
    for (std::size_t left = 2 * std::size_t{depth}; left > 0;) {
        const std::size_t n = std::min(left, spaces.size());
        put(out, {spaces.data(), n});
        left -= n;
    }
}

// What stands before a value: nothing after its key or at the top; in an array, the comma after
// the element before it and the element's own line.
void before_value(json_writer& w) {
    if (w.after_key) {
        w.after_key = false;
        return;
    }
    if (w.depth == 0) return;
    if (w.written) put_char(*w.out, ',');
    put_line_at(*w.out, w.depth);
    w.written = true;
}

void open_bracket(json_writer& w, char bracket) {
    before_value(w);
    put_char(*w.out, bracket);
    ++w.depth;
    w.written = false;
}

// The closing bracket: on a line of its own after members or elements, next to its opening one
// where there are none. The object or array is then what its parent has written.
void close_bracket(json_writer& w, char bracket) {
    --w.depth;
    if (w.written) put_line_at(*w.out, w.depth);
    put_char(*w.out, bracket);
    w.written = true;
}

void before_key(json_writer& w) {
    if (w.written) put_char(*w.out, ',');
    put_line_at(*w.out, w.depth);
    w.written = true;
    w.after_key = true;
}

}  // namespace

void put_json_string(channel& out, std::string_view utf8) {
    put_char(out, '"');
    put_escaped(out, utf8);
    put_char(out, '"');
}

void begin_object(json_writer& w) { open_bracket(w, '{'); }
void end_object(json_writer& w) { close_bracket(w, '}'); }
void begin_array(json_writer& w) { open_bracket(w, '['); }
void end_array(json_writer& w) { close_bracket(w, ']'); }

void key(json_writer& w, std::string_view utf8) {
    before_key(w);
    put_json_string(*w.out, utf8);
    put(*w.out, ": ");
}

void key_escaped(json_writer& w, std::string_view escaped) {
    before_key(w);
    put_char(*w.out, '"');
    put_rewritten(*w.out, escaped);
    put(*w.out, "\": ");
}

void put_string(json_writer& w, std::string_view utf8) {
    before_value(w);
    put_json_string(*w.out, utf8);
}

void put_number(json_writer& w, std::int64_t number) {
    before_value(w);
    if (number < 0) put_char(*w.out, '-');
    // The magnitude as unsigned, where -2^63 has one.
    put_decimal(*w.out, number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number));
}

void put_raw(json_writer& w, std::string_view text) {
    before_value(w);
    put(*w.out, text);
}

void put_value(json_writer& w, const json_value& value) {
    switch (value.kind) {
    case JSON_OBJECT:
        begin_object(w);
        for_each_member(value, [&](std::string_view escaped, const json_value& member) {
            key_escaped(w, escaped);
            put_value(w, member);
        });
        end_object(w);
        break;
    case JSON_ARRAY:
        begin_array(w);
        for_each_element(value, [&](const json_value& element) { put_value(w, element); });
        end_array(w);
        break;
    case JSON_STRING:
        before_value(w);
        put_char(*w.out, '"');
        put_rewritten(*w.out, {value.text.data() + 1, value.text.size() - 2});
        put_char(*w.out, '"');
        break;
    default:
        put_raw(w, value.text);
    }
}

}  // namespace vexlo
