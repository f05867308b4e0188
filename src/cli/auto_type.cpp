#include <algorithm>
#include <array>

#include "catalogue/catalogue.h"
#include "convert.h"
#include "hints.h"
#include "input.h"
#include "irtext/put_text.h"
#include "types.h"
#include "text_from.h"
#include "white_space.h"

namespace vexlo {
namespace {

// The forms -auto reads, as its refusal lists them: "UIRT, Pronto, durations, ...", in the
// table's order.
constexpr auto form_list = [] {
    std::array<char, std::size(types) * (sizeof type_row::form + 2)> text{};
    std::size_t size = 0;
    for (const type_row& row : types) {
        if (row.told == TOLD_NEVER) continue;
        if (size != 0) text[size++] = ',', text[size++] = ' ';
        for (const char* c = row.form; *c != '\0'; ++c) text[size++] = *c;
    }
    return std::pair{text, size};
}();
constexpr std::string_view forms(form_list.first.data(), form_list.second);

// Where a text's first line ends, at its LF or CR.
std::size_t line_end(std::string_view text) { return std::min(text.find('\n'), text.find('\r')); }

// The first line of a text that is no blank or "#" comment line, without the white space around
// it, whether it has ended (its end stands in the text), and where in the text it begins.
struct first_line {
    std::string_view text;
    bool ended;
    std::size_t at;
};
first_line first_line_of(std::string_view text) {
    const std::string_view whole = text;
    text = without_bom(text);
    for (;;) {
        const std::size_t end = line_end(text);
        const std::string_view line = trimmed(text.substr(0, end));
        if (!line.empty() && !line.starts_with('#'))
            return {line, end != std::string_view::npos, static_cast<std::size_t>(text.data() - whole.data())};
        if (end == std::string_view::npos) return {{}, false, whole.size()};
        text.remove_prefix(end + 1);
    }
}

// The other robot's row of the same operand: -v2hex for -v1hex, -v1cmd for -v2cmd.
constexpr const type_row& twin_of(const type_row& row) {
    for (const type_row& other : types)
        if (other.robot != MODEL_NONE && other.robot != row.robot && other.operand == row.operand) return other;
    return row;
}
constexpr bool every_robot_row_has_its_twin() {
    for (const type_row& row : types)
        if (row.robot != MODEL_NONE && (&twin_of(row) == &row || &twin_of(twin_of(row)) != &row)) return false;
    return true;
}
static_assert(every_robot_row_has_its_twin(), "each robot's row of codes or names has the other robot's beside it");

// The type of a text by the form of its first line: the first row whose form it has, or, for a
// line that opens an object, whose mark the text holds, in the table's order; else the type of
// what has none of the forms, when the text holds a digit or is standard input. A robot's code or
// name is read by the target's robot where it has one (whose reader says where the line is the
// other robot's), else by the robot whose form it has, unless it has both robots' forms.
told_form told_type(std::string_view text, bool stream, model target) {
    const std::string_view line = first_line_of(text).text;
    const type_row* otherwise = nullptr;
    for (const type_row& row : types) {
        if (row.told == TOLD_BY_FORM && !line.empty() && row.tells(line)) {
            if (row.robot == MODEL_NONE || row.robot == target) return {&row, nullptr};
            const type_row& twin = twin_of(row);
            if (target != MODEL_NONE) return {&twin, nullptr};
            return {&row, twin.tells(line) ? &twin : nullptr};
        }
        if (row.told == TOLD_BY_CONTENT && line.starts_with('{') && row.tells(text)) return {&row, nullptr};
        if (row.told == TOLD_OTHERWISE) otherwise = &row;
    }
    return {otherwise != nullptr && (stream || otherwise->tells(text)) ? otherwise : nullptr, nullptr};
}

// The refusal of a line that is as much one robot's code or name as the other's, where the
// target names neither: "stop is a command of both robots, ...: read it as -v1cmd or -v2cmd".
// The two options are written into choices.
fault of_either_robot(const told_form& told, std::string_view line, std::span<char> choices) {
    char* end = put_text(choices.data(), told.type->option);
    end = put_text(end, " or ");
    end = put_text(end, told.also->option);
    const std::string_view options(choices.data(), static_cast<std::size_t>(end - choices.data()));
    if (told.type->operand == OPERAND_CODE) return {.kind = FAULT_CODE_OF_EITHER, .word = line, .name = options};
    const auto code_of = [line](model robot) { return static_cast<std::uint64_t>(find_command(line, robot).value_or(0)); };
    return {.kind = FAULT_NAME_OF_BOTH, .figures = {code_of(MODEL_V1), code_of(MODEL_V2)}, .word = line, .name = options};
}

// Whether the start of a text tells its form: its first line has ended, unless it opens an
// object that goes on past it (a library file, whose mark comes later), when the told area is
// full or the text has ended.
bool is_told(std::string_view start) {
    const first_line line = first_line_of(start);
    return line.ended && !(line.text.starts_with('{') && !line.text.ends_with('}'));
}

bool same_names(const name_suggestions& a, const name_suggestions& b) {
    return std::equal(a.names, a.names + a.count, b.names, b.names + b.count,
                      [](const name_text& x, const name_text& y) { return text(x) == text(y); });
}

// A word that has none of the forms may be a command's name mistyped: what may have been meant
// is said, of the target's robot, or of each robot where the target names none (once where
// both robots' nearest names are the same: "stp" -> "did you mean stop?").
void hint_at_word(conversion& c, std::string_view line) {
    const auto name_character = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'; };
    if (line.empty() || !std::all_of(line.begin(), line.end(), name_character)) return;
    if (c.to.robot != MODEL_NONE) return hint_at(c.run, line, c.to.robot);
    hint_at(c.run, line, MODEL_V1);
    if (!same_names(nearest_names(line, MODEL_V1), nearest_names(line, MODEL_V2))) hint_at(c.run, line, MODEL_V2);
}

}  // namespace

told_form type_of_form(std::string_view text, model target) { return told_type(text, false, target); }

// The form is told by operand 3, or by the start of standard input up to the end of its first
// line that is no comment (or, for an object that goes on past that line, further; at most its
// first 64 KiB, or all of it when shorter), however it arrives; the reader of that form then
// reads it again.
void read_auto(conversion& c) {
    std::string_view text = c.operand;
    const bool stream = is_stream(c.operands);
    if (stream) {
        std::size_t size = 0;
        for (ssize_t n = 1; n != 0 && size < c.run.told.size() && !is_told({c.run.told.data(), size});) {
            n = read_input(c.run, c.run.told.data() + size, c.run.told.size() - size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return refuse_with(c, fault{.kind = FAULT_READ_ERROR, .word = std::strerror(errno)});
            size += static_cast<std::size_t>(n);
        }
        text = std::string_view(c.run.told.data(), size);
        c.run.again = text;
    }
    const told_form told = told_type(text, stream, c.to.robot);
    if (!told.type) {
        refuse_with(c, fault{.kind = FAULT_NO_FORM, .word = forms});
        return hint_at_word(c, first_line_of(text).text);
    }
    char choices[2 * sizeof type_row::option + 4];
    if (told.also) return refuse_with(c, of_either_robot(told, first_line_of(text).text, choices));
    const type_row* const type = told.type;
    // An operand of one code is read from the line it was told by: the blank and comment lines
    // before it are no part of its form (standard input's readers pass over both themselves).
    // Durations and Flipper files read their own comments.
    const std::size_t at = !stream && type->read == read_text ? first_line_of(text).at : 0;
    const char* const from_line[] = {c.operand.data() + at};  // the operand is a C string: what follows it ends it
    // Told, a text converts even to its own type: written again as that type writes it. A robot's
    // codes and names are read one a line.
    const read_fn read = type->operand == OPERAND_SIGNAL ? nullptr : read_commands;
    if (!convert(c.run, *type, c.to, at == 0 ? c.operands : std::span<const char* const>(from_line), read)) c.failed = true;
}

}  // namespace vexlo
