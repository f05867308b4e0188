#pragma once

// JSON as the code-library files hold it (RFC 8259): one checker, a reader of checked files
// that keeps no tree, and a writer that lays out what it is handed as Home Assistant's .storage
// files are laid out. Nothing here allocates: a file is read where it lies, a string is
// unescaped into the caller's area and the writer writes into a channel as it goes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "faults/fault.h"
#include "output.h"

namespace vexlo {

// The limits of a file: its size in bytes, and how deep objects and arrays nest in it (the
// top value's object or array is 1 deep).
inline constexpr std::size_t json_largest_file = 16 * 1024 * 1024;  // 16 MiB
inline constexpr std::uint32_t json_deepest = 64;

// A number is read within these powers of ten: less than 10^json_number_beyond in size, and
// either 0 or at least 10^-json_number_nearest, so that every number a file holds is a double's
// without rounding it to 0 or to infinity.
inline constexpr std::uint32_t json_number_beyond = 308;
inline constexpr std::uint32_t json_number_nearest = 307;

// The path that a refusal names is cut to this many bytes, its outer steps giving way first.
inline constexpr std::size_t json_path_room = 128;

// The checker's own storage, made by the caller for each file it checks, or kept for one
// after another (never two at once): the keys met so far, to find a key that stands twice in one
// object, and the path that a refusal names. It is about 16 MB; a check touches only the part of
// it that the file's size needs.
inline constexpr std::size_t json_key_slots = std::size_t{1} << 22;
struct json_check_area {
    char path[json_path_room];
    std::uint32_t keys[json_key_slots];  // a key's depth (from bit 24) and the offset of its quote; 0 for none
};

// Whether a file is JSON, whole: one value of any kind with white space around it (a UTF-8
// byte-order mark before it is passed over), objects and arrays at most json_deepest deep,
// strings of UTF-8 with JSON's escapes only and no control characters, numbers in JSON's grammar
// and range, no key twice in one object (keys compared unescaped), and nothing after the value.
// FAULT_NONE, or the first refusal, of the section "JSON files" of vexlo/kinds.h: figure 0 its
// line (1 for the first), name the path to the value at fault, which lives in the area.
// json_check("{\"cool\": {\"low\": [1, 2, 3, \"a<LF>b\"]}}", area), <LF> a line feed ->
//     {FAULT_JSON_CONTROL_CHARACTER, .figures = {1, 0x0a}, .name = "\"cool\"/\"low\"/3"}, whose line is
//     vexlo: line 1: "cool"/"low"/3: a string holds the control character 0x0a
// A path joins keys, in quotes as they are written, and indices from 0 with "/"; a key is shown
// by its first 32 bytes, "..." after where it was cut, and a path longer than json_path_room by
// its innermost steps after ".../". The top value's path is "the top value".
[[nodiscard]] fault json_check(std::string_view document, json_check_area& area);

// Reading a checked file. A value is a view of its text where it stands in the file;
// nothing below checks again, and each may assume that the file passed json_check.
enum json_kind : std::uint8_t { JSON_NULL, JSON_BOOLEAN, JSON_NUMBER, JSON_STRING, JSON_ARRAY, JSON_OBJECT };
struct json_value {
    json_kind kind = JSON_NULL;
    std::string_view text;   // the whole value as written: a string with its quotes, an object with its braces
    std::uint32_t line = 0;  // the line it begins on, 1 for the first
};

// The top value: json_file(" [1, 2]\n") -> {JSON_ARRAY, "[1, 2]", 1}.
[[nodiscard]] json_value json_document(std::string_view document);

// The members of an object or the elements of an array, one after another: a cursor that stands
// after the opening bracket, and the member or element it stands before, the cursor moved past
// it; std::nullopt at the end. A value of another kind has none.
struct json_cursor {
    const char* at;
    const char* end;  // the closing bracket
    std::uint32_t line;
};
struct json_member {
    std::string_view key;  // as written between its quotes, escapes and all: json_unescape gives its text
    json_value value;
};
[[nodiscard]] json_cursor json_items(const json_value& container);
[[nodiscard]] std::optional<json_member> next_member(json_cursor& cursor);
[[nodiscard]] std::optional<json_value> next_element(json_cursor& cursor);

// f(key, value) for each member of an object in the file's order, key as written between its
// quotes; f(value) for each element of an array. f may return bool: false stops.
template <class F>
void for_each_member(const json_value& object, F&& f) {
    if (object.kind != JSON_OBJECT) return;
    json_cursor cursor = json_items(object);
    while (const std::optional<json_member> m = next_member(cursor)) {
        if constexpr (std::is_same_v<decltype(f(m->key, m->value)), bool>) {
            if (!f(m->key, m->value)) return;
        } else {
            f(m->key, m->value);
        }
    }
}
template <class F>
void for_each_element(const json_value& array, F&& f) {
    if (array.kind != JSON_ARRAY) return;
    json_cursor cursor = json_items(array);
    while (const std::optional<json_value> v = next_element(cursor)) {
        if constexpr (std::is_same_v<decltype(f(*v)), bool>) {
            if (!f(*v)) return;
        } else {
            f(*v);
        }
    }
}

// The first member of an object whose key, unescaped, is key (UTF-8):
// find_member({"a": 1, "\u0062": 2}, "b") -> {JSON_NUMBER, "2", 1}; std::nullopt for none.
[[nodiscard]] std::optional<json_value> find_member(const json_value& object, std::string_view key);

// A string's text as written between its quotes, unescaped into area: UTF-8, never longer than
// what is written. std::nullopt where area is too small for it. json_unescape("caf\\u00e9\\n", area)
// -> "caf\xc3\xa9\n".
[[nodiscard]] std::optional<std::string_view> json_unescape(std::string_view escaped, std::span<char> area);
// Whether a key as written is key (UTF-8) once unescaped: json_key_is("\\u0061b", "ab") -> true.
[[nodiscard]] bool json_key_is(std::string_view escaped, std::string_view key);

// A string value's text, unescaped into area as json_unescape does; std::nullopt for a value of
// another kind or an area too small. json_string({JSON_STRING, "\"a\\tb\""}, area) -> "a\tb".
[[nodiscard]] std::optional<std::string_view> json_string(const json_value& value, std::span<char> area);

// A string value's text as written between its quotes, escapes and all.
[[nodiscard]] constexpr std::string_view json_written(const json_value& string) { return {string.text.data() + 1, string.text.size() - 2}; }

// A number without fraction or exponent within std::int64_t: json_integer("-42") -> -42;
// "4.0", "1e3" and "9223372036854775808" give std::nullopt, as does a value of another kind.
[[nodiscard]] std::optional<std::int64_t> json_integer(const json_value& value);

// A number's text as written ("16.5", "-0"), or "" for a value of another kind.
[[nodiscard]] std::string_view json_number_text(const json_value& value);

// true or false, or std::nullopt for a value of another kind.
[[nodiscard]] std::optional<bool> json_boolean(const json_value& value);

// Writing. A string: in quotes, with " and \ escaped, the control characters as \b \f \n \r \t
// or \u00XX (lower-case digits), and everything else as its UTF-8 bytes, "/" included.
// put_json_string(out, "a\"b\x01") -> "\"a\\\"b\\u0001\"". The text must be UTF-8: what a reader
// has checked.
void put_json_string(channel& out, std::string_view utf8);

// A writer of a whole file, laid out as Home Assistant writes its .storage files: two spaces
// of indentation for each depth, a member or element on a line of its own, "key": value, an empty
// object as {} and an empty array as [], and no newline after the last bracket:
//     json_writer w{&out};
//     begin_object(w); key(w, "version"); put_number(w, 1); key(w, "data"); begin_array(w);
//     end_array(w); end_object(w);  ->  "{\n  \"version\": 1,\n  \"data\": []\n}"
// Each object's members are a key and then its value; the calls pair up as the brackets do.
struct json_writer {
    channel* out;
    std::uint32_t depth = 0;  // of the object or array being written
    bool written = false;     // a member or element has been written at this depth
    bool after_key = false;   // a key has been written, and its value is next
};
void begin_object(json_writer& w);
void end_object(json_writer& w);
void begin_array(json_writer& w);
void end_array(json_writer& w);
void key(json_writer& w, std::string_view utf8);
// A key given as written in a checked file, between its quotes: written as key() writes its
// text, without unescaping it into an area first.
void key_escaped(json_writer& w, std::string_view escaped);
void put_string(json_writer& w, std::string_view utf8);
void put_number(json_writer& w, std::int64_t number);
// A value's text as it is, a number's or a kept value's: "16.5", "null".
void put_raw(json_writer& w, std::string_view text);
// A checked value, laid out as the writer lays out its own: objects and arrays member by member,
// strings escaped as put_json_string escapes them, numbers and literals as written.
void put_value(json_writer& w, const json_value& value);

}  // namespace vexlo
