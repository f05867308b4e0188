// The real binary, run as a user runs it: exact argument vectors, every byte of standard output
// and the exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"
#include "run_binary.h"

namespace {

using vexlo::testing::expect_run;
using vexlo::testing::expect_runs;
using vexlo::testing::join;
using vexlo::testing::refused;
using vexlo::testing::run_vexlo_binary;

const std::string usage =
    "\nusage: vexlo from_type to_type command_or_code\n\n"
    "        from_type and to_type can be one of the following:\n"
    "         -v1hex    sapien v1 hex code (8 bit)\n"
    "         -v2hex    sapien v2 hex code (12 bit)\n"
    "         -v1cmd    sapien v1 human-readable command string\n"
    "         -v2cmd    sapien v2 human-readable command string\n"
    "         -uirt     UIRT device specific format (UUIRTDRV_IRFMT_UUIRT)\n"
    "         -pronto   universal Pronto IR code format (UUIRTDRV_IRFMT_PRONTO)\n"
    "         -raw        pulse and space durations in microseconds (ir-ctl, LIRC mode2)\n"
    "         -broadlink  Broadlink IR packet in base64 (Home Assistant remote.send_command)\n"
    "         -flipper    Flipper Zero infrared file (.ir)\n"
    "         -sendir     Global Cach\u00e9 sendir command (iTach)\n"
    "         -tuya       Tuya Zigbee IR code in base64 (Zigbee2MQTT ir_code_to_send)\n"
    "         -tasmota    Tasmota IRsend command or received RawData line\n"
    "         -hajson     Home Assistant or Zigbee2MQTT JSON line of a code (MQTT)\n"
    "         -hastore    Home Assistant Broadlink codes store (.storage), every code named\n"
    "         -smartir    SmartIR device file (JSON), every code named by its path\n"
    "         -wig        HAIR wig for Home Assistant's infrared platform (hair-wig/3)\n"
    "         -auto       any of the forms above, told by its form (a source only)\n"
    "         -svg        a timing diagram of the frames, an SVG picture (a target only)\n"
    "        to view the list of commands for Sapien v1, run vexlo -commands\n"
    "        to view the list of commands for Sapien v2, run vexlo -commandsv2\n"
    "        to write LIRC remote definitions for both robots, run vexlo -lircd\n"
    "        to write a whole remote for a device, run vexlo -export flipper|esphome|arduino|homeassistant|lircd|zigbee2mqtt|tasmota|wig|hastore [v1|v2] [ENTITY|DEVICE|TOPIC]\n"
    "        a text or capture given as - is read from standard input, a line or a frame at a time\n";

std::string hex_refusal(const std::string& op) { return "vexlo: argument " + op + ": expected hex-constant starting with 0x\n"; }
std::string unknown_name(const std::string& name) { return "vexlo: unrecognized command: " + name + "\n"; }
const std::string cross = "vexlo: unsupported combination\n";
const std::string same = "unsupported combination\n";
const std::string missing = "vexlo: missing command_or_code argument\n";

// UIRT and Pronto texts of walk_forward (0x86, Sapien v1) and stop (0x3aa, Sapien v2).
const std::string uirt_86 = "R0800810480822121212121212121218082218082212121";
const std::string uirt_3aa = "R08008104212121218082218082218082212121808221212180822121218082212121";
const std::string uirt_8f = "R08008104" "808221" "212121212121" "808221808221808221808221";
// The Pronto texts end with the lead-out, so that their words are as many as the pair count says;
// the texts without it (pronto_86_17, pronto_3aa_25), as the tool wrote them before, still read.
const std::string pronto_86_17 =
    "0000 006A 0000 0009 0105 0082 0021 0021 0021 0021 0021 0021 0021 0021 0021 0082 0021 0082 0021 0021 0021 ";
const std::string pronto_86 = pronto_86_17 + "07A3 ";
const std::string pronto_3aa_25 =
    "0000 006A 0000 000D 0105 0021 0021 0021 0021 0082 0021 0082 0021 0082 0021 0021 0021 0082 0021 0021 0021 "
    "0082 0021 0021 0021 0082 0021 0021 0021 ";
const std::string pronto_3aa = pronto_3aa_25 + "07A3 ";
const std::string pronto_of_uirt_86 =
    "0000 006A 0000 000a 0008 0000 0104 0082 0021 0021 0021 0021 0021 0021 0021 0021 0021 0082 0021 0082 0021 "
    "0021 0021 07a3 ";
const std::string frequency_6a = "vexlo: the frequency is 39105.150943Hz\n";
const std::string assuming = "vexlo: assuming 39.2 kHz\n";
const std::string carrier_6a = "# carrier 39105 Hz\n";
const std::string carrier_assumed = "# carrier 39105 Hz, assumed: the text gives none\n";
const std::string carrier_38000 = "vexlo: the code gives no carrier: 38000 Hz assumed\n";

// Raw durations of walk_forward, stop and D3_walking (0x303).
const std::string raw_86 = "+6674 -3324 +844 -844 +844 -844 +844 -844 +844 -844 +844 -3324 +844 -3324 +844 -844 +844";
const std::string raw_3aa =
    "+6674 -844 +844 -844 +844 -3324 +844 -3324 +844 -3324 +844 -844 +844 -3324 +844 -844 +844 -3324 +844 -844 +844 "
    "-3324 +844 -844 +844";
const std::string raw_303 =
    "+6674 -844 +844 -844 +844 -3324 +844 -3324 +844 -844 +844 -844 +844 -844 +844 -844 +844 -844 +844 -844 +844 "
    "-3324 +844 -3324 +844";

std::string repeat(const std::string& s, int n) {
    std::string out;
    while (n-- > 0) out += s;
    return out;
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The help options ask for the usage text; no operand, or a sole operand that is no option,
// gets it as the answer to a mistake.
TEST(Cli, UsageForTheHelpOptionsAndForAnyOtherSingleOperand) {
    expect_runs({
        {{"-?"}, usage, 0},
        {{"-h"}, usage, 0},
        {{"--help"}, usage, 0},
        {{"/?"}, usage, 0},
        {{}, usage, 1},
        {{"-x"}, usage, 1},
        {{"-v1hex"}, usage, 1},
        {{""}, usage, 1},
        {{"-Commands"}, usage, 1},
        {{"-commandsV2"}, usage, 1},
        {{"-v"}, usage, 1},
        {{"-version"}, usage, 1},
        {{"--Version"}, usage, 1},
    });
}

TEST(Cli, VersionFromTheBuild) {
    expect_runs({
        {{"--version"}, "vexlo " VEXLO_VERSION "\n", 0},
        {{"-V"}, "vexlo " VEXLO_VERSION "\n", 0},
        {{"--version", "-v1cmd"}, "vexlo: unrecognized type --version\n", 1},
    });
}

TEST(Cli, ListingsAreByteExact) {
    expect_runs({
        {{"-commands"}, file_text(VEXLO_TEST_DATA "/commands.txt"), 0},
        {{"-commandsv2"}, file_text(VEXLO_TEST_DATA "/commandsv2.txt"), 0},
    });
}

TEST(Cli, TypeOperandsAreCheckedFirstAndInOrder) {
    expect_runs({
        {{"-commands", "extra", "more"}, "vexlo: unrecognized type -commands\n", 1},
        {{"-commandsv2", "-v1hex"}, "vexlo: unrecognized type -commandsv2\n", 1},
        {{"-V1HEX", "-v1cmd", "0x86"}, "vexlo: unrecognized type -V1HEX\n", 1},
        {{"-bad", "-worse", "x"}, "vexlo: unrecognized type -bad\n", 1},
        {{"-v1hex", "-bad", "0x86"}, "vexlo: unrecognized type -bad\n", 1},
        {{"-v1hex", "-h", "0x86"}, "vexlo: unrecognized type -h\n", 1},
        {{"-v1hex", "", "0x86"}, "vexlo: unrecognized type \n", 1},
        {{"-v1hex ", "-v1cmd", "0x86"}, "vexlo: unrecognized type -v1hex \n", 1},
        {{"-bad", "-v1hex"}, "vexlo: unrecognized type -bad\n", 1},
        {{"-v1cmd", "-v2hex", "walk_forward"}, cross, 1},
        {{"-v1hex", "-v2cmd", "86"}, cross, 1},  // the model check comes before the "0x" check
        {{"-v1cmd", "-v2hex"}, cross, 1},
    });
}

TEST(Cli, EveryPairOfDifferentModelsIsRejected) {
    const std::vector<std::string> v1 = {"-v1hex", "-v1cmd"}, v2 = {"-v2hex", "-v2cmd"};
    for (const auto& a : v1)
        for (const auto& b : v2) expect_runs({{{a, b, "0x86"}, cross, 1}, {{b, a, "0x86"}, cross, 1}});
}

TEST(Cli, HexOperandsMustStartWithLowerCase0x) {
    expect_runs({
        {{"-v1hex", "-v1hex", "86"}, hex_refusal("86"), 1},
        {{"-v1hex", "-v1hex", "0x86"}, same, 1},
        {{"-v1hex", "-v1cmd", "0X86"}, hex_refusal("0X86"), 1},
        {{"-v2hex", "-uirt", " 0x86"}, hex_refusal(" 0x86"), 1},
        {{"-v2hex", "-pronto", ""}, hex_refusal(""), 1},
        {{"-v1hex", "-v1cmd", "%s%n%x%p"}, hex_refusal("%s%n%x%p"), 1},
    });
}

TEST(Cli, SameTypeIsRefusedAfterTheChecksThatApply) {
    expect_runs({
        {{"-uirt", "-uirt", "x"}, same, 1},
        {{"-pronto", "-pronto", pronto_86}, same, 1},
        {{"-v1cmd", "-v1cmd"}, same, 1},
        {{"-v2cmd", "-v2cmd"}, same, 1},
        {{"-uirt", "-uirt"}, same, 1},
        {{"-v2hex", "-v2hex", "0x3aa", "extra"}, same, 1},
    });
}

TEST(Cli, MissingThirdOperandWherePairNeedsIt) {
    expect_runs({
        {{"-v1hex", "-v1cmd"}, missing, 1},
        {{"-v1hex", "-v1hex"}, missing, 1},
        {{"-v2hex", "-v2hex"}, missing, 1},
        {{"-pronto", "-pronto"}, missing, 1},
        {{"-v1cmd", "-v1hex"}, missing, 1},
        {{"-v2cmd", "-uirt"}, missing, 1},
        {{"-uirt", "-pronto"}, missing, 1},
        {{"-pronto", "-v2cmd"}, missing, 1},
    });
}

TEST(Cli, V1CodesToNames) {
    expect_runs({
        {{"-v1hex", "-v1cmd", "0x86"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0x8f"}, "unrecongized code\n", 1},  // unassigned: "-" in the table is no name
        {{"-v1hex", "-v1cmd", "0x95"}, "unrecongized code\n", 1},
        {{"-v1hex", "-v1cmd", "0xff"}, "unrecongized code\n", 1},
        {{"-v1hex", "-v1cmd", "0xf6"}, "feet_shuffle\n", 0},
        {{"-v1hex", "-v1cmd", "0x80"}, "turn_right\n", 0},
        {{"-v1hex", "-v1cmd", "0x7f"}, "unrecongized code\n", 1},
        {{"-v1hex", "-v1cmd", "0x100"}, "unrecongized code\n", 1},
        {{"-v1hex", "-v1cmd", "0xffffff86"}, "unrecongized code\n", 1},
        {{"-v1hex", "-v1cmd", "0x"}, "unrecongized code\n", 1},
        {{"-v1hex", "-v1cmd", "0x100000086"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0x1000000000000000086"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0x0x86"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0x0X86"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0x86zz"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0x \t86"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0x+86"}, "walk_forward\n", 0},
        {{"-v1hex", "-v1cmd", "0xFC"}, "raise_arm_throw\n", 0},
        {{"-v1hex", "-v1cmd", "0x-ffffff7a"}, "walk_forward\n", 0},
    });
}

TEST(Cli, V1NamesToCodes) {
    expect_runs({
        {{"-v1cmd", "-v1hex", "walk_forward"}, "0x86\n", 0},
        {{"-v1cmd", "-v1hex", "turn_right"}, "0x80\n", 0},
        {{"-v1cmd", "-v1hex", "stop"}, "0x8e\n", 0},
        {{"-v1cmd", "-v1hex", "nothing"}, "0xfb\n", 0},
        {{"-v1cmd", "-v1hex", "raise_arm_throw"}, "0xfc\n", 0},
        {{"-v1cmd", "-v1hex", "-"}, unknown_name("-") + "0x0\n", 1},
        {{"-v1cmd", "-v1hex", "walk_forward", "extra"}, "0x86\n", 0},
        {{"-v1cmd", "-v1hex", "nosuch"}, unknown_name("nosuch") + "0x0\n", 1},
        {{"-v1cmd", "-v1hex", "Stop"}, unknown_name("Stop") + "0x0\n", 1, {}, "vexlo: did you mean stop?\n"},
        {{"-v1cmd", "-v1hex", " stop"}, unknown_name(" stop") + "0x0\n", 1, {}, "vexlo: did you mean stop?\n"},
        {{"-v1cmd", "-v1hex", "stop "}, unknown_name("stop ") + "0x0\n", 1, {}, "vexlo: did you mean stop?\n"},
        {{"-v1cmd", "-v1hex", ""}, unknown_name("") + "0x0\n", 1},
        {{"-v1cmd", "-v1hex", "_walking"}, unknown_name("_walking") + "0x0\n", 1},
        {{"-v1cmd", "-v1hex", "D3_walking"}, unknown_name("D3_walking") + "0x0\n", 1},
        {{"-v1cmd", "-v1hex", "power_down"}, unknown_name("power_down") + "0x0\n", 1},
        {{"-v1cmd", "-v1hex", "%s%n%x%p"}, unknown_name("%s%n%x%p") + "0x0\n", 1},
    });
}

// A name that names nothing gets, on standard error, the nearest names of its model or the
// rule of the directions; the answer on standard output is the first tool's, whatever the row.
TEST(Cli, UnknownNamesGetAHintOnStandardError) {
    expect_runs({
        {{"-v1cmd", "-v1hex", "walk_foward"}, unknown_name("walk_foward") + "0x0\n", 1, {}, "vexlo: did you mean walk_forward?\n"},
        {{"-v1cmd", "-v1hex", "forward"}, unknown_name("forward") + "0x0\n", 1, {},
         "vexlo: did you mean walk_forward, forward_step or lean_forward?\n"},
        {{"-v2cmd", "-v2hex", "D3_walkng"}, unknown_name("D3_walkng") + "0x0\n", 1, {}, "vexlo: did you mean D3_walking?\n"},
        {{"-v2cmd", "-v2cmd", "x"}, "unsupported combination\n", 1},
        refused({"-v1cmd", "-raw", "walk_foward"}, unknown_name("walk_foward") + "vexlo: did you mean walk_forward?\n"),
        refused({"-v2cmd", "-flipper", "DX_head_and_upper_body"},
                unknown_name("DX_head_and_upper_body") + "vexlo: DX stands for a direction, D0 to D7: D3_head_and_upper_body\n"),
    });
}

TEST(Cli, V2NamesToCodes) {
    expect_runs({
        {{"-v2cmd", "-v2hex", "D3_walking"}, "0x303\n", 0},
        {{"-v2cmd", "-v2hex", "_walking"}, "0x300\n", 0},
        {{"-v2cmd", "-v2hex", "D0_walking"}, "0x300\n", 0},
        {{"-v2cmd", "-v2hex", "stop"}, "0x3aa\n", 0},
        {{"-v2cmd", "-v2hex", "_head_and_upper_body"}, "0x320\n", 0},
        {{"-v2cmd", "-v2hex", "D5_head_and_upper_body"}, "0x325\n", 0},
        {{"-v2cmd", "-v2hex", "_head_and_upper_body_2"}, "0x310\n", 0},
        {{"-v2cmd", "-v2hex", "D1_head_and_upper_body_2"}, "0x311\n", 0},
        // The direction is a digit from 0 to 7 before a family's name, and nothing else.
        {{"-v2cmd", "-v2hex", "DX_walking"}, unknown_name("DX_walking") + "0x0\n", 1, {}, "vexlo: DX stands for a direction, D0 to D7: D3_walking\n"},
        {{"-v2cmd", "-v2hex", "D8_walking"}, unknown_name("D8_walking") + "0x0\n", 1, {}, "vexlo: D8 is no direction: D0 to D7, as in D3_walking\n"},
        {{"-v2cmd", "-v2hex", "D/_walking"}, unknown_name("D/_walking") + "0x0\n", 1, {}, "vexlo: D/ stands for a direction, D0 to D7: D3_walking\n"},
        {{"-v2cmd", "-v2hex", "D9_walking"}, unknown_name("D9_walking") + "0x0\n", 1, {}, "vexlo: D9 is no direction: D0 to D7, as in D3_walking\n"},
        {{"-v2cmd", "-v2hex", "D:_walking"}, unknown_name("D:_walking") + "0x0\n", 1, {}, "vexlo: D: stands for a direction, D0 to D7: D3_walking\n"},
        // A family's name follows the "_": "D8_" alone names none, and gets no rule of the directions.
        {{"-v2cmd", "-v2hex", "D8_x"}, unknown_name("D8_x") + "0x0\n", 1, {}, "vexlo: D8 is no direction: D0 to D7, as in D3_walking\n"},
        {{"-v2cmd", "-v2hex", "D8_"}, unknown_name("D8_") + "0x0\n", 1},
        {{"-v2cmd", "-v2hex", "Dxstop"}, unknown_name("Dxstop") + "0x0\n", 1, {}, "vexlo: did you mean stop?\n"},
        {{"-v2cmd", "-v2hex", "D3stop"}, unknown_name("D3stop") + "0x0\n", 1, {}, "vexlo: did you mean stop?\n"},
        {{"-v2cmd", "-v2hex", "D7_upper_body_only"}, "0x31f\n", 0},
        {{"-v2cmd", "-v2hex", "dont_press"}, "0x37a\n", 0},
        {{"-v2cmd", "-v2hex", "walking"}, unknown_name("walking") + "0x0\n", 1, {}, "vexlo: did you mean _walking?\n"},
        {{"-v2cmd", "-v2hex", "D3walking"}, unknown_name("D3walking") + "0x0\n", 1, {}, "vexlo: did you mean _walking?\n"},
        {{"-v2cmd", "-v2hex", "d3_walking"}, unknown_name("d3_walking") + "0x0\n", 1, {}, "vexlo: did you mean _walking?\n"},
        {{"-v2cmd", "-v2hex", "D"}, unknown_name("D") + "0x0\n", 1},
        {{"-v2cmd", "-v2hex", "D3"}, unknown_name("D3") + "0x0\n", 1},
        {{"-v2cmd", "-v2hex", "walk_forward"}, unknown_name("walk_forward") + "0x0\n", 1},
        {{"-v2cmd", "-v2hex", "\xe9_walking"}, unknown_name("\xe9_walking") + "0x0\n", 1, {}, "vexlo: did you mean _walking?\n"},
    });
}

TEST(Cli, V2CodesToNames) {
    expect_runs({
        {{"-v2hex", "-v2cmd", "0x303"}, "D3_walking\n", 0},
        {{"-v2hex", "-v2cmd", "0x300"}, "_walking\n", 0},
        {{"-v2hex", "-v2cmd", "0x3aa"}, "stop\n", 0},
        {{"-v2hex", "-v2cmd", "0x34f"}, "D7_head_only\n", 0},
        {{"-v2hex", "-v2cmd", "0x310"}, "_head_and_upper_body_2\n", 0},
        {{"-v2hex", "-v2cmd", "0x317"}, "D7_head_and_upper_body_2\n", 0},
        {{"-v2hex", "-v2cmd", "0x327"}, "D7_head_and_upper_body\n", 0},
        {{"-v2hex", "-v2cmd", "0x308"}, "not recognized\n", 1},
        {{"-v2hex", "-v2cmd", "0x37b"}, "not recognized\n", 1},
        {{"-v2hex", "-v2cmd", "0x3ad"}, "not recognized\n", 1},
        {{"-v2hex", "-v2cmd", "0x0"}, "not recognized\n", 1},
        {{"-v2hex", "-v2cmd", "0x1303"}, "not recognized\n", 1},
        {{"-v2hex", "-v2cmd", "0xffffffff"}, "not recognized\n", 1},
        {{"-v2hex", "-v2cmd", "0x"}, "not recognized\n", 1},
    });
}

TEST(Cli, CodesAndNamesToUirt) {
    const std::string uirt_7f = "R08008104" "2121" + repeat("808221", 7);
    expect_runs({
        {{"-v1cmd", "-uirt", "walk_forward"}, uirt_86 + "\n", 0},
        {{"-v1hex", "-uirt", "0x86"}, uirt_86 + "\n", 0},
        {{"-v1hex", "-uirt", "0x186"}, uirt_86 + "\n", 0},
        {{"-v1hex", "-uirt", "0x7f"}, uirt_7f + "\n", 0},
        {{"-v2cmd", "-uirt", "stop"}, uirt_3aa + "\n", 0},
        {{"-v2hex", "-uirt", "0x3aa"}, uirt_3aa + "\n", 0},
        {{"-v1hex", "-uirt", "0x0"}, "unrecognized\n", 1},
        {{"-v1hex", "-uirt", "0xffffffff"}, "unrecognized\n", 1},
        {{"-v1hex", "-uirt", "0x"}, "unrecognized\n", 1},
        {{"-v1cmd", "-uirt", "nosuch"}, unknown_name("nosuch") + "unrecognized\n", 1},
        {{"-v2cmd", "-uirt", "nosuch"}, unknown_name("nosuch") + "unrecognized\n", 1},
    });
}

TEST(Cli, UirtToCodesAndNames) {
    expect_runs({
        {{"-uirt", "-v1hex", uirt_86}, "0x86\n", 0},
        {{"-uirt", "-v2hex", uirt_86}, "0x86\n", 0},
        {{"-uirt", "-v1cmd", uirt_86}, "walk_forward", 0},  // no newline after this row's name
        {{"-uirt", "-v1cmd", uirt_8f}, "not recognized\n", 1},
        {{"-uirt", "-v1hex", uirt_3aa}, "0x3aa\n", 0},
        {{"-uirt", "-v1cmd", uirt_3aa}, "not recognized\n", 1},
        {{"-uirt", "-v2cmd", uirt_3aa}, "stop\n", 0},
        {{"-uirt", "-v2cmd", "R08008104" "21212121" "808221808221" "212121212121212121212121" "808221808221"}, "D3_walking\n", 0},
        {{"-uirt", "-v1hex", std::string(1, 'r') + uirt_86.substr(1)}, "0xffffffff\n", 1},
        {{"-uirt", "-v1cmd", std::string(1, 'X') + uirt_86.substr(1)}, "not recognized\n", 1},
        {{"-uirt", "-v2cmd", std::string(1, 'X') + uirt_86.substr(1)}, "not recognized\n", 1},
        {{"-uirt", "-v1hex", "R"}, "0xffffffff\n", 1},
        {{"-uirt", "-v1hex", ""}, "0xffffffff\n", 1},
        {{"-uirt", "-v1hex", "R0800810"}, "0xffffffff\n", 1},
        {{"-uirt", "-v1hex", "R08008104"}, "0x0\n", 1},
        {{"-uirt", "-v1cmd", "R08008104"}, "not recognized\n", 1},
        {{"-uirt", "-v1hex", "R08008104\n2121"}, "0x0\n", 1},
        {{"-uirt", "-v1hex", "RXXXXXXXX3000"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", "R080\n81043000"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", uirt_86 + "\nR08008104808221"}, "0x86\n", 0},
        {{"-uirt", "-v1hex", "R080081042F00"}, "0x0\n", 1},
        {{"-uirt", "-v1hex", "R080081043000"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", "R0800810400B000"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", "R0800810400AFFF"}, "0x0\n", 1},
        {{"-uirt", "-v1hex", "R08008104803021"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", "R080081043a21"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", "R080081043A21"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", "R080081041a00"}, "0x0\n", 1},
        {{"-uirt", "-v1hex", "R080081042A00"}, "0x0\n", 1},
        {{"-uirt", "-v1hex", "R080081042g00"}, "0x1\n", 0},
        {{"-uirt", "-v1hex", "R08008104" + repeat("808221", 33)}, "0xffffffff\n", 1},
        {{"-uirt", "-v1hex", uirt_86 + "80"}, "0x86\n", 0},  // a pair cut short is left out
        {{"-uirt", "-v1hex", uirt_86 + "808"}, "0x86\n", 0},
    });
}

TEST(Cli, CodesAndNamesToPronto) {
    const std::string pronto_5 = "0000 006A 0000 0009 0105 " + repeat("0021 0021 ", 5) + "0082 0021 0021 0021 0082 0021 07A3 ";
    expect_runs({
        {{"-v1cmd", "-pronto", "walk_forward"}, pronto_86 + "\n", 0},
        {{"-v1hex", "-pronto", "0x86"}, pronto_86 + "\n", 0},
        {{"-v1hex", "-pronto", "0x186"}, pronto_86 + "\n", 0},
        {{"-v1hex", "-pronto", "0x5"}, pronto_5 + "\n", 0},
        {{"-v2hex", "-pronto", "0x3aa"}, pronto_3aa + "\n", 0},
        {{"-v2hex", "-pronto", "0x13aa"}, pronto_3aa + "\n", 0},
        {{"-v2cmd", "-pronto", "stop"}, pronto_3aa + "\n", 0},
        {{"-v1hex", "-pronto", "0x0"}, "unrecognized\n", 1},
        {{"-v1hex", "-pronto", "0x80000000"}, "unrecognized\n", 1},
        {{"-v2hex", "-pronto", "0xffffffff"}, "unrecognized\n", 1},
        {{"-v1cmd", "-pronto", "nosuch"}, unknown_name("nosuch") + "unrecognized\n", 1},
        {{"-v2cmd", "-pronto", "%s%n"}, unknown_name("%s%n") + "unrecognized\n", 1},
    });
}

TEST(Cli, UirtToPronto) {
    expect_runs({
        {{"-uirt", "-pronto", uirt_86}, assuming + pronto_of_uirt_86 + "\n", 0},
        {{"-uirt", "-pronto", uirt_86 + "\n" + uirt_3aa}, assuming + pronto_of_uirt_86 + "\n", 0},
        {{"-uirt", "-pronto", "R7f80808105ffff"}, assuming + "0000 006A 0000 0002 007f 0080 0105 7fff \n", 0},
        {{"-uirt", "-pronto", "R7F80808105FFFF"}, assuming + "0000 006A 0000 0002 007f 0080 0105 7fff \n", 0},
        {{"-uirt", "-pronto", "R21808"}, assuming + "0000 006A 0000 0001 0021 07a3 \n", 0},
        {{"-uirt", "-pronto", "R"}, assuming + "0000 006A 0000 0000 \n", 1},  // no value, no burst word
        {{"-uirt", "-pronto", "R\n"}, assuming + "0000 006A 0000 0000 \n", 1},
        {{"-uirt", "-pronto", "r21"}, assuming + "only R-type UIRT packets are recognized\n", 1},
        {{"-uirt", "-pronto", ""}, assuming + "only R-type UIRT packets are recognized\n", 1},
    });
}

TEST(Cli, ProntoToUirt) {
    expect_runs({
        {{"-pronto", "-uirt", "0000 006A 0001 0001 0010 0020 0030 0040 "}, frequency_6a + "R1020\nR3040\n", 0},
        {{"-pronto", "-uirt", pronto_of_uirt_86}, frequency_6a + uirt_86 + "87a3\n", 0},
        {{"-pronto", "-uirt", pronto_86}, frequency_6a + "R81058082212121212121212121808221808221212187a3\n", 0},
        {{"-pronto", "-uirt", pronto_86_17}, frequency_6a + "R810580822121212121212121218082218082212121\n", 0},
        {{"-pronto", "-uirt", "0000 006A 0000 00ff 0001 0002 0003 "}, frequency_6a + "R010203\n", 0},
        {{"-pronto", "-uirt", "0000 006A 0001 0001 0001 0002 0003 "}, frequency_6a + "R0102\nR03\n", 0},
        {{"-pronto", "-uirt", "0000 006A 0002 0001 0001 0002 0003 "}, frequency_6a + "R010203\nR\n", 0},
        {{"-pronto", "-uirt", "0000 006a 0000 0001 007F 0080 "}, frequency_6a + "R7f8080\n", 0},
        {{"-pronto", "-uirt", "0000 0010 0000 0001 0021 0021 "}, "vexlo: the frequency is 259071.625000Hz\nR2121\n", 0},
        {{"-pronto", "-uirt", "0000 006A 0000 0000 0021 "}, frequency_6a + "\n", 1},
        {{"-pronto", "-uirt", "0000 006A 0000 0001 8000 "},
         frequency_6a + "burst words above 7fff cannot be written as UIRT values\n", 1},
        {{"-pronto", "-uirt", "0000"}, "vexlo: the frequency is unknown\n\n", 1},
        {{"-pronto", "-uirt", "0000 0000 0000 0001 0021 0021 "}, "vexlo: the frequency is unknown\nR2121\n", 0},
        {{"-pronto", "-uirt", ""}, "vexlo: the frequency is unknown\n\n", 1},
    });
}

TEST(Cli, ProntoToCodesAndNames) {
    const std::string off_65 = "vexlo: warning, unexpected carrier frequency 41041.049505\n";
    const std::string pronto_86_at_65 = "0000 0065" + pronto_86.substr(9);
    expect_runs({
        {{"-pronto", "-v1cmd", pronto_86}, "walk_forward\n", 0},
        {{"-pronto", "-v1cmd", pronto_86_17}, "walk_forward\n", 0},
        {{"-pronto", "-v2cmd", pronto_3aa_25}, "stop\n", 0},
        {{"-pronto", "-v1hex", pronto_86}, "0x86\n", 0},
        {{"-pronto", "-v2hex", pronto_86}, "0x86\n", 0},
        {{"-pronto", "-v1cmd", pronto_of_uirt_86}, "walk_forward\n", 0},
        {{"-pronto", "-v2cmd", pronto_3aa}, "stop\n", 0},
        {{"-pronto", "-v2hex", pronto_3aa}, "0x3aa\n", 0},
        {{"-pronto", "-v1cmd", pronto_3aa}, "not recognized\n", 1},
        {{"-pronto", "-v1hex", pronto_86_at_65}, off_65 + "0x86\n", 0},
        {{"-pronto", "-v1cmd", pronto_86_at_65}, off_65 + "walk_forward\n", 0},
        {{"-pronto", "-v2cmd", "0000 006E" + pronto_3aa.substr(9)},
         "vexlo: warning, unexpected carrier frequency 37683.145455\nstop\n", 0},
        {{"-pronto", "-v1hex", "0000 0066" + pronto_86.substr(9)}, "0x86\n", 0},
        {{"-pronto", "-v1hex", "0000 006D" + pronto_86.substr(9)}, "0x86\n", 0},
        {{"-pronto", "-v1hex", "0000 0000" + pronto_86.substr(9)},
         "vexlo: warning, unknown carrier frequency\n0x86\n", 0},
        {{"-pronto", "-v1hex", ""}, "vexlo: warning, unknown carrier frequency\n0xffffffff\n", 1},
        {{"-pronto", "-v1hex", "0000 006A 0000 0000 "}, "0xffffffff\n", 1},
        {{"-pronto", "-v1cmd", "0000 006A 0000 0001 8000 "}, "not recognized\n", 1},
        {{"-pronto", "-v2cmd", "0000 006A 0000 0001 8000 "}, "not recognized\n", 1},
        {{"-pronto", "-v1hex", "0000 006A 0001 0001 0010 0020 0030 0040 "}, "0x0\n", 1},
        // A learned code: the frame as once and as repeat sequence, each with its last off-time.
        {{"-pronto", "-v1cmd", "0000 006A 0009 0009 " + pronto_86_17.substr(20) + "0400 " + pronto_86_17.substr(20) + "0400 "},
         "walk_forward\n", 0},
    });
}

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    for (std::size_t space; (space = text.find(' ', at)) != std::string::npos; at = space + 1) words.push_back(text.substr(at, space - at));
    words.push_back(text.substr(at));
    return words;
}

std::vector<std::string> operands(std::vector<std::string> types, const std::vector<std::string>& rest) {
    types.insert(types.end(), rest.begin(), rest.end());
    return types;
}

// Texts become one list each, for ir-ctl and vexlo -raw: the carrier in a comment first, the
// durations without the UIRT header values, a Pronto text's two sequences with the gap between.
TEST(Cli, CodesNamesAndTextsToRaw) {
    expect_runs({
        {{"-v1cmd", "-raw", "walk_forward"}, raw_86 + "\n", 0},
        {{"-v1hex", "-raw", "0x86"}, raw_86 + "\n", 0},
        {{"-v2cmd", "-raw", "stop"}, raw_3aa + "\n", 0},
        {{"-v2hex", "-raw", "0x3aa"}, raw_3aa + "\n", 0},
        {{"-v2cmd", "-raw", "D3_walking"}, raw_303 + "\n", 0},
        refused({"-v1hex", "-raw", "0x0"}, "vexlo: unrecognized\n"),
        // A later row reads a hexadecimal operand whole: "0x" and hexadecimal digits alone, a
        // value within the model's width (where the first tool's rows keep its low bits).
        {{"-v1hex", "-raw", "0xff"}, "+6674" + repeat(" -3324 +844", 8) + "\n", 0},
        refused({"-v1hex", "-raw", "0x100"}, "vexlo: the code 0x100 is more than a Sapien v1 code holds (0xff)\n"),
        refused({"-v1hex", "-raw", "0x186"}, "vexlo: the code 0x186 is more than a Sapien v1 code holds (0xff)\n"),
        {{"-v2hex", "-raw", "0xfff"}, "+6674" + repeat(" -3324 +844", 12) + "\n", 0},
        refused({"-v2hex", "-raw", "0x1000"}, "vexlo: the code 0x1000 is more than a Sapien v2 code holds (0xfff)\n"),
        refused({"-v2hex", "-raw", "0xffffffff"}, "vexlo: the code 0xffffffff is more than a Sapien v2 code holds (0xfff)\n"),
        refused({"-v1hex", "-raw", "0x1000000000000000086"}, "vexlo: the code 0x1000000000000000086 is more than a Sapien v1 code holds (0xff)\n"),
        {{"-v1hex", "-raw", "0x00000000000000000000000000000086"}, raw_86 + "\n", 0},  // leading zeros add no width
        refused({"-v1hex", "-raw", "0x86zz"}, "vexlo: argument 0x86zz: expected hexadecimal digits after its 0x\n"),
        refused({"-v1hex", "-raw", "0x"}, "vexlo: argument 0x: expected hexadecimal digits after its 0x\n"),
        refused({"-v2hex", "-raw", "0x 3aa"}, "vexlo: argument 0x 3aa: expected hexadecimal digits after its 0x\n"),
        refused({"-v1hex", "-raw", "0x-ffffff7a"}, "vexlo: argument 0x-ffffff7a: expected hexadecimal digits after its 0x\n"),
        refused({"-v1hex", "-raw", "0x0x86"}, "vexlo: argument 0x0x86: expected hexadecimal digits after its 0x\n"),
        refused({"-v1cmd", "-raw", "nosuch"}, unknown_name("nosuch")),
        refused({"-v2cmd", "-raw", "walk_forward"}, unknown_name("walk_forward")),
        refused({"-v1hex", "-raw", "86"}, hex_refusal("86")),
        {{"-pronto", "-raw", pronto_86}, carrier_6a + raw_86 + "\n", 0},
        {{"-pronto", "-raw", pronto_86_17}, carrier_6a + raw_86 + "\n", 0},
        {{"-pronto", "-raw", pronto_of_uirt_86}, carrier_6a + "+6854" + raw_86.substr(5) + "\n", 0},
        {{"-pronto", "-raw", "0000 006A 0001 0001 0010 0020 0030 0040 "}, carrier_6a + "+409 -10000 +1227\n", 0},
        {{"-pronto", "-raw", "0000 006A 0009 0009 " + pronto_86_17.substr(20) + "0400 " + pronto_86_17.substr(20) + "0400 "},
         carrier_6a + raw_86 + " -26186 " + raw_86 + "\n", 0},
        {{"-pronto", "-raw", "0000 006D 0000 0001 0021 "}, "# carrier 38029 Hz\n+868\n", 0},
        refused({"-pronto", "-raw", "0000 0000" + pronto_86.substr(9)}, "vexlo: the Pronto text's frequency word is 0000, which gives no carrier\n"),
        {{"-pronto", "-raw", "0000 0001 0000 0001 1000 0021"}, "# carrier 4145146 Hz\n+988\n", 0},  // the word 0001: the Pronto clock itself
        refused({"-pronto", "-raw", ""}, "vexlo: the Pronto text has 0 words, fewer than the four of its header\n"),
        refused({"-pronto", "-raw", "0000 006A 0000 0000 0021 "}, "vexlo: the Pronto text holds more words than its pair counts give: 0 burst words\n"),
        refused({"-pronto", "-raw", "0000 006A 0000 0000 "}, "vexlo: no durations in the text\n"),
        {{"-uirt", "-raw", uirt_86}, carrier_assumed + "+6649" + raw_86.substr(5) + "\n", 0},
        refused({"-uirt", "-raw", "R"}, "vexlo: no durations in the text\n"),
        refused({"-uirt", "-raw", "r21"}, "vexlo: only R-type UIRT packets are recognized\n"),
    });
}

// A UIRT or Pronto text that a later row reads as a signal is read whole or refused, where the
// first tool's rows read what they can of it: a UIRT text's values are pairs of hexadecimal
// digits and every line is a packet, a frame of its own; a Pronto text is a learned code of
// four-digit words, as many as its pair counts give (the final off-time may be left out).
TEST(Cli, IrTextsReadAsSignalsWholeOrRefused) {
    const std::string uirt_raw_86 = "+6649" + raw_86.substr(5);
    const std::string frame_86 = pronto_86_17.substr(20);
    expect_runs({
        refused({"-uirt", "-raw", "R0g1z"}, "vexlo: the UIRT text holds \"g\" at character 3, where its values are pairs of hexadecimal digits\n"),
        refused({"-uirt", "-raw", "  R0g"}, "vexlo: the UIRT text holds \"g\" at character 5, where its values are pairs of hexadecimal digits\n"),
        refused({"-uirt", "-raw", "R0800 8104"}, "vexlo: the UIRT text holds \" \" at character 6, where its values are pairs of hexadecimal digits\n"),
        refused({"-uirt", "-raw", "R21g"}, "vexlo: the UIRT text holds \"g\" at character 4, where its values are pairs of hexadecimal digits\n"),
        refused({"-uirt", "-raw", "R0800810480"}, "vexlo: the UIRT text ends inside the value at character 10\n"),
        refused({"-uirt", "-raw", uirt_86 + "8"}, "vexlo: the UIRT text ends inside the value at character 48\n"),
        refused({"-uirt", "-raw", uirt_86 + "80"}, "vexlo: the UIRT text ends inside the value at character 48\n"),
        refused({"-uirt", "-raw", uirt_86 + "\n" + uirt_86 + "\nx"}, "vexlo: only R-type UIRT packets are recognized\n"),
        refused({"-uirt", "-raw", "R    "}, "vexlo: no durations in the text\n"),
        {{"-uirt", "-raw", " \t" + uirt_86 + "\r\n"}, carrier_assumed + uirt_raw_86 + "\n", 0},
        // Only 08 and 00 together are the header values: 08 and another value are durations.
        {{"-uirt", "-raw", "R08212121"}, "# carrier 38000 Hz, assumed: the text gives none\n+205 -844 +844\n", 0},
        {{"-uirt", "-raw", uirt_86 + "\n" + uirt_86}, carrier_assumed + uirt_raw_86 + " -50000 " + uirt_raw_86 + "\n", 0},
        refused({"-pronto", "-raw", "0000 006A 0000 0009 01G5 0082"}, "vexlo: the Pronto text's word 5, \"01G5\", is not four hexadecimal digits\n"),
        refused({"-pronto", "-raw", "0000 006A 0000 0009 105 0082"}, "vexlo: the Pronto text's word 5, \"105\", is not four hexadecimal digits\n"),
        refused({"-pronto", "-raw", "0000 006A 0000 0009 00105 0082"}, "vexlo: the Pronto text's word 5, \"00105\", is not four hexadecimal digits\n"),
        refused({"-pronto", "-raw", "0000 006A 0000"}, "vexlo: the Pronto text has 3 words, fewer than the four of its header\n"),
        refused({"-pronto", "-raw", "0000 006A 0000 0000"}, "vexlo: no durations in the text\n"),
        refused({"-pronto", "-raw", "0100" + pronto_86.substr(4)}, "vexlo: a Pronto unmodulated code (0100), not a learned code\n"),
        refused({"-pronto", "-raw", "5000 0073 0000 0001 0001 0001"}, "vexlo: a Pronto RC5 code (5000), not a learned code\n"),
        refused({"-pronto", "-raw", "5001 0073 0000 0001 0001 0001"}, "vexlo: a Pronto RC5x code (5001), not a learned code\n"),
        refused({"-pronto", "-raw", "6000 0073 0000 0001 0001 0001"}, "vexlo: a Pronto RC6 code (6000), not a learned code\n"),
        refused({"-pronto", "-raw", "900A 006C 0000 0001 0001 0001"}, "vexlo: a Pronto NEC1 code (900A), not a learned code\n"),
        refused({"-pronto", "-raw", "1234" + pronto_86.substr(4)}, "vexlo: the Pronto format word 1234 is not 0000, the word of a learned code\n"),
        refused({"-pronto", "-raw", pronto_86_17.substr(0, pronto_86_17.size() - 5)}, "vexlo: the Pronto text holds 16 burst words, where its pair counts give 18\n"),
        refused({"-pronto", "-raw", "0000 006A 0001 0001 0021"}, "vexlo: the Pronto text holds 1 burst word, where its pair counts give 4\n"),
        refused({"-pronto", "-raw", pronto_86 + "0021"}, "vexlo: the Pronto text holds more words than its pair counts give: 18 burst words\n"),
        {{"-pronto", "-raw", "0000 006A 0000 0002 0021 0000 0021 0021"}, carrier_6a + "+1688\n", 0},  // a word of 0000 joins its neighbours
        {{"-pronto", "-raw", "0000 006A 0009 0009 " + frame_86 + "0400 " + frame_86}, carrier_6a + raw_86 + " -26186 " + raw_86 + "\n", 0},
    });
}

TEST(Cli, RawToCodesAndNames) {
    const std::string mode2_86 = "space 16777215\npulse 6674\nspace 3324\npulse 844\nspace 844\npulse 844\nspace 844\n"
                                 "pulse 844\nspace 844\npulse 844\nspace 844\npulse 844\nspace 3324\npulse 844\nspace 3324\n"
                                 "pulse 844\nspace 844\npulse 844\ntimeout 125000\n";
    const std::string raw_8f = "+6674 -3324 +844 -844 +844 -844 +844 -844 +844 -3324 +844 -3324 +844 -3324 +844 -3324 +844";
    const std::string raw_00 = "+6674 -844 +844 -844 +844 -844 +844 -844 +844 -844 +844 -844 +844 -844 +844 -844 +844";
    expect_runs({
        {{"-raw", "-v1hex", raw_86}, "0x86\n", 0},
        refused({"-raw", "-v2hex", raw_86}, "vexlo: frame 1: a Sapien v1 command, not one of Sapien v2\n"),  // a code target names its own robot's frames alone
        refused({"-raw", "-v1hex", raw_3aa}, "vexlo: frame 1: a Sapien v2 command, not one of Sapien v1\n"),
        {{"-raw", "-v2hex", raw_3aa}, "0x3aa\n", 0},
        {{"-raw", "-v1cmd", raw_86}, "walk_forward\n", 0},
        refused({"-raw", "-v1cmd", raw_8f}, "vexlo: frame 1: not recognized\n"),
        refused({"-raw", "-v1hex", raw_00}, "vexlo: frame 1: 0x0\n"),  // the code of no command, as the hexadecimal writer wrote it
        refused({"-raw", "-v1cmd", raw_3aa}, "vexlo: frame 1: a Sapien v2 command, not one of Sapien v1\n"),
        {{"-raw", "-v2cmd", raw_3aa}, "stop\n", 0},
        {{"-raw", "-v2cmd", raw_303}, "D3_walking\n", 0},
        refused({"-raw", "-v2cmd", raw_86}, "vexlo: frame 1: a Sapien v1 command, not one of Sapien v2\n"),
        {{"-raw", "-v1cmd", mode2_86}, "walk_forward\n", 0},
        {{"-raw", "-v1cmd", mode2_86 + mode2_86}, "walk_forward\nwalk_forward\n", 0},
        {{"-raw", "-v1cmd", raw_86 + " -40000 " + raw_3aa}, "walk_forward\n", 1, {}, "vexlo: frame 2: a Sapien v2 command, not one of Sapien v1\n"},
        {{"-raw", "-v1cmd", "{" + raw_86 + "}"}, "walk_forward\n", 0},
        {operands({"-raw", "-v1cmd"}, words_of(raw_86)), "walk_forward\n", 0},  // unquoted, as a shell splits it
        {{"-raw", "-v1cmd", "carrier 36000\n" + mode2_86}, "walk_forward\n", 0, {},
         "vexlo: warning, unexpected carrier frequency 36000.000000\n"},
        {{"-raw", "-v1cmd", "carrier 37700\n" + mode2_86}, "walk_forward\n", 0},
    });
}

TEST(Cli, RawFramesThatAreNoCommandAreRefusedWithStatusOne) {
    const std::string f1 = "vexlo: frame 1: ";
    std::string long_pulse = raw_86, long_space = raw_86;
    long_pulse.replace(long_pulse.find("+844"), 4, "+2600");
    long_space.replace(long_space.find("-844"), 4, "-1800");
    expect_runs({
        refused({"-raw", "-v1cmd", ""}, "vexlo: no durations in the text\n"),
        refused({"-raw", "-v1cmd", "# nothing"}, "vexlo: no durations in the text\n"),
        refused({"-raw", "-v1cmd", "hello"}, "vexlo: no durations in the text\n"),  // a line without a digit is passed over
        refused({"-raw", "-v1cmd", "hello 5"}, "vexlo: no durations in the text\n"),  // nor one that begins with no duration
        refused({"-raw", "-v1cmd", "+5 hello"}, f1 + "\"hello\" is no duration\n"),
        refused({"-raw", "-v1hex", "+99999999999"}, f1 + "\"+99999999999\" is longer than a duration can be (16777215 \u00b5s)\n"),
        refused({"-raw", "-v1hex", long_pulse}, f1 + "a pulse of 2600 \u00b5s is no 844 \u00b5s bit pulse\n"),
        refused({"-raw", "-v2cmd", long_space}, f1 + "a space of 1800 \u00b5s is neither a 0 nor a 1\n"),
        refused({"-raw", "-v1cmd", raw_86 + " -844 +844"}, f1 + "9 bits, where the robots send 8 or 12\n"),
        refused({"-raw", "-v1cmd", raw_86.substr(0, raw_86.size() - 10)}, f1 + "7 bits, where the robots send 8 or 12\n"),
        {{"-raw", "-v1cmd", "+1 -20000 " + raw_86}, "walk_forward\n", 1, {}, f1 + "0 bits, where the robots send 8 or 12\n"},
        refused({"-raw", "-pronto", "+5 x"}, f1 + "\"x\" is no duration\n"),
        refused({"-raw", "-raw"}, "vexlo: " + same),
        refused({"-raw", "-raw", "-"}, "vexlo: " + same),
        refused({"-raw", "-v1cmd"}, missing),
        refused({"-v1cmd", "-raw"}, missing),
    });
}

// Each frame's text ends with its off-time; no line comes before it, so that every reader of
// the format takes what is written.
TEST(Cli, RawToIrTexts) {
    expect_runs({
        {{"-raw", "-pronto", raw_86}, pronto_86 + "\n", 0},
        {{"-raw", "-pronto", raw_3aa}, pronto_3aa + "\n", 0},
        // One capture is one signal, one text: its frames with the space between them.
        {{"-raw", "-pronto", raw_86 + " -20000 " + raw_3aa}, "0000 006A 0000 0016 " + pronto_86_17.substr(20) + "030E " + pronto_3aa.substr(20) + "\n", 0},
        // Frames of no command, at no carrier stated: the common one, said.
        {{"-raw", "-pronto", "+100 -200 +300"}, "0000 006D 0000 0002 0004 0008 000B 076D \n", 0, std::nullopt, carrier_38000},
        {{"-raw", "-pronto", "+100 space 16777215"}, "0000 006D 0000 0001 0004 FFFF \n", 0, std::nullopt, carrier_38000},
        {{"-raw", "-pronto", "carrier 38000 +6674 -3324 +844 timeout 1 carrier 38100 +844 timeout 1 carrier 40000 +844"},
         "0000 006D 0000 0002 00FE 007E 0020 076D \n0000 006D 0000 0001 0020 076D \n0000 0068 0000 0001 0022 07C9 \n", 0},
        refused({"-raw", "-pronto", "carrier 10 +100"}, "vexlo: frame 1: a carrier of 10 Hz has no Pronto frequency word\n"),
        {{"-raw", "-uirt", raw_86}, "R08008105" + uirt_86.substr(9) + "\n", 0},
        refused({"-raw", "-uirt", "+1000000"}, "vexlo: frame 1: a pulse of 1000000 \u00b5s is longer than a UIRT value holds (32767 periods)\n"),
    });
}

TEST(Cli, RawFromStandardInput) {
    const std::string mode2 = "pulse 6674\nspace 3324\npulse 844\nspace 844\npulse 844\nspace 844\npulse 844\nspace 844\n"
                              "pulse 844\nspace 844\npulse 844\nspace 3324\npulse 844\nspace 3324\npulse 844\nspace 844\n"
                              "pulse 844\nspace 60000\n";
    std::string many;
    for (int i = 0; i < 2000; ++i) many += mode2;
    expect_run({{"-raw", "-v1cmd", "-"}, repeat("walk_forward\n", 2000), 0}, many);
    expect_run({{"-raw", "-v2hex", "-"}, "0x3aa\n", 1, {}, "vexlo: line 1: frame 1: a Sapien v1 command, not one of Sapien v2\n"}, raw_86 + "\ntimeout 1\n" + raw_3aa);
    expect_run({{"-raw", "-pronto", "-"}, pronto_86 + "\n", 0}, raw_86);
    expect_run(refused({"-raw", "-v1cmd", "-"}, "vexlo: no durations in the text\n"), "");
    expect_run(refused({"-raw", "-v1cmd", "-", raw_86}, "vexlo: frame 1: \"-\" is no duration\n"), "");
    expect_run({{"-raw", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 1, {}, "vexlo: line 1: frame 2: 9 bits, where the robots send 8 or 12\n"},
               raw_86 + " -20000 " + raw_86 + " -844 +844 -20000 " + raw_86);
}

// What one row of durations writes, the row that reads its format takes: durations of a learned
// Pronto text name both frames, and the texts that durations give name their command.
TEST(Cli, RowsOfDurationsFeedTheRowsThatReadThem) {
    const std::string frame_86 = pronto_86.substr(20);
    const std::string learned = "0000 006A 0009 0009 " + frame_86 + frame_86;
    const auto raw = run_vexlo_binary({"-pronto", "-raw", learned});
    ASSERT_EQ(raw.status, 0);
    expect_run({{"-raw", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0}, raw.out);
    for (const auto& [type, name, model] : {std::tuple{"-v1cmd", "walk_forward", "-v1hex"}, std::tuple{"-v2cmd", "D3_walking", "-v2hex"}}) {
        const std::string durations = run_vexlo_binary({type, "-raw", name}).out;
        for (const char* text : {"-uirt", "-pronto"}) {
            const auto written = run_vexlo_binary({"-raw", text, durations});
            ASSERT_EQ(written.status, 0);
            const std::string operand = written.out.substr(0, written.out.size() - 1);
            const bool no_newline = std::string(text) == "-uirt" && std::string(type) == "-v1cmd";
            expect_run({{text, type, operand}, std::string(name) + (no_newline ? "" : "\n"), 0});
            expect_run({{"-raw", text, "-"}, written.out, 0}, durations);
        }
        expect_run({{"-pronto", "-raw", run_vexlo_binary({type, "-pronto", name}).out}, carrier_6a + durations, 0});
    }
}

// A Pronto text as people paste it: any white space between its words, before and after them.
TEST(Cli, ProntoTextsAreReadWhateverTheirSpacing) {
    const std::string frame_86 = pronto_86_17.substr(20, 84);  // the frame's words, no space after the last
    std::string doubled;
    for (char c : pronto_86) doubled += c == ' ' ? "  " : std::string(1, c);
    expect_runs({
        {{"-pronto", "-v1cmd", doubled}, "walk_forward\n", 0},
        {{"-pronto", "-v1cmd", pronto_86.substr(0, pronto_86.size() - 1)}, "walk_forward\n", 0},
        {{"-pronto", "-v1cmd", "\t" + pronto_86 + "\r\n"}, "walk_forward\n", 0},
        {{"-pronto", "-v1hex", "0000 006A 0009 0009\n" + frame_86 + " 0400\n" + frame_86 + " 0400"}, "0x86\n", 0},
        {{"-pronto", "-raw", "0000\t006D  0000 0001\n0021"}, "# carrier 38029 Hz\n+868\n", 0},
        {{"-pronto", "-uirt", "0000 006A 0000 0001  0021 0021"}, frequency_6a + "R2121\n", 0},
        {{"-pronto", "-v1hex", "0000,0065"}, "vexlo: warning, unexpected carrier frequency 41041.049505\n0xffffffff\n", 1},  // as it is
    });
}

// The keys of each remote of a lircd.conf, in order: name and code.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> lircd_keys(const std::string& conf) {
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> remotes;
    std::istringstream in(conf);
    std::string remote;
    bool codes = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first == "name") remote = second;
        if (first == "begin" || first == "end") codes = first == "begin" && second == "codes";
        else if (codes) remotes[remote].emplace_back(first, second);
    }
    return remotes;
}

TEST(Cli, LircdDefinesBothRobotsWithEveryCommand) {
    const auto result = run_vexlo_binary({"-lircd"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("#\n# LIRC remote definitions for the Sapien v1 and Sapien v2 robots, written by vexlo " VEXLO_VERSION));
    // The robots' timing, and the tolerances lircd reads a capture within: 25 % and 150 \u00b5s.
    for (const char* timing : {"  flags      SPACE_FIRST\n", "  eps        25\n", "  aeps       150\n", "  plead      6674\n",
                               "  one        844 3324\n", "  zero       844 844\n", "  gap        50000\n", "  frequency  39105\n",
                               "  bits       8\n", "  bits       12\n"})
        EXPECT_NE(result.out.find(timing), std::string::npos) << timing;

    const auto remotes = lircd_keys(result.out);
    ASSERT_EQ(remotes.size(), 2u);
    const auto& v1 = remotes.at("sapien_v1");
    const auto& v2 = remotes.at("sapien_v2");
    ASSERT_EQ(v1.size(), 66u);
    ASSERT_EQ(v2.size(), 136u);
    for (const auto& keys : {v1, v2}) {
        std::set<std::string> names, codes;
        for (const auto& [name, code] : keys) {
            EXPECT_TRUE(names.insert(name).second) << "two keys named " << name;
            EXPECT_TRUE(codes.insert(code).second) << "two keys with code " << code;
        }
    }
    // Each key is a name that the tool takes to the key's code.
    for (const auto& [robot, keys] : {std::pair{"-v1cmd", v1}, std::pair{"-v2cmd", v2}}) {
        for (const auto& [name, code] : keys) {
            EXPECT_EQ(run_vexlo_binary({robot, robot[2] == '1' ? "-v1hex" : "-v2hex", name}).out, code + "\n") << name;
            EXPECT_FALSE(name.starts_with('_')) << "a bare family name as a key: " << name;
        }
    }
    expect_runs({
        {{"-lircd", "x"}, "vexlo: unrecognized type -lircd\n", 1},
        {{"-lircd", "-v1cmd", "stop"}, "vexlo: unrecognized type -lircd\n", 1},
        {{"-Lircd"}, usage, 1},
    });
}

}  // namespace
