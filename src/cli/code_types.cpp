#include "catalogue/catalogue.h"
#include "convert.h"
#include "hex_operand.h"
#include "irtext/put_text.h"
#include "output.h"
#include "types.h"

namespace vexlo {

void read_hex(conversion& c) {
    if (!has_hex_prefix(c.operand))
        return refuse_with(c, fault{.kind = FAULT_NOT_HEX, .word = c.operand});
    deliver(c, value{VALUE_CODE, read_hex_operand(c.operand), c.from.robot, {}});
}

namespace {

// A Sapien v2 name whose "D" and character after it are no direction (D0 to D7) before a family:
// "DX_walking", "D8_walking".
bool has_bad_direction(std::string_view name) {
    return name.size() > 3 && name[0] == 'D' && name[2] == '_' && (name[1] < '0' || name[1] > '7');
}

// What may have been meant by a name that names nothing, said on standard error whatever the
// row, so that the first tool's answer on standard output stays as it was: the rule of the
// directions, or the nearest names of the model.
void hint_at(std::string_view name, model robot) {
    if (robot == MODEL_V2 && has_bad_direction(name)) {
        const std::string_view family = find_command(name.substr(2), MODEL_V2) ? name.substr(2) : "_walking";
        const std::string_view d = name.substr(0, 2);
        if (name[1] >= '0' && name[1] <= '9')
            return print_note({"vexlo: ", d, " is no direction: D0 to D7, as in D3", family});
        return print_note({"vexlo: ", d, " stands for a direction, D0 to D7: D3", family});
    }
    const name_suggestions near = nearest_names(name, robot);
    if (near.count == 1) print_note({"vexlo: did you mean ", text(near.names[0]), "?"});
    if (near.count == 2) print_note({"vexlo: did you mean ", text(near.names[0]), " or ", text(near.names[1]), "?"});
    if (near.count == 3)
        print_note({"vexlo: did you mean ", text(near.names[0]), ", ", text(near.names[1]), " or ", text(near.names[2]), "?"});
}

}  // namespace

// A name the tables lack is said. The first tool's rows then convert it as the code 0, as it
// did, and its answer follows ("0x0", "unrecognized"); the others have said all there is.
void read_name(conversion& c) {
    const auto code = find_command(c.operand, c.from.robot);
    if (!code) {
        refuse_with(c, fault{.kind = FAULT_UNKNOWN_NAME, .word = c.operand});
        hint_at(c.operand, c.from.robot);
        if (!is_legacy(c.to)) return;
    }
    deliver(c, value{VALUE_CODE, code.value_or(0), c.from.robot, {}});
}

namespace {

// The name of a code under a model; a code that a frame of the other robot gave has none.
outcome write_name(const value& v, model robot) {
    static name_text name;
    if (v.robot != MODEL_NONE && v.robot != robot) return failure(fault{FAULT_NOT_RECOGNIZED});
    const auto named = command_name(v.code, robot);
    if (!named) return failure(fault{FAULT_NOT_RECOGNIZED});
    name = *named;
    return made(text(name));
}

}  // namespace

namespace {

// A code as "0x%x" writes it; a decoder's code of 0 or below is no command, and a code that a
// frame of the other robot gave is not this one's, as its name would not be.
outcome write_hex(const value& v, model robot) {
    static char text[10] = {'0', 'x'};
    if (v.robot != MODEL_NONE && v.robot != robot) return failure(fault{FAULT_NOT_RECOGNIZED});
    const auto bits = static_cast<std::uint32_t>(v.code);
    const std::string_view hex(text, static_cast<std::size_t>(put_hex(text + 2, bits, hex_digits(bits)) - text));
    return v.code > 0 ? made(hex) : failure(fault{.kind = FAULT_NO_COMMAND, .figures = {bits}});
}

}  // namespace

outcome write_v1hex(const value& v) { return write_hex(v, MODEL_V1); }
outcome write_v2hex(const value& v) { return write_hex(v, MODEL_V2); }
outcome write_v1cmd(const value& v) { return write_name(v, MODEL_V1); }
outcome write_v2cmd(const value& v) { return write_name(v, MODEL_V2); }

}  // namespace vexlo
