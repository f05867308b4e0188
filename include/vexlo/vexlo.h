#pragma once

// vexlo as a library: the command-line tool's one conversion path, run inside a program. A run
// gives what the tool would write on standard output and on standard error, and its exit status,
// byte for byte:
//
//     const vexlo::reply r = vexlo::convert("-v1cmd", "-pronto", "walk_forward");
//     // r.output "0000 006A 0000 0009 0105 0082 ...\n", r.diagnostics "", r.status 0
//
// Runs are one at a time: the conversion path keeps its work in fixed areas of the process, which
// every run starts afresh. Nothing is allocated on that path: a run takes memory only for a copy
// of its operands and for the reply's texts.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo {

// What a run wrote on each channel, and its exit status (0, or 1 when anything was refused).
struct reply {
    std::string output;       // standard output: the answer
    std::string diagnostics;  // standard error: notes, warnings and refusals, one line each
    int status;
};

// "vexlo OPERANDS...": the operands after the program's name, with input read as standard
// input (by the operand "-"). run({"-commands"}) lists Sapien v1's commands.
[[nodiscard]] reply run(std::span<const std::string_view> operands, std::string_view input = {});
[[nodiscard]] reply run(std::initializer_list<std::string_view> operands, std::string_view input = {});

// "vexlo FROM TO TEXT": convert("-v1hex", "-v1cmd", "0x86") -> {"walk_forward\n", "", 0};
// convert("-raw", "-v1cmd", "1 2 3") -> {"", "vexlo: frame 1: 1 bit, where the robots send 8 or 12\n", 1}.
[[nodiscard]] reply convert(std::string_view from, std::string_view to, std::string_view text);

// The tool itself, on the process's standard input, output and error: what main calls.
[[nodiscard]] int run_tool(int argc, const char* const* argv);

// The types, in the order of the usage text: "-v1hex", "sapien v1 hex code (8 bit)", ...
struct type_entry {
    std::string_view option;
    std::string_view description;
    bool source;  // it may stand first (FROM)
    bool target;  // it may stand second (TO)
    int robot;    // 1 or 2 for a robot's codes and names, 0 for a signal's texts
};
[[nodiscard]] std::vector<type_entry> list_types();

// Whether two types convert one into the other: "-v1cmd", "-v2hex" -> false.
[[nodiscard]] bool converts(std::string_view from, std::string_view to);

// The type a text is told to be by its form, as -auto tells it ("-pronto", "-raw", ...), or ""
// for none of the forms.
[[nodiscard]] std::string_view type_of_text(std::string_view text);

// A robot's commands (robot 1 or 2) as the tool names them, with their codes; each Sapien v2
// family of directions is listed member by member ("D0_walking" to "D7_walking").
struct command_entry {
    std::string name;
    std::int32_t code;
};
[[nodiscard]] std::vector<command_entry> list_commands(int robot);

// The formats of whole remotes: run({"-export", format, robot, field}) writes one.
struct export_entry {
    std::string_view format;         // "homeassistant"
    std::string_view field;          // what its operand after the robot is, or "" for none: "entity id"
    std::string_view field_default;  // the field's value when it is left out: "remote.broadlink"
    bool one_robot;                  // a file of one robot only: v1 or v2 must be named
    std::string_view extension;      // how the name of the file it writes ends: ".yaml"
};
[[nodiscard]] std::vector<export_entry> list_exports();

// The version, "3.0.0".
[[nodiscard]] std::string_view version();

}  // namespace vexlo
