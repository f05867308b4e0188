#include <gtest/gtest.h>

#include <cstdio>
#include <set>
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
        {"-export", "flipper"}, {"-export", "lircd"}, {"-export", "esphome", "v2"}, {"-v1cmd", "-v1hex", std::string("walk\0x", 6)},
    };
    for (const auto& operands : cases) expect_as_binary(operands, walk + "\n" + walk);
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
    EXPECT_EQ(vexlo::type_of_text("walk_forward"), "");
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
