// json_check on any text: a refusal of the JSON section whose line, word and path stand where
// they should; or, for a file it takes, a reading that walks every value without fault,
// every string and key unescaped within an area of its written size and every member found
// again by its key, and the file written back by the writer, which the checker takes, holds
// the same values and is written again byte for byte the same. Reads past the text are caught:
// libFuzzer's buffer is exactly the input's size.
#include <memory>
#include <string>
#include <vector>

#include "check.h"
#include "json/json.h"
#include "json_same.h"

namespace {

using namespace vexlo;

json_check_area& area() {
    static const std::unique_ptr<json_check_area> kept(new json_check_area);
    return *kept;
}

bool within(std::string_view piece, std::string_view text) {
    return piece.data() >= text.data() && piece.data() + piece.size() <= text.data() + text.size();
}

std::uint32_t lines_of(std::string_view text) {
    std::uint32_t lines = 1;
    for (const char c : text) lines += c == '\n';
    return lines;
}

void check_refusal(const fault& f, std::string_view document) {
    FUZZ_CHECK(f.kind >= FAULT_JSON_TOO_LARGE && f.kind <= FAULT_JSON_NUMBER_SMALL);
    if (f.kind == FAULT_JSON_TOO_LARGE) return;
    FUZZ_CHECK(f.figures[0] >= 1 && f.figures[0] <= lines_of(document));
    FUZZ_CHECK(f.word.empty() || within(f.word, document) || f.word == "}" || f.word == "]");
    FUZZ_CHECK(f.name.size() <= json_path_room);
    FUZZ_CHECK(f.name.empty() || f.name == "the top value" || within(f.name, {area().path, json_path_room}));
    if (f.kind == FAULT_JSON_DUPLICATE_KEY) FUZZ_CHECK(f.figures[1] >= 1 && f.figures[1] <= f.figures[0]);
}

// Every value of a checked file, and what the reader gives of it.
void walk(const json_value& value, std::string_view document, std::uint32_t& last_line) {
    FUZZ_CHECK(within(value.text, document) && !value.text.empty());
    FUZZ_CHECK(value.line >= last_line && value.line <= lines_of(document));
    last_line = value.line;
    std::vector<char> room(value.text.size());
    switch (value.kind) {
    case JSON_STRING:
        FUZZ_CHECK(json_string(value, room).has_value());
        break;
    case JSON_NUMBER:
        FUZZ_CHECK(json_number_text(value) == value.text);
        if (value.text.find_first_of(".eE") != std::string_view::npos) FUZZ_CHECK(!json_integer(value));
        break;
    case JSON_BOOLEAN:
        FUZZ_CHECK(json_boolean(value).has_value());
        break;
    case JSON_OBJECT:
        for_each_member(value, [&](std::string_view escaped, const json_value& member) {
            FUZZ_CHECK(within(escaped, value.text));
            std::vector<char> key_room(escaped.size());
            const std::optional<std::string_view> key = json_unescape(escaped, key_room);
            FUZZ_CHECK(key && json_key_is(escaped, *key));
            // No key stands twice, so the key finds this very member.
            const std::optional<json_value> found = find_member(value, *key);
            FUZZ_CHECK(found && found->text.data() == member.text.data());
            walk(member, document, last_line);
        });
        break;
    case JSON_ARRAY:
        for_each_element(value, [&](const json_value& element) { walk(element, document, last_line); });
        break;
    case JSON_NULL:
        FUZZ_CHECK(value.text == "null");
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view document = input_text(data, size);
    const fault f = json_check(document, area());
    if (f.kind != FAULT_NONE) {
        check_refusal(f, document);
        return 0;
    }
    std::uint32_t last_line = 1;
    const json_value top = json_document(document);
    walk(top, document, last_line);

    const std::string back = vexlo::testing::written_back(document);
    FUZZ_CHECK(json_check(back, area()).kind == FAULT_NONE);
    FUZZ_CHECK(vexlo::testing::same_json(top, json_document(back)));
    FUZZ_CHECK(vexlo::testing::written_back(back) == back);
    return 0;
}
