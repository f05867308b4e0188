#include "catalogue/catalogue.h"
#include "convert.h"
#include "hex_operand.h"
#include "irtext/put_text.h"
#include "types.h"

namespace vexlo {

void read_hex(conversion& c) {
    if (!has_hex_prefix(c.operand))
        return refuse(c, {"vexlo: argument ", c.operand, ": expected hex-constant starting with 0x"});
    deliver(c, value{VALUE_CODE, read_hex_operand(c.operand), c.from.robot, {}});
}

// A name the tables lack is said, and then converted as the code 0, as the first tool did: its
// answer follows ("0x0", "unrecognized").
void read_name(conversion& c) {
    const auto code = find_command(c.operand, c.from.robot);
    if (!code) refuse(c, {"vexlo: unrecognized command: ", c.operand});
    deliver(c, value{VALUE_CODE, code.value_or(0), c.from.robot, {}});
}

namespace {

// The name of a code under a model; a code that a frame of the other robot gave has none.
outcome write_name(const value& v, model robot) {
    static name_text name;
    if (v.robot != MODEL_NONE && v.robot != robot) return failure("not recognized");
    const auto named = command_name(v.code, robot);
    if (!named) return failure("not recognized");
    name = *named;
    return made(text(name));
}

}  // namespace

// A code as "0x%x" writes it; a decoder's code of 0 or below is no command, and a code that a
// frame of the other robot gave is not this one's, as its name would not be.
outcome write_hex(const value& v, model robot) {
    static char text[10] = {'0', 'x'};
    if (v.robot != MODEL_NONE && v.robot != robot) return failure("not recognized");
    const auto bits = static_cast<std::uint32_t>(v.code);
    const std::string_view hex(text, static_cast<std::size_t>(put_hex(text + 2, bits, hex_digits(bits)) - text));
    return v.code > 0 ? made(hex) : failure(hex);
}

outcome write_v1cmd(const value& v) { return write_name(v, MODEL_V1); }
outcome write_v2cmd(const value& v) { return write_name(v, MODEL_V2); }

}  // namespace vexlo
