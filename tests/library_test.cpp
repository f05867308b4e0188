#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <vexlo/vexlo.h>

#include "run_binary.h"

namespace {

using vexlo::testing::join;
using vexlo::testing::run_vexlo_binary;

// A library run against the binary's run of the same operands and standard input.
void expect_as_binary(const std::vector<std::string>& operands, const std::string& input = "") {
    SCOPED_TRACE(join(operands));
    const std::vector<std::string_view> views(operands.begin(), operands.end());
    const vexlo::reply r = vexlo::run(views, input);
    const auto want = run_vexlo_binary(operands, input);
    EXPECT_EQ(r.output, want.out);
    EXPECT_EQ(r.diagnostics, want.err);
    EXPECT_EQ(r.status, want.status);
}

// Each channel and status of the rows beyond the first tool's: rows with notes on standard
// error, standard input read from the text given, the listings, the usage text, the whole remotes.
TEST(Library, RunsAsTheBinaryDoes) {
    const std::string walk = run_vexlo_binary({"-v1cmd", "-raw", "walk_forward"}).out;
    const std::vector<std::vector<std::string>> cases = {
        {"-raw", "-v1cmd", walk}, {"-raw", "-v1cmd", "1 2 3"}, {"-raw", "-v2cmd", "-"}, {"-auto", "-flipper", "-"},
        {"-v1cmd", "-svg", "walk_forward"}, {"-v2cmd", "-sendir", "stop"}, {"-v1cmd", "-raw", "walk_foward"},
        {"-commands"}, {"-commandsv2"}, {"--version"}, {"-x"}, {}, {"-export", "homeassistant", "v1", "remote.den"},
        {"-export", "flipper"}, {"-export", "lircd"}, {"-export", "esphome", "v2"},
    };
    for (const auto& operands : cases) expect_as_binary(operands, walk + "\n" + walk);
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool all_hex(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_hex_digit); }

// Whether a line of a first tool's row has the form of the target's answer: a code "0x" and
// lower-case digits, a name of the robot's commands (a Sapien v2 family's direction 0 also by
// its bare name, "_walking"), a UIRT text "R" and digits, a Pronto text of four-digit words
// apart by one space (the last followed by one or not), or an empty line (a text of no value).
bool is_answer(std::string_view line, const vexlo::type_entry& to, const std::set<std::string, std::less<>>& names) {
    if (line.empty()) return true;
    if (to.robot != 0)
        return line.starts_with("0x") ? all_hex(line.substr(2)) && line.substr(2).find_first_of("ABCDEF") == std::string_view::npos
                                      : names.find(line) != names.end();
    if (line.starts_with('R')) return all_hex(line.substr(1));
    if (line.ends_with(' ')) line.remove_suffix(1);
    for (std::size_t at = 0;; at += 5) {
        if (line.size() < at + 4 || !all_hex(line.substr(at, 4))) return false;
        if (line.size() == at + 4) return true;
        if (line[at + 4] != ' ') return false;
    }
}

// The names a robot's codes are answered with.
std::set<std::string, std::less<>> command_names(int robot) {
    std::set<std::string, std::less<>> names;
    for (const vexlo::command_entry& c : vexlo::list_commands(robot)) {
        names.insert(c.name);
        if (c.name.starts_with("D0_")) names.insert(c.name.substr(2));
    }
    return names;
}

// A line as standard error shows it: a carriage return as "\r", any other control character as "\xhh".
std::string without_controls(std::string_view line) {
    std::string shown;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            shown += hex;
        }
    }
    return shown;
}

// A first tool's row, run by the library and by the binary, whose standard output and standard
// error are read as one stream in the order written: the library's output is the binary's
// answers (the lines of the target's form, as they stand) and its diagnostics every other line,
// each beginning "vexlo: " (put before those the binary prints without it) and written as
// standard error writes it; each is one of said.
void expect_split_as_binary(const std::vector<std::string>& operands, const std::string& input = "") {
    SCOPED_TRACE(join(operands));
    const std::vector<std::string_view> views(operands.begin(), operands.end());
    const vexlo::reply r = vexlo::run(views, input);
    const auto binary = vexlo::testing::run_vexlo_binary_one_stream(operands, input);
    const std::vector<vexlo::type_entry> types = vexlo::list_types();
    const auto to = operands.size() < 2 ? types.end() : std::find_if(types.begin(), types.end(), [&](const vexlo::type_entry& t) { return t.option == operands[1]; });
    const std::set<std::string, std::less<>> names = to == types.end() || to->robot == 0 ? std::set<std::string, std::less<>>{} : command_names(to->robot);
    std::string output, diagnostics;
    for (std::size_t at = 0; at < binary.out.size();) {
        const std::size_t end = std::min(binary.out.find('\n', at), binary.out.size());
        const std::string_view line = std::string_view(binary.out).substr(at, end - at);
        const bool newline = end < binary.out.size();
        if (to != types.end() && is_answer(line, *to, names)) {
            output.append(line);
            if (newline) output += '\n';
        } else {
            diagnostics += (line.starts_with("vexlo: ") ? "" : "vexlo: ") + without_controls(line) + "\n";
        }
        at = end + 1;
    }
    EXPECT_EQ(r.output, output);
    EXPECT_EQ(r.diagnostics, diagnostics);
    EXPECT_EQ(r.status, binary.status);
    std::string said;
    for (const vexlo::diagnostic& d : r.said) said += d.text + "\n";
    EXPECT_EQ(said, r.diagnostics);
}

// The first tool's rows keep their answers and their notes apart in the library, where the command
// line prints both on standard output: every pair of its types, on codes and names at each robot's
// limit and past it, names that name nothing or hold control characters, texts good and bad, one
// operand or a text a line of standard input, and its refusals of the operands themselves.
TEST(Library, KeepsTheFirstToolsAnswersApartFromItsNotes) {
    const auto made = [](std::vector<std::string> operands) {
        std::string text = run_vexlo_binary(operands).out;
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return text;
    };
    const std::string uirt_86 = made({"-v1cmd", "-uirt", "walk_forward"}), uirt_303 = made({"-v2cmd", "-uirt", "D3_walking"});
    const std::string pronto_86 = made({"-v1cmd", "-pronto", "walk_forward"}), pronto_303 = made({"-v2cmd", "-pronto", "D3_walking"});
    const std::string pronto_65 = "0000 0065" + pronto_86.substr(9);
    // The operands of each type, and the standard input of its "-".
    const std::map<std::string, std::pair<std::vector<std::string>, std::string>, std::less<>> read = {
        {"-v1hex", {{"0x86", "0x8f", "0xff", "0x100", "0x0", "0x", "86"}, ""}},
        {"-v2hex", {{"0x303", "0x300", "0x308", "0xfff", "0x1000", "0x0", "303"}, ""}},
        {"-v1cmd", {{"walk_forward", "stop", "walk_foward", "walk\tfo\x7fo\rx", "D3_walking"}, ""}},
        {"-v2cmd", {{"D3_walking", "_walking", "stop", "D3_walkng", "D8_walking", "walk_forward"}, ""}},
        {"-uirt", {{uirt_86, uirt_303, "R", "R0800", "xyz", "-"}, uirt_86 + "\nxyz\n" + uirt_303 + "\n"}},
        {"-pronto", {{pronto_86, pronto_303, pronto_65, "0000 0065 0000 0000", "0000", "xyz", "-"}, pronto_86 + "\nxyz\n" + pronto_303 + "\n"}},
    };
    std::vector<std::string> first;
    for (const vexlo::type_entry& t : vexlo::list_types())
        if (t.first_tool) first.emplace_back(t.option);
    ASSERT_EQ(first.size(), read.size());
    for (const std::string& from : first) {
        const auto it = read.find(from);
        ASSERT_NE(it, read.end()) << from;
        for (const std::string& to : first)
            for (const std::string& operand : it->second.first) expect_split_as_binary({from, to, operand}, it->second.second);
        for (const std::string& to : first) expect_split_as_binary({from, to});
        expect_split_as_binary({from, "-nope", it->second.first[0]});
    }
    expect_split_as_binary({"-nope", "-v1cmd", "x"});
    // A row of the first tool's is itself in the split: its notes apart, its answers as the binary's.
    const vexlo::reply r = vexlo::convert("-v1cmd", "-v1hex", "walk_foward");
    EXPECT_EQ(r.output, "0x0\n");
    EXPECT_EQ(r.diagnostics, "vexlo: unrecognized command: walk_foward\nvexlo: did you mean walk_forward?\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(vexlo::convert("-uirt", "-v1cmd", uirt_86).output, "walk_forward");
}

// An operand that holds a NUL byte, which no command line can pass, is refused by where the
// byte stands, before anything else is read of the operands.
TEST(Library, RefusesAnOperandThatHoldsANulByte) {
    const struct {
        std::vector<std::string> operands;
        std::uint64_t at;
    } cases[] = {
        {{"-v1cmd", "-v1hex", std::string("walk\0x", 6)}, 5},
        {{std::string("\0-v1cmd", 7), "-v1hex", "walk_forward"}, 1},
        {{"-v1cmd", "-raw", std::string("walk_forward\0", 13)}, 13},
        {{"-commands", std::string(1, '\0')}, 1},
        {{"-raw", "-v1cmd", "-", std::string("+844\0", 5)}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(join(c.operands));
        const std::vector<std::string_view> views(c.operands.begin(), c.operands.end());
        const vexlo::reply r = vexlo::run(views);
        EXPECT_EQ(r.output, "");
        EXPECT_EQ(r.diagnostics, "vexlo: the operand holds a NUL byte at character " + std::to_string(c.at) + "\n");
        EXPECT_EQ(r.status, 1);
        ASSERT_EQ(r.said.size(), 1u);
        EXPECT_EQ(r.said[0].kind, vexlo::FAULT_OPERAND_NUL);
        EXPECT_EQ(r.said[0].figures[0], c.at);
        EXPECT_EQ(r.said[0].text + "\n", r.diagnostics);
    }
}

// A diagnostic's values in one line: its stable name, its weight, its figures, and what else it names.
std::string described(const vexlo::diagnostic& d) {
    std::ostringstream s;
    s << d.kind_name << (d.severity == vexlo::SEVERITY_REFUSAL ? " refusal" : d.severity == vexlo::SEVERITY_WARNING ? " warning" : " note");
    s << " {" << d.figures[0] << " " << d.figures[1] << " " << d.figures[2] << "}";
    if (d.value != 0) s << " value " << std::fixed << std::setprecision(6) << d.value;
    if (!d.word.empty()) s << " word \"" << d.word << "\"";
    if (!d.name.empty()) s << " name \"" << d.name << "\"";
    if (!d.field.empty()) s << " field " << d.field;
    if (d.line != 0) s << " line " << d.line;
    if (d.frame != 0) s << " frame " << d.frame;
    if (d.signal != 0) s << " signal " << d.signal << " (" << d.signal_name << ")";
    return s.str();
}

// Everything a run says it also gives as values, in the order said, each with its line of
// diagnostics (in the first tool's rows too); notes and warnings leave the status 0.
TEST(Library, SaysEachDiagnosticAsAValue) {
    const std::string walk = run_vexlo_binary({"-v1cmd", "-raw", "walk_forward"}).out;
    const std::string pronto_65 = "0000 0065" + run_vexlo_binary({"-v1cmd", "-pronto", "walk_forward"}).out.substr(9);
    const std::string flipper = run_vexlo_binary({"-v1cmd", "-flipper", "walk_forward"}).out;
    const struct {
        std::vector<std::string> operands;
        std::string input;
        std::vector<std::pair<vexlo::fault_kind, std::string>> said;
        int status;
    } cases[] = {
        {{"-raw", "-v1cmd", "1 2 3"}, "", {{vexlo::FAULT_RAW_BIT_COUNT, "raw_bit_count refusal {1 0 0} frame 1"}}, 1},
        {{"-v1cmd", "-raw", "walk_foward"}, "",
         {{vexlo::FAULT_UNKNOWN_NAME, "unknown_name refusal {0 0 0} word \"walk_foward\""}, {vexlo::FAULT_HINT, "hint note {0 0 0} word \"walk_forward\""}}, 1},
        {{"-v1hex", "-raw", "0x186"}, "", {{vexlo::FAULT_CODE_TOO_WIDE, "code_too_wide refusal {255 0 0} word \"0x186\" name \"Sapien v1\""}}, 1},
        {{"-raw", "-v2hex", "-"}, walk + "timeout 1\n" + walk, {{vexlo::FAULT_RAW_V1_COMMAND, "raw_v1_command refusal {0 0 0} line 1 frame 1"},
                                                                 {vexlo::FAULT_RAW_V1_COMMAND, "raw_v1_command refusal {0 0 0} line 3 frame 2"}}, 1},
        {{"-flipper", "-v2cmd", "-"}, flipper, {{vexlo::FAULT_RAW_V1_COMMAND, "raw_v1_command refusal {0 0 0} line 8 frame 1 signal 1 (walk_forward)"}}, 1},
        {{"-sendir", "-v1cmd", "sendir,1:1,1,39105,1,1,65536,130"}, "", {{vexlo::FAULT_FIELD_ABOVE, "field_above refusal {65535 0 0} word \"65536\" field period count"}}, 1},
        {{"-tuya", "-v1cmd", "BRIa/Aw="}, "", {{vexlo::FAULT_TUYA_LITERAL_CUT, "tuya_literal_cut refusal {1 6 4}"}}, 1},
        {{"-v1hex", "-v1cmd", "0x8f"}, "", {{vexlo::FAULT_V1_CODE_UNNAMED, "v1_code_unnamed refusal {0 0 0}"}}, 1},
        {{"-v2hex", "-v2cmd", "0x308"}, "", {{vexlo::FAULT_NOT_RECOGNIZED, "not_recognized refusal {0 0 0}"}}, 1},
        {{"-raw", "-v1cmd", "carrier 36000\n" + walk}, "", {{vexlo::FAULT_CARRIER_UNEXPECTED, "carrier_unexpected warning {0 0 0} value 36000.000000"}}, 0},
        {{"-pronto", "-v1hex", pronto_65}, "", {{vexlo::FAULT_CARRIER_UNEXPECTED, "carrier_unexpected warning {0 0 0} value 41041.049505"}}, 0},
        {{"-uirt", "-pronto", "R21808"}, "", {{vexlo::FAULT_CARRIER_ASSUMED, "carrier_assumed note {0 0 0}"}}, 0},
        {{"-v1cmd", "-v1hex", "walk_forward"}, "", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(join(c.operands));
        const std::vector<std::string_view> views(c.operands.begin(), c.operands.end());
        const vexlo::reply r = vexlo::run(views, c.input);
        EXPECT_EQ(r.status, c.status);
        ASSERT_EQ(r.said.size(), c.said.size());
        std::string lines;
        for (std::size_t i = 0; i < c.said.size(); ++i) {
            EXPECT_EQ(r.said[i].kind, c.said[i].first);
            EXPECT_EQ(described(r.said[i]), c.said[i].second);
            ASSERT_TRUE(r.said[i].text.starts_with("vexlo: ")) << r.said[i].text;
            lines += r.said[i].text + "\n";
        }
        EXPECT_EQ(r.diagnostics, lines);
    }
}

// -auto reads a robot's names and codes as the binary does: a code of the target's robot up to
// its largest (0xff, 0xfff) and refused one past it, a name of both robots' commands as the
// target's robot's, and, where the target names no robot, a code or a name of both refused with
// the two types that read it; each refusal a diagnostic with its figures.
TEST(Library, AutoReadsTheNamesAndCodesOfTheTargetsRobot) {
    const std::string pronto_86 = vexlo::convert("-v1cmd", "-pronto", "walk_forward").output;
    const struct {
        std::vector<std::string> operands;
        std::string input, output;
        std::string said;  // the one diagnostic, described, or ""
        int status;
    } cases[] = {
        {{"-auto", "-v1hex", "0xff"}, "", "0xff\n", "", 0},
        {{"-auto", "-v1hex", "0x100"}, "", "", "code_too_wide refusal {255 0 0} word \"0x100\" name \"Sapien v1\"", 1},
        {{"-auto", "-v2hex", "0xfff"}, "", "0xfff\n", "", 0},
        {{"-auto", "-v2hex", "0x1000"}, "", "", "code_too_wide refusal {4095 0 0} word \"0x1000\" name \"Sapien v2\"", 1},
        {{"-auto", "-v1hex", "-"}, "0xff\n0x100\n0x86\n", "0xff\n0x86\n", "code_too_wide refusal {255 0 0} word \"0x100\" name \"Sapien v1\" line 2", 1},
        {{"-auto", "-v2hex", "-"}, "0xfff\n0x1000\n0x303\n", "0xfff\n0x303\n", "code_too_wide refusal {4095 0 0} word \"0x1000\" name \"Sapien v2\" line 2", 1},
        {{"-auto", "-v2cmd", "0x303"}, "", "D3_walking\n", "", 0},
        {{"-auto", "-v1hex", "walk_forward"}, "", "0x86\n", "", 0},
        {{"-auto", "-v1hex", "stop"}, "", "0x8e\n", "", 0},
        {{"-auto", "-v2hex", "stop"}, "", "0x3aa\n", "", 0},
        {{"-auto", "-pronto", "walk_forward"}, "", pronto_86, "", 0},
        {{"-auto", "-v2cmd", "walk_forward"}, "", "", "name_of_other refusal {1 2 0} word \"walk_forward\"", 1},
        {{"-auto", "-pronto", "stop"}, "", "", "name_of_both refusal {142 938 0} word \"stop\" name \"-v1cmd or -v2cmd\"", 1},
        {{"-auto", "-pronto", "0x86"}, "", "", "code_of_either refusal {0 0 0} word \"0x86\" name \"-v1hex or -v2hex\"", 1},
    };
    for (const auto& c : cases) {
        expect_as_binary(c.operands, c.input);
        SCOPED_TRACE(join(c.operands));
        const std::vector<std::string_view> views(c.operands.begin(), c.operands.end());
        const vexlo::reply r = vexlo::run(views, c.input);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.status, c.status);
        ASSERT_EQ(r.said.size(), c.said.empty() ? 0u : 1u);
        if (!c.said.empty()) {
            EXPECT_EQ(described(r.said[0]), c.said);
        }
    }
}

// Every run starts afresh: a Flipper file's header, a picture's frames, a piece of standard
// input read to tell its form, and the channel of the notes are not left over from the last run.
TEST(Library, NothingIsLeftOverFromTheRunBefore) {
    const std::string walk = run_vexlo_binary({"-v1cmd", "-raw", "walk_forward"}).out;
    const std::vector<std::vector<std::string>> pairs[] = {
        {{"-v1cmd", "-flipper", "walk_forward"}, {"-v1cmd", "-flipper", "walk_forward"}},
        {{"-v1cmd", "-svg", "walk_forward"}, {"-v2cmd", "-svg", "stop"}},
        {{"-auto", "-v1cmd", "-"}, {"-auto", "-v1cmd", "-"}},
        {{"-raw", "-v1cmd", "1 2"}, {"-v1hex", "-v1cmd", "86"}},
        {{"-v1hex", "-v1cmd", "86"}, {"-raw", "-v1cmd", "1 2"}},
    };
    const std::vector<vexlo::type_entry> types = vexlo::list_types();
    const auto first_tools = [&types](const std::string& option) {
        return std::any_of(types.begin(), types.end(), [&](const vexlo::type_entry& t) { return t.first_tool && t.option == option; });
    };
    for (const auto& pair : pairs)
        for (const auto& operands : pair)
            if (first_tools(operands[0]) && first_tools(operands[1]))
                expect_split_as_binary(operands, walk);
            else
                expect_as_binary(operands, walk);
}

TEST(Library, ListsWhatTheToolTakes) {
    const std::string usage = run_vexlo_binary({"-h"}).out;
    for (const vexlo::type_entry& t : vexlo::list_types()) {
        EXPECT_NE(usage.find(std::string(t.option) + " "), std::string::npos) << t.option;
        EXPECT_TRUE(t.source || t.target) << t.option;
    }
    EXPECT_TRUE(vexlo::converts("-v1cmd", "-pronto"));
    EXPECT_FALSE(vexlo::converts("-v1cmd", "-v2hex"));
    EXPECT_FALSE(vexlo::converts("-svg", "-raw"));
    EXPECT_FALSE(vexlo::converts("-nope", "-raw"));
    EXPECT_EQ(vexlo::type_of_text(run_vexlo_binary({"-v2cmd", "-sendir", "stop"}).out), "-sendir");
    // A robot's code or name is told as the target's robot reads it; without one, a code and a
    // name of both robots' commands are told as neither.
    EXPECT_EQ(vexlo::type_of_text("walk_forward"), "-v1cmd");
    EXPECT_EQ(vexlo::type_of_text("D3_walking", "-pronto"), "-v2cmd");
    EXPECT_EQ(vexlo::type_of_text("stop"), "");
    EXPECT_EQ(vexlo::type_of_text("stop", "-v2hex"), "-v2cmd");
    EXPECT_EQ(vexlo::type_of_text("walk_forward", "-v2hex"), "-v2cmd");  // which says it is Sapien v1's
    EXPECT_EQ(vexlo::type_of_text("0x86"), "");
    EXPECT_EQ(vexlo::type_of_text("0x86", "-v1cmd"), "-v1hex");
    EXPECT_EQ(vexlo::type_of_text("walk_foward"), "");
    // Every command listed names its code, as the binary reads it.
    for (int robot : {1, 2})
        for (const vexlo::command_entry& c : vexlo::list_commands(robot)) {
            const auto r = vexlo::convert(robot == 1 ? "-v1cmd" : "-v2cmd", robot == 1 ? "-v1hex" : "-v2hex", c.name);
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%x\n", static_cast<unsigned>(c.code));
            EXPECT_EQ(r.output, hex) << c.name;
        }
    // One name a code: a Sapien v2 family listed member by member, each once.
    for (int robot : {1, 2}) {
        std::set<std::int32_t> codes;
        std::set<std::string> names;
        for (const vexlo::command_entry& c : vexlo::list_commands(robot)) {
            EXPECT_TRUE(codes.insert(c.code).second) << c.name;
            EXPECT_TRUE(names.insert(c.name).second) << c.name;
        }
    }
    for (const vexlo::export_entry& e : vexlo::list_exports()) {
        std::vector<std::string_view> operands = {"-export", e.format, "v1"};
        if (!e.field.empty()) operands.push_back(e.field_default);
        EXPECT_EQ(vexlo::run(operands).status, 0) << e.format;
    }
    EXPECT_EQ(vexlo::version(), VEXLO_VERSION);
}

}  // namespace
