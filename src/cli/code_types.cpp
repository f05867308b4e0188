#include "catalogue/catalogue.h"
#include "convert.h"
#include "hints.h"
#include "input.h"
#include "irtext/hex_scan.h"
#include "irtext/put_text.h"
#include "run/say.h"
#include "types.h"
#include "white_space.h"

namespace vexlo {
namespace {

// A code of a model as its hexadecimal operand gives it: "0x" and hexadecimal digits alone, of a
// value the model's width holds; or the fault that refuses it.
struct code_reading {
    std::int32_t code;
    fault why;
};
code_reading code_of(std::string_view operand, model robot) {
    if (!operand.starts_with("0x")) return {0, {.kind = FAULT_NOT_HEX, .word = operand}};
    const std::string_view digits = operand.substr(2);
    if (digits.empty()) return {0, {.kind = FAULT_HEX_DIGITS, .word = operand}};
    const std::uint32_t largest = (std::uint32_t{1} << code_bits(robot)) - 1;
    std::uint32_t code = 0;
    for (const char c : digits) {
        const int digit = hex_digit_or_negative(c);
        if (digit < 0) return {0, {.kind = FAULT_HEX_DIGITS, .word = operand}};
        code = code << 4 | static_cast<std::uint32_t>(digit);
        if (code > largest)
            return {0, {.kind = FAULT_CODE_TOO_WIDE, .figures = {largest}, .word = operand, .name = model_title(robot)}};
    }
    return {static_cast<std::int32_t>(code), {}};
}

// A Sapien v2 name whose "D" and character after it are no direction (D0 to D7) before a family:
// "DX_walking", "D8_walking".
bool has_bad_direction(std::string_view name) {
    return name.size() > 3 && name[0] == 'D' && name[2] == '_' && (name[1] < '0' || name[1] > '7');
}

// "a", "a or b", "a, b or c".
std::string_view joined_names(const name_suggestions& near, char (&area)[max_suggestions * (sizeof(name_text::text) + 4)]) {
    char* out = area;
    for (std::size_t i = 0; i < near.count; ++i) {
        if (i != 0) out = put_text(out, i + 1 == near.count ? " or " : ", ");
        out = put_text(out, text(near.names[i]));
    }
    return {area, static_cast<std::size_t>(out - area)};
}

}  // namespace

void hint_at(run_context& run, std::string_view name, model robot) {
    if (robot == MODEL_V2 && has_bad_direction(name)) {
        const std::string_view family = find_command(name.substr(2), MODEL_V2) ? name.substr(2) : "_walking";
        char example[2 + sizeof(name_text::text)] = {'D', '3'};
        const std::string_view as_in(example, static_cast<std::size_t>(put_text(example + 2, family) - example));
        const bool digit = name[1] >= '0' && name[1] <= '9';
        return say(run, {.kind = digit ? FAULT_NO_DIRECTION : FAULT_DIRECTION_LETTER, .word = name.substr(0, 2), .name = as_in});
    }
    const name_suggestions near = nearest_names(name, robot);
    if (near.count == 0) return;
    char area[max_suggestions * (sizeof(name_text::text) + 4)];
    say(run, {.kind = FAULT_HINT, .word = joined_names(near, area)});
}

void read_hex(conversion& c) {
    const code_reading r = code_of(c.operand, c.from.robot);
    if (failed(r.why)) return refuse_with(c, r.why);
    deliver(c, value{VALUE_CODE, r.code, c.from.robot, {}});
}

// A name the tables lack is said, with what may have been meant.
void read_name(conversion& c) {
    const auto code = find_command(c.operand, c.from.robot);
    if (!code) {
        refuse_with(c, fault{.kind = FAULT_UNKNOWN_NAME, .word = c.operand});
        return hint_at(c.run, c.operand, c.from.robot);
    }
    deliver(c, value{VALUE_CODE, *code, c.from.robot, {}});
}

bool has_code_form(std::string_view line) { return line.starts_with("0x"); }
bool is_v1_name(std::string_view line) { return find_command(line, MODEL_V1).has_value(); }
bool is_v2_name(std::string_view line) { return find_command(line, MODEL_V2).has_value(); }

namespace {

constexpr model other_robot(model robot) { return robot == MODEL_V1 ? MODEL_V2 : MODEL_V1; }

// One line's code or name of the row's model, delivered, or the fault that refuses it: a name
// of the other robot's commands is said to be one, a name of neither with what may have been meant.
bool read_command_line(conversion& c, std::string_view line) {
    const model robot = c.from.robot;
    if (c.from.operand == OPERAND_CODE) {
        const code_reading r = code_of(line, robot);
        if (failed(r.why)) {
            refuse_with(c, r.why);
            return c.run.out.error == 0;
        }
        return deliver(c, value{VALUE_CODE, r.code, robot, {}});
    }
    if (const auto code = find_command(line, robot)) return deliver(c, value{VALUE_CODE, *code, robot, {}});
    const model other = other_robot(robot);
    if (find_command(line, other)) {
        refuse_with(c, {.kind = FAULT_NAME_OF_OTHER, .figures = {static_cast<std::uint64_t>(other), static_cast<std::uint64_t>(robot)}, .word = line});
    } else {
        refuse_with(c, {.kind = FAULT_UNKNOWN_NAME, .word = line});
        hint_at(c.run, line, robot);
    }
    return c.run.out.error == 0;
}

}  // namespace

// Every line that is neither blank nor a "#" comment is one code or name, without the white
// space around it, answered as it ends; its refusals name it in a stream.
void read_commands(conversion& c) {
    const bool stream = is_stream(c.operands);
    auto on_line = [&](const text_line& line) {
        if (is_blank(line.text) || trimmed_front(line.text).starts_with('#')) return true;
        c.line = stream ? line.number : 0;
        const bool more = read_command_line(c, trimmed(line.text)) || !stream;
        c.line = 0;
        return more;
    };
    auto on_long = [&](long_line l) {
        refuse_with(c, {FAULT_RAW_LINE_TOO_LONG, 0, {l.number, line_capacity}});
        return c.run.out.error == 0 || !stream;
    };
    const source_end end = read_lines(c.run, c.operands, c.run.lines, on_line, on_long);
    if (failed(end.why)) refuse_with(c, end.why);
}

namespace {

// The name of a code under a model; a code that a frame of the other robot gave has none.
fault write_name(run_context& run, const value& v, model robot) {
    if (v.robot != MODEL_NONE && v.robot != robot) return {FAULT_NOT_RECOGNIZED};
    const auto named = command_name(v.code, robot);
    if (!named) return {FAULT_NOT_RECOGNIZED};
    put(run.out, text(*named));
    return {};
}

// A code as "0x%x" writes it; a code of 0 or below is no command, and a code that a frame of the
// other robot gave is not this one's, as its name would not be.
fault write_hex(run_context& run, const value& v, model robot) {
    if (v.robot != MODEL_NONE && v.robot != robot) return {FAULT_NOT_RECOGNIZED};
    const auto bits = static_cast<std::uint32_t>(v.code);
    if (v.code <= 0) return {.kind = FAULT_NO_COMMAND, .figures = {bits}};
    put(run.out, "0x");
    put_hex_number(run.out, bits);
    return {};
}

}  // namespace

fault write_v1hex(run_context& run, const value& v) { return write_hex(run, v, MODEL_V1); }
fault write_v2hex(run_context& run, const value& v) { return write_hex(run, v, MODEL_V2); }
fault write_v1cmd(run_context& run, const value& v) { return write_name(run, v, MODEL_V1); }
fault write_v2cmd(run_context& run, const value& v) { return write_name(run, v, MODEL_V2); }

}  // namespace vexlo
