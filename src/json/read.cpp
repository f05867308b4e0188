#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "escapes.h"
#include "json.h"

namespace vexlo {
namespace {

using namespace json_text;

constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";

constexpr json_kind kind_of(char first) {
    switch (first) {
    case '{': return JSON_OBJECT;
    case '[': return JSON_ARRAY;
    case '"': return JSON_STRING;
    case 't':
    case 'f': return JSON_BOOLEAN;
    case 'n': return JSON_NULL;
    default: return JSON_NUMBER;
    }
}

// Where a checked value that begins at at ends, the lines inside it counted.
const char* value_end(const char* at, const char* end, std::uint32_t& line) {
    switch (*at) {
    case '"':
        return closing_quote(at + 1) + 1;
    case '{':
    case '[':
        for (std::uint32_t depth = 0;; ++at) {
            switch (*at) {
            case '"': at = closing_quote(at + 1); break;
            case '{':
            case '[': ++depth; break;
            case '}':
            case ']':
                if (--depth == 0) return at + 1;
                break;
            case '\n': ++line; break;
            default: break;
            }
        }
    default:
        // A number or literal: letters, digits, signs and its point.
        while (at < end && !is_white(*at) && *at != ',' && *at != ']' && *at != '}') ++at;
        return at;
    }
}

json_value value_at(const char*& at, const char* end, std::uint32_t& line) {
    const char* const begin = at;
    const std::uint32_t first_line = line;
    at = value_end(at, end, line);
    return {kind_of(*begin), {begin, static_cast<std::size_t>(at - begin)}, first_line};
}

// Passes over the white space and the comma between two members or elements.
void pass_between(json_cursor& c) {
    for (; c.at < c.end && (is_white(*c.at) || *c.at == ','); ++c.at)
        if (*c.at == '\n') ++c.line;
}

void pass_white(const char*& at, const char* end, std::uint32_t& line) {
    for (; at < end && is_white(*at); ++at)
        if (*at == '\n') ++line;
}

}  // namespace

json_value json_document(std::string_view document) {
    const char* at = document.data();
    const char* const end = at + document.size();
    if (document.starts_with(byte_order_mark)) at += byte_order_mark.size();
    std::uint32_t line = 1;
    pass_white(at, end, line);
    if (at == end) return {};
    return value_at(at, end, line);
}

json_cursor json_items(const json_value& container) {
    if (container.kind != JSON_OBJECT && container.kind != JSON_ARRAY) return {container.text.data(), container.text.data(), container.line};
    return {container.text.data() + 1, container.text.data() + container.text.size() - 1, container.line};
}

std::optional<json_member> next_member(json_cursor& c) {
    pass_between(c);
    if (c.at == c.end) return std::nullopt;
    const char* const key = c.at + 1;
    const char* const key_end = closing_quote(key);
    c.at = key_end + 1;
    pass_white(c.at, c.end, c.line);
    ++c.at;  // the colon
    pass_white(c.at, c.end, c.line);
    return json_member{{key, static_cast<std::size_t>(key_end - key)}, value_at(c.at, c.end, c.line)};
}

std::optional<json_value> next_element(json_cursor& c) {
    pass_between(c);
    if (c.at == c.end) return std::nullopt;
    return value_at(c.at, c.end, c.line);
}

std::optional<json_value> find_member(const json_value& object, std::string_view key) {
    std::optional<json_value> found;
    for_each_member(object, [&](std::string_view escaped, const json_value& value) {
        if (!json_key_is(escaped, key)) return true;
        found = value;
        return false;
    });
    return found;
}

std::optional<std::string_view> json_unescape(std::string_view escaped, std::span<char> area) {
    std::size_t size = 0;
    const auto add = [&](const char* bytes, std::size_t n) {
        if (n > area.size() - size) return false;
        std::copy(bytes, bytes + n, area.data() + size);
        size += n;
        return true;
    };
    for (std::size_t at = 0; at < escaped.size();) {
        const std::size_t backslash = std::min(escaped.find('\\', at), escaped.size());
        if (!add(escaped.data() + at, backslash - at)) return std::nullopt;
        at = backslash;
        if (at == escaped.size()) break;
        const unescaped u = unescape_at(escaped.data() + at);
        if (!add(u.bytes, u.size)) return std::nullopt;
        at += u.taken;
    }
    return std::string_view(area.data(), size);
}

bool json_key_is(std::string_view escaped, std::string_view key) {
    if (escaped.find('\\') == std::string_view::npos) return escaped == key;
    unescaped_bytes bytes{escaped};
    for (const char k : key)
        if (bytes.next() != static_cast<unsigned char>(k)) return false;
    return bytes.next() < 0;
}

std::optional<std::string_view> json_string(const json_value& value, std::span<char> area) {
    if (value.kind != JSON_STRING) return std::nullopt;
    return json_unescape({value.text.data() + 1, value.text.size() - 2}, area);
}

std::optional<std::int64_t> json_integer(const json_value& value) {
    if (value.kind != JSON_NUMBER || value.text.find_first_of(".eE") != std::string_view::npos) return std::nullopt;
    const bool negative = value.text[0] == '-';
    // The most a magnitude may be: 2^63 below 0, 2^63 - 1 above.
    const std::uint64_t most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (std::size_t at = negative ? 1 : 0; at < value.text.size(); ++at) {
        const auto digit = static_cast<std::uint64_t>(value.text[at] - '0');
        if (magnitude > (most - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<std::int64_t>(magnitude);
    return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
}

std::string_view json_number_text(const json_value& value) { return value.kind == JSON_NUMBER ? value.text : std::string_view(); }

std::optional<bool> json_boolean(const json_value& value) {
    if (value.kind != JSON_BOOLEAN) return std::nullopt;
    return value.text == "true";
}

}  // namespace vexlo
