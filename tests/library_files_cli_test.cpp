// The code libraries through the binary: files refused whole with nothing written, codes refused
// one by one with the rest written, names escaped, numbered and cut as each target holds them,
// -auto telling each library and each JSON line, and the whole remotes as libraries.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/types.h"
#include "run_binary.h"

namespace {

using vexlo::testing::cli_case;
using vexlo::testing::expect_run;
using vexlo::testing::expect_runs;
using vexlo::testing::refused;
using vexlo::testing::run_result;
using vexlo::testing::run_vexlo_binary;

std::string path_of(const std::string& name) { return std::string(VEXLO_TEST_DATA) + "/libraries/" + name; }
std::string fixture(const std::string& name) {
    std::ifstream in(path_of(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
std::string chomped(std::string s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}
std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

const std::string walk = chomped(run_vexlo_binary({"-v1cmd", "-broadlink", "walk_forward"}).out);
const std::string stop = chomped(run_vexlo_binary({"-v2cmd", "-broadlink", "stop"}).out);
const std::string walk_pronto = chomped(run_vexlo_binary({"-v1cmd", "-pronto", "walk_forward"}).out);
std::string store(const std::string& data) { return R"({"key": "broadlink_remote_0", "data": )" + data + "}"; }
std::string wig(const std::string& rest) { return R"({"format": "hair-wig/3", "name": "a", )" + rest + "}"; }
std::string signal(const std::string& alias) { return R"({"alias": ")" + alias + R"(", "pronto": ")" + walk_pronto + R"("})"; }

// A file that is no JSON, or no file of its kind, is refused whole by its line and the path to
// what is at fault: nothing is written, whatever the target.
TEST(LibraryFilesCli, FilesRefusedWhole) {
    const std::string smartir_read = "Broadlink Base64, Broadlink Hex, Broadlink Pronto, Xiaomi Pronto, LOOKin Pronto, ESPHome Raw, MQTT Raw, UFOR11 Raw";
    const std::string cut = fixture("ha-broadlink-codes-storage-excerpt.json").substr(0, 200);
    const struct {
        std::string option, text, err;
    } cases[] = {
        {"-hastore", cut, "vexlo: line 7: \"data\"/\"tv\"/\"power_off\": a string without its closing quote\n"},
        {"-hastore", store(R"({"tv": {"a": ")" + walk + R"(",)" "\n" R"("a": ")" + walk + "\"}})"),
         "vexlo: line 2: \"data\"/\"tv\": the key \"a\" stands twice in one object, first on line 1\n"},
        {"-hastore", store("[]"), "vexlo: line 1: \"data\" should be a JSON object\n"},
        {"-hastore", store(R"({"tv": []})"), "vexlo: line 1: \"data\"/\"tv\" should be a JSON object\n"},
        {"-hastore", R"({"key": "broadlink_remote_0"})", "vexlo: line 1: the file has no \"data\", which a Home Assistant Broadlink store needs\n"},
        {"-hastore", std::string("[").append(store("{}")).append("]"), "vexlo: line 1: the top value should be a JSON object\n"},
        {"-hastore", store(R"({"t\u00e9": {"a": ")" + walk + "\"}}") + " x", "vexlo: line 1: the JSON file goes on after its value: x\n"},
        {"-hastore", store("{\"t\xff\": {}}"), "vexlo: line 1: \"data\": the byte 0xff begins no UTF-8 character\n"},
        {"-smartir", R"({"supportedController": "ZHA", "commandsEncoding": "Raw", "commands": {}})",
         "vexlo: line 1: SmartIR codes of ZHA Raw are not read: vexlo reads those of " + smartir_read + "\n"},
        {"-smartir", R"({"supportedController": "Xiaomi", "commandsEncoding": "Raw", "commands": {}})",
         "vexlo: line 1: SmartIR codes of Xiaomi Raw are not read: vexlo reads those of " + smartir_read + "\n"},
        {"-smartir", R"({"commandsEncoding": "Raw", "commands": {}})", "vexlo: line 1: the file has no \"supportedController\", which a SmartIR device file needs\n"},
        {"-smartir", R"({"supportedController": "Broadlink", "commands": {}})", "vexlo: line 1: the file has no \"commandsEncoding\", which a SmartIR device file needs\n"},
        {"-smartir", R"({"supportedController": "Broadlink", "commandsEncoding": "Base64"})", "vexlo: line 1: the file has no \"commands\", which a SmartIR device file needs\n"},
        {"-smartir", R"({"supportedController": "Broadlink", "commandsEncoding": 5, "commands": {}})", "vexlo: line 1: \"commandsEncoding\" should be a string\n"},
        {"-smartir", R"({"supportedController": "Broadlink", "commandsEncoding": "Base64", "commands": []})", "vexlo: line 1: \"commands\" should be a JSON object\n"},
        {"-wig", R"({"format": "hair-wig/4", "name": "a", "signals": []})", "vexlo: line 1: the format \"hair-wig/4\" is not one vexlo reads: hair-wig/1 to hair-wig/3\n"},
        {"-wig", R"({"format": "hair-wig/0", "name": "a", "signals": []})", "vexlo: line 1: the format \"hair-wig/0\" is not one vexlo reads: hair-wig/1 to hair-wig/3\n"},
        {"-wig", R"({"format": "hair-wig/", "name": "a", "signals": []})", "vexlo: line 1: the format \"hair-wig/\" is not one vexlo reads: hair-wig/1 to hair-wig/3\n"},
        {"-wig", R"({"format": "hair-wig/03", "name": "a", "signals": []})", "vexlo: line 1: the format \"hair-wig/03\" is not one vexlo reads: hair-wig/1 to hair-wig/3\n"},
        {"-wig", R"({"format": "hair-wig/4294967299", "name": "a", "signals": []})",  // 3 more than 2^32
         "vexlo: line 1: the format \"hair-wig/4294967299\" is not one vexlo reads: hair-wig/1 to hair-wig/3\n"},
        {"-wig", R"({"format": 3, "name": "a", "signals": []})", "vexlo: line 1: the format 3 is not one vexlo reads: hair-wig/1 to hair-wig/3\n"},
        {"-wig", R"({"name": "a", "signals": []})", "vexlo: line 1: the file has no \"format\", which a HAIR wig needs\n"},
        {"-wig", R"({"format": "hair-wig/3", "signals": []})", "vexlo: line 1: the file has no \"name\", which a HAIR wig needs\n"},
        {"-wig", R"({"format": "hair-wig/3", "name": 5, "signals": []})", "vexlo: line 1: \"name\" should be a string\n"},
        {"-wig", wig("\"brand\": \"b\""), "vexlo: line 1: the file has no \"signals\", which a HAIR wig needs\n"},
        {"-wig", wig(R"("signals": {})"), "vexlo: line 1: \"signals\" should be a list\n"},
        {"-wig", wig(R"("signals": [)" + signal("ok") + ",\n" R"({"pronto": ")" + walk_pronto + "\"}]"),
         "vexlo: line 2: the file has no \"alias\", which a HAIR wig needs\n"},
        {"-wig", wig(R"("signals": [{"alias": "x"}])"), "vexlo: line 1: the file has no \"pronto\", which a HAIR wig needs\n"},
        {"-wig", wig(R"("signals": [{"alias": 1, "pronto": ""}])"), "vexlo: line 1: \"signals\"/0/\"alias\" should be a string\n"},
        {"-wig", wig(R"("climate": {"cells": []})"), "vexlo: line 1: the file has no \"off\", which a HAIR wig needs\n"},
        {"-wig", wig(R"("climate": {"off": ")" + walk_pronto + "\"}"), "vexlo: line 1: the file has no \"cells\", which a HAIR wig needs\n"},
        {"-wig", wig(R"("climate": {"off": ")" + walk_pronto + R"(", "cells": [{"pronto": ")" + walk_pronto + "\"}]}"),
         "vexlo: line 1: the file has no \"mode\", which a HAIR wig needs\n"},
        {"-wig", wig(R"("climate": {"off": ")" + walk_pronto + R"(", "cells": [{"mode": "cool", "temp": 22}]})"),
         "vexlo: line 1: the file has no \"pronto\", which a HAIR wig needs\n"},
        {"-wig", wig(R"("climate": {"off": ")" + walk_pronto + R"(", "cells": {}})"), "vexlo: line 1: \"climate\"/\"cells\" should be a list\n"},
    };
    for (const auto& c : cases) {
        for (const std::string target : {"-v1cmd", "-raw", "-wig", "-hastore"}) {
            SCOPED_TRACE(c.option + " " + target + " " + c.text);
            expect_run(refused({c.option, target, "-"}, c.err, c.text));
        }
        if (c.text.starts_with('{')) expect_run(refused({c.option, "-smartir", c.text}, c.err));  // the text itself as the operand
    }
}

// A wig of every format from hair-wig/1 to hair-wig/3 is read.
TEST(LibraryFilesCli, WigFormatsFromTheOldestToTheNewest) {
    for (const std::string version : {"1", "2", "3"}) {
        SCOPED_TRACE(version);
        expect_run({{"-wig", "-v1cmd", R"({"format": "hair-wig/)" + version + R"(", "name": "a", "signals": [)" + signal("x") + "]}"}, "x: walk_forward\n", 0});
    }
}

// A library is one file or text, which can be read.
TEST(LibraryFilesCli, OneFileThatCanBeRead) {
    expect_runs({
        refused({"-hastore", "-raw", path_of("ha-broadlink-codes-storage-excerpt.json"), "x"}, "vexlo: a library is read from one file or text, and x follows it\n"),
        refused({"-wig", "-raw", path_of("nosuch.wig.json")}, "vexlo: the file " + path_of("nosuch.wig.json") + " could not be read: No such file or directory\n"),
        refused({"-smartir", "-raw", std::string(VEXLO_TEST_DATA)}, "vexlo: the file " + std::string(VEXLO_TEST_DATA) + " could not be read: Is a directory\n"),
    });
}

// A code that is no string, or that its form's reader refuses, is refused by its line, its
// number and its name, and the other codes are written; a file of the same kind leaves it out
// with its key, a toggle's list keeping the other code.
TEST(LibraryFilesCli, CodesRefusedOneByOneAndTheRestWritten) {
    const std::string file = store(std::string("{\"tv\": {\"a\": \"") + walk + "\",\n\"b\": \"nonsense!\",\n\"c\": 5,\n\"d\": [\"" + stop + "\", null],\n\"e\": \"" + walk + "\"}}");
    const std::string b = "vexlo: line 2: signal 2 (tv/b): the text is neither the base64 nor the hexadecimal of a Broadlink packet\n";
    const std::string c = "vexlo: line 3: signal 3 (tv/c): a code should be a string, not 5\n";
    const std::string d2 = "vexlo: line 4: signal 5 (tv/d/2): a code should be a string, not null\n";
    expect_runs({
        {{"-hastore", "-v2cmd", file}, "tv/d/1: stop\n", 1, {},
         "vexlo: line 1: signal 1 (tv/a): a Sapien v1 command, not one of Sapien v2\n" + b + c + d2 +
             "vexlo: line 5: signal 6 (tv/e): a Sapien v1 command, not one of Sapien v2\n"},
        {{"-hastore", "-v1hex", file}, "tv/a: 0x86\ntv/e: 0x86\n", 1, {},
         b + c + "vexlo: line 4: signal 4 (tv/d/1): a Sapien v2 command, not one of Sapien v1\n" + d2},
        {{"-hastore", "-hastore", file},
         "{\n  \"key\": \"broadlink_remote_0\",\n  \"data\": {\n    \"tv\": {\n      \"a\": \"" + walk + "\",\n      \"d\": [\n        \"" + stop +
             "\"\n      ],\n      \"e\": \"" + walk + "\"\n    }\n  }\n}\n",
         1, {}, b + c + d2},
    });
    // A Broadlink code of two packets is one code of a library: its first packet, the second refused.
    const std::string walk_hex = "26001400db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c000d05";
    expect_run({{"-hastore", "-hastore", store(R"({"tv": {"a": ")" + walk_hex + walk_hex + "\"}}")},
                "{\n  \"key\": \"broadlink_remote_0\",\n  \"data\": {\n    \"tv\": {\n      \"a\": \"" + walk + "\"\n    }\n  }\n}\n", 1, {},
                "vexlo: line 1: signal 1 (tv/a): the code holds a second packet, which one code of a library cannot hold\n"});
    // An ESPHome code is a list of timings in a string, written again as SmartIR writes them.
    expect_run({{"-smartir", "-smartir", R"({"supportedController": "ESPHome", "commandsEncoding": "Raw", "commands": {"a": "[6674, -3324,844]",)" "\n" R"("b": "5"}})"},
                "{\n  \"supportedController\": \"ESPHome\",\n  \"commandsEncoding\": \"Raw\",\n  \"commands\": {\n    \"a\": \"[6674, -3324, 844]\"\n  }\n}\n", 1, {},
                "vexlo: line 2: signal 2 (b): the code should be a list\n"});
    // A Tasmota payload of a protocol's JSON names no durations: every code of the real file is
    // refused, and its rewrite keeps all but the codes.
    const run_result mqtt = run_vexlo_binary({"-smartir", "-smartir", path_of("smartir-fan-1175-mqtt.json")});
    EXPECT_EQ(mqtt.status, 1);
    EXPECT_EQ(occurrences(mqtt.err, "tasmota: IRsend with a protocol's JSON names no durations\n"), 7u);
    EXPECT_NE(mqtt.err.find("vexlo: line 24: signal 7 (default/boost): "), std::string::npos);
    EXPECT_NE(mqtt.out.find("\"commands\": {\n    \"default\": {}\n  }"), std::string::npos) << mqtt.out;
}

// Names as a library holds them: keys unescaped and written again escaped as JSON writes them
// (UTF-8 kept), a name given twice numbered, a name under another code's name numbered at that
// step; a name of another source that is no UTF-8 refused by its byte.
TEST(LibraryFilesCli, NamesEscapedAndNumbered) {
    const std::string escaped = store(R"({"t\u00e9l\u00e9": {"a\"b\\c\/d": ")" + walk + R"(", "\ud83d\ude00": ")" + stop + "\"}}");
    const run_result as_wig = run_vexlo_binary({"-hastore", "-wig", escaped});
    EXPECT_NE(as_wig.out.find("\"alias\": \"t\u00e9l\u00e9/a\\\"b\\\\c/d\""), std::string::npos) << as_wig.out;
    EXPECT_NE(as_wig.out.find("\"alias\": \"t\u00e9l\u00e9/\U0001F600\""), std::string::npos) << as_wig.out;
    const std::string flipper_head = "Filetype: IR signals file\nVersion: 1\n";
    const std::string flipper_data = "6683 3326 854 854 854 854 854 854 854 854 854 3326 854 3326 854 854 854\n";
    expect_runs({
        {{"-wig", "-v1cmd", "-"}, "t\u00e9l\u00e9/a\"b\\c/d: walk_forward\n", 1, as_wig.out,
         "vexlo: line 14: signal 2 (t\u00e9l\u00e9/\U0001F600): a Sapien v2 command, not one of Sapien v1\n"},
        {{"-hastore", "-v1cmd", store(R"({"d": {"a": ")" + walk + R"(", "a/b": ")" + walk + R"(", "a_2": ")" + walk + "\"}}")},
         "d/a: walk_forward\nd/a_2/b: walk_forward\nd/a_2_2: walk_forward\n", 0},
        // Each name is numbered from 2, whatever number another name reached before it.
        {{"-wig", "-v1cmd", wig(R"("signals": [)" + signal("x") + ", " + signal("x") + ", " + signal("x") + ", " + signal("y") + ", " + signal("y") + "]")},
         "x: walk_forward\nx_2: walk_forward\nx_3: walk_forward\ny: walk_forward\ny_2: walk_forward\n", 0},
    });
    const std::string durations = "data: 6674 3324 844 844 844 844 844 844 844 844 844 3324 844 3324 844 844 844\n";
    const auto flipper_signal = [&](const std::string& name) { return "#\nname: " + name + "\ntype: raw\nfrequency: 39105\nduty_cycle: 0.33\n" + durations; };
    const run_result numbered = run_vexlo_binary({"-flipper", "-hastore", "-"}, flipper_head + flipper_signal("tv") + flipper_signal("tv") + flipper_signal("tv/power"));
    EXPECT_EQ(numbered.status, 0) << numbered.err;
    expect_runs({
        {{"-hastore", "-v1cmd", "-"}, "vexlo/tv: walk_forward\nvexlo/tv_2: walk_forward\ntv_3/power: walk_forward\n", 0, numbered.out},
        // A Flipper file's names are cut to its 64 bytes at a character's end, and numbered where cut alike.
        {{"-hastore", "-flipper", store(R"({"d": {")" + std::string(70, 'x') + R"(a": ")" + walk + R"(", ")" + std::string(70, 'x') + R"(b": ")" + walk + "\"}}")},
         flipper_head + "#\nname: d/" + std::string(62, 'x') + "\ntype: raw\nfrequency: 39105\nduty_cycle: 0.330000\ndata: " + flipper_data + "#\nname: d/" +
             std::string(60, 'x') + "_2\ntype: raw\nfrequency: 39105\nduty_cycle: 0.330000\ndata: " + flipper_data,
         0, {},
         "vexlo: the name \"d/" + std::string(30, 'x') + "...\" is cut to the Flipper's 64 bytes: \"d/" + std::string(62, 'x') + "\"\n"
         "vexlo: the name \"d/" + std::string(30, 'x') + "...\" is cut to the Flipper's 64 bytes: \"d/" + std::string(60, 'x') + "_2\"\n"},
        // A store files a name without a device under its own, numbered where a name has it already.
        {{"-hastore", "-v1cmd", "-"}, "vexlo_2/x: walk_forward\nvexlo/x: walk_forward\n", 0,
         run_vexlo_binary({"-wig", "-hastore", wig(R"("signals": [)" + signal("x") + ", " + signal("vexlo/x") + "]")}).out},
        refused({"-flipper", "-wig", "-"}, "vexlo: line 8: signal 1 (a\xff" "b): the name's byte 2 begins no UTF-8 character, and a library holds names of UTF-8\n",
                flipper_head + flipper_signal("a\xff" "b")),
    });
}

// New files as each kind lays one out: a signal of no name named by its place among the codes,
// with no send_count where it is sent once; a store of no codes; a wig named after a store's one
// device; two lists of one device each a list of its own; a wig written again with its dittos
// in its code.
TEST(LibraryFilesCli, NewFilesLaidOut) {
    const std::string b = walk, w = walk_pronto.substr(0, walk_pronto.find_last_not_of(' ') + 1);  // a library's code holds the words alone
    const std::string wig_of = "{\n  \"format\": \"hair-wig/3\",\n  \"name\": \"vexlo\",\n  \"origin\": \"converted:vexlo\",\n  \"signals\": [\n";
    const auto new_signal = [](const std::string& alias, const std::string& pronto) {
        return "    {\n      \"alias\": \"" + alias + "\",\n      \"pronto\": \"" + pronto + "\",\n      \"ditto_count\": 0,\n      \"bypass_protocol\": false\n    }";
    };
    const std::string odd = "0000 006D 0000 0002 0100 0050 0020 0400";
    expect_runs({
        {{"-raw", "-wig", "+9000 -4500 +560"}, wig_of + new_signal("signal_1", "0000 006D 0000 0002 0156 00AB 0015 076D") + "\n  ]\n}\n", 0, {},
         "vexlo: the code gives no carrier: 38000 Hz assumed\n"},
        {{"-pronto", "-wig", "-"}, wig_of + new_signal("walk_forward", w) + ",\n" + new_signal("signal_2", odd) + "\n  ]\n}\n", 0, w + "\n" + odd + "\n"},
        {{"-wig", "-hastore", wig(R"("signals": [])")},
         "{\n  \"version\": 1,\n  \"minor_version\": 1,\n  \"key\": \"broadlink_remote_vexlo_codes\",\n  \"data\": {}\n}\n", 0},
        {{"-smartir", "-hastore", R"({"supportedController": "Broadlink", "commandsEncoding": "Base64", "commands": {"d": {"a": [")" + b + "\", \"" + stop +
                                      R"("], "b": [")" + stop + "\", \"" + b + "\"]}}}"},
         "{\n  \"version\": 1,\n  \"minor_version\": 1,\n  \"key\": \"broadlink_remote_vexlo_codes\",\n  \"data\": {\n    \"d\": {\n      \"a\": [\n        \"" + b +
             "\",\n        \"" + stop + "\"\n      ],\n      \"b\": [\n        \"" + stop + "\",\n        \"" + b + "\"\n      ]\n    }\n  }\n}\n",
         0},
        {{"-wig", "-wig", wig(R"("signals": [{"alias": "x", "pronto": "0000 006A 0009 0000 )" + w.substr(20) + R"(", "ditto_count": 1}])")},
         "{\n  \"format\": \"hair-wig/3\",\n  \"name\": \"a\",\n  \"signals\": [\n    {\n      \"alias\": \"x\",\n      \"pronto\": \"0000 006A 000B 0000 " + w.substr(20) +
             " 0160 0058 0016 0EAA\",\n      \"ditto_count\": 0\n    }\n  ]\n}\n",
         0},
    });
    const run_result from_store = run_vexlo_binary({"-hastore", "-wig", path_of("ha-broadlink-codes-storage-excerpt.json")});
    EXPECT_TRUE(from_store.out.starts_with("{\n  \"format\": \"hair-wig/3\",\n  \"name\": \"tv\",\n")) << from_store.out;
}

// A SmartIR file rewritten in another form has the form's controller and encoding at its top
// alone: commands of those names keep their codes.
TEST(LibraryFilesCli, SmartirPairRewrittenAtTheTopAlone) {
    const std::string w = chomped(run_vexlo_binary({"-v1cmd", "-pronto", "walk_forward"}).out);
    const std::string pronto = w.substr(0, w.size() - 5) + "0F8A";  // the Broadlink packet's space after the frame
    expect_run({{"-smartir", "-pronto", R"({"supportedController": "Broadlink", "commandsEncoding": "Base64", "commands": {"supportedController": ")" + walk +
                                            R"(", "commandsEncoding": ")" + walk + "\"}}"},
                "{\n  \"supportedController\": \"Broadlink\",\n  \"commandsEncoding\": \"Pronto\",\n  \"commands\": {\n    \"supportedController\": \"" + pronto +
                    "\",\n    \"commandsEncoding\": \"" + pronto + "\"\n  }\n}\n",
                0});
}

// A wig's climate block read, its cells named by the coordinates they have, mode, fan, swing and
// temperature whatever their order in the cell ("fan": null has none), and its "on" a code of its own, in a wig with no "signals"; and a SmartIR climate
// device written as one: a name of a mode, a fan or SmartIR's "-" for any, and a temperature
// as JSON writes a number is a cell, any other a signal. A SmartIR device of presets, or of no
// operationModes, or of no "off" code, is no climate block: every code a signal.
TEST(LibraryFilesCli, ClimateCellsReadAndWritten) {
    expect_run({{"-wig", "-v1cmd", R"({"format": "hair-wig/3", "name": "a", "climate": {"off": ")" + walk_pronto + R"(", "on": ")" + walk_pronto +
                                        R"(", "cells": [{"mode": "cool", "fan": null, "temp": 22, "pronto": ")" + walk_pronto +
                                        R"("}, {"temp": 23, "swing": "both", "fan": "low", "mode": "heat", "pronto": ")" + walk_pronto + "\"}]}}"},
                "off: walk_forward\non: walk_forward\ncool/22: walk_forward\nheat/low/both/23: walk_forward\n", 0});
    const auto climate = [](const std::string& header, const std::string& commands) {
        return R"({"supportedController": "Broadlink", "commandsEncoding": "Base64", "minTemperature": 16, "maxTemperature": 30, )" + header +
               R"("commands": {)" + commands + "}}";
    };
    const std::string modes = R"("operationModes": ["cool"], "fanModes": ["auto"], )";
    const std::string cells = R"("cool": {"auto": {"22": ")" + walk + R"(", "05": ")" + walk + R"("}, "-": {"23": ")" + walk + "\"}}";
    const std::string off = R"("off": ")" + walk + "\", ";
    const struct {
        std::string file;
        std::vector<std::string> signals, cells;  // aliases, and cells as "mode fan temp"
    } cases[] = {
        {climate(modes, off + cells), {"cool/auto/05"}, {"cool auto 22", "cool - 23"}},
        {climate(modes + R"("presetModes": ["eco"], )", off + cells), {"off", "cool/auto/22", "cool/auto/05", "cool/-/23"}, {}},
        {climate(R"("fanModes": ["auto"], )", off + cells), {"off", "cool/auto/22", "cool/auto/05", "cool/-/23"}, {}},
        {climate(modes, cells), {"cool/auto/22", "cool/auto/05", "cool/-/23"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const run_result r = run_vexlo_binary({"-smartir", "-wig", c.file});
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> aliases, written;
        for (std::size_t at = r.out.find("\"alias\": \""); at != std::string::npos; at = r.out.find("\"alias\": \"", at + 1))
            aliases.push_back(r.out.substr(at + 10, r.out.find('"', at + 10) - at - 10));
        EXPECT_EQ(aliases, c.signals);
        EXPECT_EQ(r.out.find("\"climate\": {") != std::string::npos, !c.cells.empty()) << r.out;
        const run_result back = run_vexlo_binary({"-wig", "-v1cmd", "-"}, r.out);
        EXPECT_EQ(back.status, 0) << back.err;
        for (const std::string& cell : c.cells) {
            const std::string mode = cell.substr(0, cell.find(' ')), fan = cell.substr(mode.size() + 1, cell.rfind(' ') - mode.size() - 1), temp = cell.substr(cell.rfind(' ') + 1);
            const std::string name = mode + (fan == "-" ? "" : "/" + fan) + "/" + temp;
            EXPECT_NE(back.out.find("\n" + name + ": walk_forward\n"), std::string::npos) << back.out;
        }
    }
}

// The library files, the real ones: each is read by one type of the table alone, and -auto tells
// it from standard input and from the operand that is its text, and reads it as that type does.
TEST(LibraryFilesCli, AutoTellsEachLibrary) {
    for (const char* name : {"ha-broadlink-codes-storage-excerpt.json", "smartir-climate-1143-broadlink-excerpt.json", "smartir-media_player-1360-broadlink.json",
                             "smartir-fan-7040-esphome.json", "smartir-fan-1175-mqtt.json", "hair-dreo-fan-excerpt.wig.json", "hair-komeco-ac-climate-excerpt.wig.json"}) {
        SCOPED_TRACE(name);
        const std::string text = fixture(name);
        std::vector<std::string> readers;
        run_result own{};
        for (const vexlo::type_row& row : vexlo::types) {
            if (row.library == vexlo::LIBRARY_NONE) continue;
            const run_result r = run_vexlo_binary({row.option, "-raw", path_of(name)});
            if (!r.out.empty() || r.err.find("signal 1 (") != std::string::npos) {  // its codes read, or refused one by one
                readers.push_back(row.option);
                own = r;
            }
        }
        ASSERT_EQ(readers.size(), 1u);
        expect_run({{"-auto", "-raw", "-"}, own.out, own.status, text, own.err});
        expect_run({{"-auto", "-raw", text}, own.out, own.status, {}, own.err});
    }
    // A store is told by a "broadlink_remote_" key and its "data": a wig that names a store is a wig.
    expect_run({{"-auto", "-v1cmd", R"({"format": "hair-wig/3", "name": "broadlink_remote_x", "signals": [)" + signal("x") + "]}"}, "x: walk_forward\n", 0});
}

// Home Assistant's and Zigbee2MQTT's JSON lines, told by -auto with a topic before them or none:
// a state line whose code is null is passed over, a line without an object after its topic is
// refused by its line, and the rest are read.
TEST(LibraryFilesCli, JsonLinesWithTopicsAndStates) {
    const std::string tuya = chomped(run_vexlo_binary({"-v1cmd", "-tuya", "walk_forward"}).out);
    const std::string state = chomped(fixture("z2m-zs06-state-line.json"));
    const std::string emitter = chomped(fixture("ha-mqtt-infrared-emitter-payload.jsonl"));
    const std::string lines = "zigbee2mqtt/ir {\"learned_ir_code\":\"" + tuya + "\",\"linkquality\":90}\n" + state + "\nzigbee2mqtt/ir/set " + state + "\n" +
                              "{\"ir_code_to_send\":\"" + tuya + "\"}\nzigbee2mqtt/ir\n" + emitter + "\n";
    const std::string refusal = "vexlo: line 5: no JSON object after the topic: zigbee2mqtt/ir\n";
    for (const std::string source : {"-hajson", "-auto"}) {
        SCOPED_TRACE(source);
        expect_runs({
            {{source, "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 1, lines,
             refusal + "vexlo: line 6: frame 1: 33 bits, where the robots send 8 or 12\n"},
            {{source, "-v1cmd", "zigbee2mqtt/ir {\"ir_code_to_send\":\"" + tuya + "\"}"}, "walk_forward\n", 0},
            refused({source, "-v1cmd", "-"}, "vexlo: no code in the text\n", state + "\n"),
        });
    }
    const run_result emitted = run_vexlo_binary({"-auto", "-hajson", emitter});
    EXPECT_EQ(emitted.out, emitter + "\n");  // the emitter's own line, compact, written again byte for byte
}

// A library into a target of no names: each code a line in the file's order, said once; into a
// target of codes or names, each answer after its name; into a list, a Flipper file or a
// picture, each signal named.
TEST(LibraryFilesCli, NamesInEveryKindOfTarget) {
    const std::string file = path_of("ha-broadlink-codes-storage-excerpt.json");
    const std::string note_for = "vexlo: the codes are written one a line, in the file's order, without their names, which ";
    for (const vexlo::type_row& to : vexlo::types) {
        if (to.role == vexlo::SOURCE_ONLY || to.library != vexlo::LIBRARY_NONE || to.held_as == vexlo::FORM_BROADLINK_BASE64) continue;
        SCOPED_TRACE(to.option);
        const run_result r = run_vexlo_binary({"-hastore", to.option, file});
        if (to.operand != vexlo::OPERAND_SIGNAL) {
            EXPECT_EQ(r.status, 1);  // no code of the store is a robot's
            EXPECT_EQ(occurrences(r.err, "signal 1 (tv/power_off)"), 1u) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(occurrences(r.err, note_for), to.names == vexlo::NAMES_LEFT ? 1u : 0u) << r.err;
        if (to.names == vexlo::NAMES_KEPT) {
            for (const std::string name : {"tv/power_off", "tv/power_on", "tv/menu"}) EXPECT_NE(r.out.find(name), std::string::npos) << name;
        } else if (to.option != std::string("-uirt")) {
            EXPECT_EQ(occurrences(r.out, "\n"), 3u) << r.out;
        }
    }
    const std::string v1 = fixture("ha-broadlink-codes-storage-excerpt.json");
    const std::string named = v1.substr(0, v1.find("\"menu\"")) + "\"walk\": \"" + walk + "\"\n    }\n  }\n}\n";
    expect_runs({
        {{"-hastore", "-v1hex", named}, "tv/walk: 0x86\n", 1, {},
         "vexlo: line 7: signal 1 (tv/power_off): 33 bits, where the robots send 8 or 12\nvexlo: line 8: signal 2 (tv/power_on): 33 bits, where the robots send 8 or 12\n"},
    });
    const run_result raw = run_vexlo_binary({"-hastore", "-raw", file});
    EXPECT_TRUE(raw.out.starts_with("# name: tv/power_off\n# carrier 38000 Hz, assumed: the text gives none\n+4517 -4517 +549 ")) << raw.out;
    EXPECT_NE(raw.out.find("\n\n# name: tv/power_on\n"), std::string::npos);
}

// The whole remotes as libraries: a wig needs its robot, a store takes both or either.
TEST(LibraryFilesCli, WholeRemotesAsLibraries) {
    const std::string usage = "vexlo: -export writes one of flipper (with v1 or v2), esphome, arduino, homeassistant (and an entity id), lircd, zigbee2mqtt (and a "
                              "device), tasmota (and a topic), wig (with v1 or v2), hastore, for v1, v2 or both robots\n";
    expect_runs({refused({"-export", "wig"}, "vexlo: -export wig writes one robot's commands: give v1 or v2\n"), refused({"-export", "wig", "v3"}, usage)});
    const run_result both = run_vexlo_binary({"-export", "hastore"});
    EXPECT_EQ(both.status, 0);
    EXPECT_NE(both.out.find("\"key\": \"broadlink_remote_vexlo_codes\""), std::string::npos);
    for (const std::string robot : {"v1", "v2"}) {
        SCOPED_TRACE(robot);
        const run_result wig = run_vexlo_binary({"-export", "wig", robot});
        EXPECT_EQ(wig.status, 0);
        EXPECT_NE(wig.out.find("\"name\": \"Sapien " + robot + "\",\n  \"kind\": \"robot\""), std::string::npos);
        const run_result store = run_vexlo_binary({"-export", "hastore", robot});
        EXPECT_EQ(store.status, 0);
        EXPECT_EQ(occurrences(store.out, "\"sapien_"), 1u);
        // Every command of the store is under its robot's device, and of both in the store of both.
        const run_result names = run_vexlo_binary({"-hastore", "-" + robot + "hex", "-"}, store.out);
        EXPECT_EQ(names.status, 0) << names.err;
        EXPECT_EQ(occurrences(names.out, "sapien_" + robot + "/"), occurrences(names.out, "\n"));
        EXPECT_EQ(occurrences(both.out, "\": \"Jg"), occurrences(store.out, "\": \"Jg") + occurrences(run_vexlo_binary({"-export", "hastore", robot == "v1" ? "v2" : "v1"}).out, "\": \"Jg"));
        EXPECT_EQ(occurrences(wig.out, "\"alias\": "), occurrences(names.out, "\n"));
    }
}

}  // namespace
