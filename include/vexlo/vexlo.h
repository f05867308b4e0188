#pragma once

// vexlo as a library: the command-line tool's one conversion path, run inside a program. A run
// gives the answer that the tool would write on standard output, the diagnostics it would write
// on standard error, and its exit status, byte for byte, and every note, warning and refusal it
// said as a value:
//
//     const vexlo::reply r = vexlo::convert("-v1cmd", "-pronto", "walk_forward");
//     // r.output "0000 006A 0000 0009 0105 0082 ...\n", r.diagnostics "", r.status 0, r.said {}
//
// The answer stands alone for every row. The first tool's rows (between -v1hex, -v2hex, -v1cmd,
// -v2cmd, -uirt and -pronto), whose command line prints their notes and refusals among the
// answers, give them in diagnostics, each a line beginning "vexlo: " as every other row's:
//
//     vexlo::convert("-v1cmd", "-v1hex", "walk_foward")
//     // r.output "0x0\n", r.diagnostics "vexlo: unrecognized command: walk_foward\n"
//     //                                  "vexlo: did you mean walk_forward?\n", r.status 1
//     // (the command line: "vexlo: unrecognized command: walk_foward\n0x0\n" on standard output)
//
// A run is a value: it works in a context of its own, made for it and gone with it, so that runs
// in several threads at once share nothing and give what they would one after the other. Nothing
// is allocated on the conversion path: a run takes memory for its context (fixed areas, some
// 70 MB, most of them a library file's, taken once a thread and touched only as far as the run
// needs), a copy of its operands and the reply. A run is exception-safe: where the reply cannot
// grow (std::bad_alloc), the exception leaves run with nothing of the run left behind.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kinds.h"

namespace vexlo {

// A note, warning or refusal a run said, as a value: its kind (the stable list of vexlo/kinds.h)
// and figures, where it stands, and the line that said it.
struct diagnostic {
    fault_kind kind;
    std::string_view kind_name;     // the kind's stable name: "unknown_name"
    fault_severity severity;        // a refusal makes the status 1
    std::uint64_t figures[3];       // its numbers, as kinds.h says of each kind
    double value;                   // a frequency in Hz, of the carrier lines
    std::string word;               // the text at fault, as the line quotes it
    std::string name;               // a second text the kind quotes
    std::string_view field;         // the field of a format it names ("period count"), or ""
    std::uint32_t line;             // the line of standard input it stands on, or 0
    std::uint32_t frame;            // the frame, from 1, or 0
    std::uint32_t signal;           // the signal of a file of signals, from 1, or 0
    std::string signal_name;        // that signal's name
    std::string text;               // the line as standard error shows it, without its newline
};

// What a run wrote on each channel, its exit status (0, or 1 when anything was refused), and what
// it said, in the order said: each of said is a line of diagnostics, and each line of diagnostics
// is one of said.
struct reply {
    std::string output;       // standard output: the answer alone
    std::string diagnostics;  // standard error: notes, warnings and refusals, one line each
    int status;
    std::vector<diagnostic> said;
};

// "vexlo OPERANDS...": the operands after the program's name, with input read as standard
// input (by the operand "-"). run({"-commands"}) lists Sapien v1's commands. An operand that
// holds a NUL byte, which no command line can pass, is refused: "vexlo: the operand holds a NUL
// byte at character N", status 1.
[[nodiscard]] reply run(std::span<const std::string_view> operands, std::string_view input = {});
[[nodiscard]] reply run(std::initializer_list<std::string_view> operands, std::string_view input = {});

// "vexlo FROM TO TEXT": convert("-v1hex", "-v1cmd", "0x86") -> {"walk_forward\n", "", 0};
// convert("-raw", "-v1cmd", "1 2 3") -> {"", "vexlo: frame 1: 1 bit, where the robots send 8 or 12\n", 1};
// convert("-v1hex", "-v1cmd", "0x8f") -> {"", "vexlo: unrecongized code\n", 1} (on the command line,
// "unrecongized code" among the answers).
[[nodiscard]] reply convert(std::string_view from, std::string_view to, std::string_view text);

// The tool itself, on the process's standard input, output and error: what main calls. The first
// tool's rows print their notes and refusals among their answers, as that tool did.
[[nodiscard]] int run_tool(int argc, const char* const* argv);

// The types, in the order of the usage text: "-v1hex", "sapien v1 hex code (8 bit)", ...
struct type_entry {
    std::string_view option;
    std::string_view description;
    bool source;  // it may stand first (FROM)
    bool target;  // it may stand second (TO)
    int robot;    // 1 or 2 for a robot's codes and names, 0 for a signal's texts
    bool first_tool;  // one of the first tool's six: its rows among them print their notes among
                      // their answers on the command line, and give them in diagnostics here
};
[[nodiscard]] std::vector<type_entry> list_types();

// Whether two types convert one into the other: "-v1cmd", "-v2hex" -> false.
[[nodiscard]] bool converts(std::string_view from, std::string_view to);

// The type a text is told to be by its form, as -auto tells it where it converts to target
// ("-pronto", "-raw", "-v1cmd", ...), or "" for none of the forms, and for a code, or a name of
// both robots' commands, where the target names no robot (a type of signals, or none):
// type_of_text("stop", "-v2hex") -> "-v2cmd"; type_of_text("stop") -> ""; type_of_text("walk_forward") -> "-v1cmd".
[[nodiscard]] std::string_view type_of_text(std::string_view text, std::string_view target = {});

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
    bool package;                    // a Home Assistant package, for packages/ beside configuration.yaml
};
[[nodiscard]] std::vector<export_entry> list_exports();

// The version, "3.0.0".
[[nodiscard]] std::string_view version();

}  // namespace vexlo
