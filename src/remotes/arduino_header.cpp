#include "remote_text.h"
#include "remotes.h"
#include "run/context.h"
#include "signal_text.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// The robots' signal in the header's own words: its durations follow from a command's code,
// so the header keeps the codes and names alone (in flash on AVR) and a function that walks
// the signal into the caller's buffer; nothing of it takes static RAM.
void put_constant(const remote_text& put, std::string_view name, std::uint32_t value) {
    put("#define ");
    put(name);
    put(" ");
    put_decimal(put, value);
    put("\n");
}

void put_arduino_header(const remote_text& put, remote_robots robots) {
    put("// The Sapien robots' commands for the IRremote library, written by vexlo " VEXLO_VERSION " (vexlo -export arduino");
    put(robots == REMOTE_BOTH ? "" : robots == REMOTE_V1 ? " v1" : " v2");
    put(").\n"
        "//\n"
        "// Save it as sapien.h beside the sketch. sapien_commands holds every command (its robot, code\n"
        "// and name), in flash on AVR; sapien_find() gives a command's code by robot and name, and\n"
        "// sapien_durations() fills a buffer with its durations in microseconds, mark first, as\n"
        "// IrSender.sendRaw() sends them:\n"
        "//\n"
        "//   #include <IRremote.hpp>\n"
        "//   #include \"sapien.h\"\n"
        "//\n"
        "//   void send(uint8_t robot, const char* name) {\n"
        "//       uint16_t code;\n"
        "//       uint16_t durations[SAPIEN_MAX_DURATIONS];\n"
        "//       if (sapien_find(robot, name, &code))\n"
        "//           IrSender.sendRaw(durations, sapien_durations(robot, code, durations), SAPIEN_CARRIER_KHZ);\n"
        "//   }\n"
        "//   ... send(SAPIEN_V1, \"walk_forward\");\n"
        "#ifndef SAPIEN_H\n#define SAPIEN_H\n\n#include <stdint.h>\n\n"
        "#if defined(__AVR__)\n#include <avr/pgmspace.h>\n#define SAPIEN_FLASH PROGMEM\n"
        "#define SAPIEN_BYTE(address) pgm_read_byte(address)\n#define SAPIEN_WORD(address) pgm_read_word(address)\n"
        "#else\n#define SAPIEN_FLASH\n#define SAPIEN_BYTE(address) (*(const uint8_t*)(address))\n"
        "#define SAPIEN_WORD(address) (*(const uint16_t*)(address))\n#endif\n\n"
        "#define SAPIEN_V1 1\n#define SAPIEN_V2 2\n");
    put_constant(put, "SAPIEN_MAX_DURATIONS", static_cast<std::uint32_t>(frame_durations(MODEL_V2)));
    put_constant(put, "SAPIEN_CARRIER_KHZ", (sapien_carrier_hz + 500) / 1000);
    put_constant(put, "SAPIEN_LEAD_IN_US", sapien_signal_us.lead_in);
    put_constant(put, "SAPIEN_ONE_SPACE_US", sapien_signal_us.one_space);
    put_constant(put, "SAPIEN_ZERO_SPACE_US", sapien_signal_us.zero_space);
    put_constant(put, "SAPIEN_BIT_PULSE_US", sapien_signal_us.bit_pulse);
    put("\nstruct sapien_command {\n    uint8_t robot;\n    uint16_t code;\n    char name[");
    put_decimal(put, static_cast<std::uint32_t>(v2_name_size));
    put("];\n};\n\nstatic const sapien_command sapien_commands[] SAPIEN_FLASH = {\n");
    for (const model robot : {MODEL_V1, MODEL_V2}) {
        if (!holds(robots, robot)) continue;
        for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
            put(robot == MODEL_V1 ? "    {SAPIEN_V1, 0x" : "    {SAPIEN_V2, 0x");
            put_hex_number(put, static_cast<std::uint32_t>(code));
            put(", \"");
            put(prefix);
            put(name);
            put("\"},\n");
        });
    }
    put("};\n"
        "static const uint16_t sapien_command_count = sizeof sapien_commands / sizeof sapien_commands[0];\n\n"
        "// The durations of a command's signal into durations (room for SAPIEN_MAX_DURATIONS): a\n"
        "// lead-in mark, then per bit of the code, most significant first, a space (long for a 1)\n"
        "// and a mark. Gives their count: 17 for Sapien v1, 25 for Sapien v2.\n"
        "static inline uint8_t sapien_durations(uint8_t robot, uint16_t code, uint16_t* durations) {\n"
        "    uint8_t count = 0;\n"
        "    durations[count++] = SAPIEN_LEAD_IN_US;\n"
        "    for (int8_t bit = robot == SAPIEN_V1 ? 7 : 11; bit >= 0; --bit) {\n"
        "        durations[count++] = (code >> bit) & 1 ? SAPIEN_ONE_SPACE_US : SAPIEN_ZERO_SPACE_US;\n"
        "        durations[count++] = SAPIEN_BIT_PULSE_US;\n"
        "    }\n"
        "    return count;\n"
        "}\n\n"
        "// The code of a robot's command by its name: true, with *code set, or false.\n"
        "static inline bool sapien_find(uint8_t robot, const char* name, uint16_t* code) {\n"
        "    for (uint16_t i = 0; i < sapien_command_count; ++i) {\n"
        "        const sapien_command* command = &sapien_commands[i];\n"
        "        if (SAPIEN_BYTE(&command->robot) != robot) continue;\n"
        "        uint8_t k = 0;\n"
        "        while (k + 1u < sizeof command->name && name[k] != '\\0' && SAPIEN_BYTE(&command->name[k]) == (uint8_t)name[k]) ++k;\n"
        "        if (name[k] == '\\0' && SAPIEN_BYTE(&command->name[k]) == 0) {\n"
        "            *code = SAPIEN_WORD(&command->code);\n"
        "            return true;\n"
        "        }\n"
        "    }\n"
        "    return false;\n"
        "}\n\n"
        "#endif\n");
}

}  // namespace

void print_arduino_header(run_context& run, remote_robots robots, std::string_view) { put_arduino_header({run.out}, robots); }

}  // namespace vexlo
