#include <gtest/gtest.h>

#include <cstdio>
#include <iomanip>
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

// Each channel and status: legacy rows with their notes among the answers, rows with notes on
// standard error, standard input read from the text given, the listings, the whole remotes.
TEST(Library, RunsAsTheBinaryDoes) {
    const std::string walk = run_vexlo_binary({"-v1cmd", "-raw", "walk_forward"}).out;
    const std::string pronto = run_vexlo_binary({"-v1cmd", "-pronto", "walk_forward"}).out;
    const std::vector<std::vector<std::string>> cases = {
        {"-v1cmd", "-v1hex", "walk_forward"}, {"-v1hex", "-v1cmd", "86"}, {"-pronto", "-v1cmd", pronto},
        {"-pronto", "-v2cmd", "0000 0070 0000 0002 0105 0082 0021 07A3"}, {"-v1cmd", "-v2hex", "walk_forward"},
        {"-raw", "-v1cmd", walk}, {"-raw", "-v1cmd", "1 2 3"}, {"-raw", "-v2cmd", "-"}, {"-auto", "-flipper", "-"},
        {"-v1cmd", "-svg", "walk_forward"}, {"-v2cmd", "-sendir", "stop"}, {"-nope", "-v1cmd", "x"}, {"-v1cmd", "-v1hex"},
        {"-commands"}, {"-commandsv2"}, {"--version"}, {"-x"}, {}, {"-export", "homeassistant", "v1", "remote.den"},
        {"-export", "flipper"}, {"-export", "lircd"}, {"-export", "esphome", "v2"},
    };
    for (const auto& operands : cases) expect_as_binary(operands, walk + "\n" + walk);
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

// Everything a run says it also gives as values, in the order said, each with the line that
// standard error shows (or, in the first tool's rows, the answers, where a refusal of a code or a
// text stands as its reason alone); notes and warnings leave the status 0.
TEST(Library, SaysEachDiagnosticAsAValue) {
    const std::string walk = run_vexlo_binary({"-v1cmd", "-raw", "walk_forward"}).out;
    const std::string pronto_65 = "0000 0065" + run_vexlo_binary({"-v1cmd", "-pronto", "walk_forward"}).out.substr(9);
    const std::string flipper = run_vexlo_binary({"-v1cmd", "-flipper", "walk_forward"}).out;
    const struct {
        std::vector<std::string> operands;
        std::string input;
        std::vector<std::pair<vexlo::fault_kind, std::string>> said;
        int status;
        bool bare = false;  // said among the answers without "vexlo: "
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
        {{"-v1hex", "-v1cmd", "0x8f"}, "", {{vexlo::FAULT_V1_CODE_UNNAMED, "v1_code_unnamed refusal {0 0 0}"}}, 1, true},
        {{"-v2hex", "-v2cmd", "0x308"}, "", {{vexlo::FAULT_NOT_RECOGNIZED, "not_recognized refusal {0 0 0}"}}, 1, true},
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
            lines += (c.bare ? r.said[i].text.substr(7) : r.said[i].text) + "\n";
        }
        // The first tool's rows say theirs among the answers.
        if (c.operands[0] == "-pronto" || c.operands[0] == "-uirt" || c.bare)
            EXPECT_TRUE(r.output.starts_with(lines)) << r.output;
        else
            EXPECT_EQ(r.diagnostics, lines);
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
    };
    for (const auto& pair : pairs)
        for (const auto& operands : pair) expect_as_binary(operands, walk);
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
