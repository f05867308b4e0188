#pragma once

// What the JSON tests and the fuzz target ask of two checked files: whether they hold the
// same values, and a file written back by the writer, member by member.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/json.h"

namespace vexlo::testing {

// A string's or key's text, unescaped into an area of the size of what is written, which is
// always enough.
inline std::string unescaped_text(std::string_view escaped) {
    std::vector<char> area(escaped.size());
    const std::optional<std::string_view> text = json_unescape(escaped, area);
    return text ? std::string(*text) : std::string("<no room>");
}

// The same values: the same kinds, numbers and literals as written, strings and keys as
// unescaped, members in the same order.
inline bool same_json(const json_value& a, const json_value& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == JSON_STRING) return unescaped_text(a.text.substr(1, a.text.size() - 2)) == unescaped_text(b.text.substr(1, b.text.size() - 2));
    if (a.kind != JSON_OBJECT && a.kind != JSON_ARRAY) return a.text == b.text;
    json_cursor x = json_items(a), y = json_items(b);
    for (;;) {
        if (a.kind == JSON_OBJECT) {
            const std::optional<json_member> m = next_member(x), n = next_member(y);
            if (!m || !n) return !m && !n;
            if (unescaped_text(m->key) != unescaped_text(n->key) || !same_json(m->value, n->value)) return false;
        } else {
            const std::optional<json_value> m = next_element(x), n = next_element(y);
            if (!m || !n) return !m && !n;
            if (!same_json(*m, *n)) return false;
        }
    }
}

// A channel whose bytes are gathered in text.
struct gathered {
    std::string text;
    output_sink sink{[](void* to, int, std::string_view bytes) { static_cast<gathered*>(to)->text.append(bytes); }, this};
    std::unique_ptr<channel> out{new channel};

    gathered() { start_channel(*out, 1, sink); }
    gathered(const gathered&) = delete;
    std::string taken() {
        flush(*out);
        return std::exchange(text, {});
    }
};

// A checked file's top value written back by the writer.
inline std::string written_back(std::string_view document) {
    gathered g;
    json_writer w{g.out.get()};
    put_value(w, json_document(document));
    return g.taken();
}

}  // namespace vexlo::testing
