// The devices' types through the binary: exact bytes and statuses, standard input line by line
// and signal by signal, and -auto telling every form apart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/types.h"
#include "run_binary.h"

namespace {

using vexlo::testing::expect_run;
using vexlo::testing::expect_runs;
using vexlo::testing::refused;
using vexlo::testing::run_vexlo_binary;

std::string out_of(const std::vector<std::string>& args) { return run_vexlo_binary(args).out; }
std::string chomped(std::string s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}
// The burst words of a Pronto text of one frame (its line), after the header's four words.
std::string frame_words(const std::string& pronto) { return chomped(pronto).substr(20); }

const std::string broadlink_86 = "JgAUANttHBwcHBwcHBwcbRxtHBwcAA0FAAAAAAAAAAA=";
const std::string broadlink_3aa = "JgAcANscHBwcbRxtHG0cHBxtHBwcbRwcHG0cHBwADQU=";
const std::string sendir_86 = "sendir,1:1,1,39105,1,1,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955";
const std::string raw_86 = "+6674 -3324 +844 -844 +844 -844 +844 -844 +844 -844 +844 -3324 +844 -3324 +844 -844 +844";
const std::string flipper_head = "Filetype: IR signals file\nVersion: 1\n";
const std::string tuya_86 = "BRIa/AxMA+AHAUATwBc=";
const std::string durations_86 = "6674,3324,844,844,844,844,844,844,844,844,844,3324,844,3324,844,844,844";
const std::string tasmota_86 = "IRsend 39105," + durations_86;
const std::string tasmota_3aa = "IRsend 39105,6674,844,844,844,844,3324,844,3324,844,3324,844,844,844,3324,844,844,844,3324,844,844,844,3324,844,844,844";
const std::string received_86 = "{\"Time\":\"2026-12-24T20:00:00\",\"IrReceived\":{\"Protocol\":\"UNKNOWN\",\"Bits\":17,\"Hash\":\"0x1234ABCD\","
                                "\"Repeat\":0,\"RawData\":\"+6675-3325+845cCcCcCcCbCbCcC\",\"RawDataInfo\":[17,17,0]}}";
const std::string flipper_86 =
    "#\nname: walk_forward\ntype: raw\nfrequency: 39105\nduty_cycle: 0.330000\n"
    "data: 6674 3324 844 844 844 844 844 844 844 844 844 3324 844 3324 844 844 844\n";

TEST(DevicesCli, CodesToEachDevice) {
    expect_runs({
        {{"-v1cmd", "-broadlink", "walk_forward"}, broadlink_86 + "\n", 0},
        {{"-v2hex", "-broadlink", "0x3aa"}, broadlink_3aa + "\n", 0},
        {{"-v1hex", "-sendir", "0x86"}, sendir_86 + "\r\n", 0},
        {{"-v1cmd", "-flipper", "walk_forward"}, flipper_head + flipper_86, 0},
        refused({"-v1cmd", "-broadlink", "nosuch"}, "vexlo: unrecognized command: nosuch\n"),
        refused({"-v1hex", "-flipper", "0x0"}, "vexlo: unrecognized\n"),
        {{"-v1cmd", "-tuya", "walk_forward"}, tuya_86 + "\n", 0},
        {{"-v2hex", "-tasmota", "0x3aa"}, tasmota_3aa + "\n", 0},
        refused({"-v1hex", "-tuya", "0x0"}, "vexlo: unrecognized\n"),
    });
}

TEST(DevicesCli, EachDeviceToCodesNamesAndTexts) {
    expect_runs({
        {{"-broadlink", "-v1cmd", broadlink_86}, "walk_forward\n", 0},
        {{"-broadlink", "-v2cmd", "b64:" + broadlink_3aa}, "stop\n", 0},
        {{"-broadlink", "-v1hex", "26001400db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c000d05"}, "0x86\n", 0},
        refused({"-broadlink", "-v1cmd", "sgAUANttHBw="}, "vexlo: a Broadlink RF packet (433 MHz), not infra-red\n"),
        refused({"-broadlink", "-v2cmd", broadlink_86}, "vexlo: frame 1: a Sapien v1 command, not one of Sapien v2\n"),
        {{"-sendir", "-v1cmd", sendir_86 + "\r\n"}, "walk_forward\n", 0},
        {{"-sendir", "-v1cmd", " SENDIR" + sendir_86.substr(6) + " "}, "walk_forward\n", 0},  // the command's name in any case
        refused({"-sendir", "-v1cmd", "sendir,1:1,1,39105,1"}, "vexlo: sendir: the offset \"\" is no odd number\n"),
        {{"-flipper", "-v1cmd", flipper_head + flipper_86}, "walk_forward\n", 0},
        {{"-flipper", "-pronto", flipper_head + flipper_86}, out_of({"-v1cmd", "-pronto", "walk_forward"}), 0},
        {{"-broadlink", "-raw", broadlink_86}, "# carrier 39105 Hz, assumed: the text gives none\n"
                                               "+6683 -3326 +854 -854 +854 -854 +854 -854 +854 -854 +854 -3326 +854 -3326 +854 -854 +854\n", 0},
        {{"-broadlink", "-raw", "26000300010203"}, "# carrier 38000 Hz, assumed: the text gives none\n+31 -61 +92\n", 0},  // ticks to the nearest \u00b5s
        {{"-sendir", "-broadlink", sendir_86}, broadlink_86 + "\n", 0},
        refused({"-broadlink", "-broadlink", broadlink_86}, "vexlo: unsupported combination\n"),
        {{"-tuya", "-v1cmd", tuya_86}, "walk_forward\n", 0},
        {{"-tuya", "-tasmota", tuya_86}, tasmota_86 + "\n", 0},
        {{"-tuya", "-raw", tuya_86}, "# carrier 39105 Hz, assumed: the text gives none\n" + raw_86 + "\n", 0},
        // An NEC remote's code, learned by a blaster: its frame and three repeats refused one by one.
        refused({"-tuya", "-v2cmd", "Bb8jphFIAuAXAQF9BuAVA0ABwCPgAwFAE0ABwAdAAUALwANAAUALCcqdvyPBCEgC///gAgcCCEgC"},
                "vexlo: frame 1: 33 bits, where the robots send 8 or 12\nvexlo: frame 2: 1 bit, where the robots send 8 or 12\n"
                "vexlo: frame 3: 1 bit, where the robots send 8 or 12\nvexlo: frame 4: 1 bit, where the robots send 8 or 12\n"),
        refused({"-tuya", "-v1cmd", "QAA="}, "vexlo: tuya: the copy block at byte 1 reaches 1 byte back, where 0 bytes have been made\n"),
        refused({"-tuya", "-tuya", tuya_86}, "vexlo: unsupported combination\n"),
        {{"-tasmota", "-v1hex", "IRsend 0,+6674-3324+844cCcCcCcCbCbCcC"}, "0x86\n", 0},
        {{"-tasmota", "-v1cmd", received_86}, "walk_forward\n", 0},
        {{"-tasmota", "-tuya", "IRSend 38000," + durations_86}, tuya_86 + "\n", 0},
        {{"-tasmota", "-raw", "IRsend 0," + durations_86}, "# carrier 38000 Hz\n" + raw_86 + "\n", 0},
        {{"-sendir", "-tasmota", sendir_86}, tasmota_86 + "\n", 0},
        refused({"-tasmota", "-v1cmd", "IRsend 0,+6674-3324+844cCcCcCcCbCbCcG"},
                "vexlo: tasmota: the letter \"G\" at character 37 stands for no number yet (the device would send 0)\n"),
    });
}

// One code a line for Broadlink and sendir, a signal at a time for a Flipper file, each
// answered in order; a refused one makes the status 1.
TEST(DevicesCli, StandardInputCodeByCode) {
    const std::string flipper_two = flipper_head + flipper_86 +
                                    "#\nname: Power\ntype: parsed\nprotocol: NECext\naddress: 00 00 00 00\ncommand: 01 00 00 00\n"
                                    "#\nname: Stop\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\n"
                                    "data: 6674 844 844 844 844 3324 844 3324 844 3324 844 844 844 3324 844 844 844 3324 844 844 844 "
                                    "3324 844 844 844\n";
    expect_runs({
        {{"-broadlink", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, broadlink_86 + "\n\nb64:" + broadlink_86 + "\n"},
        {{"-broadlink", "-v2hex", "-"}, "0x3aa\n0x3aa\n", 1, broadlink_3aa + "\r\nnonsense!\n" + broadlink_3aa,
         "vexlo: line 2: the text is neither the base64 nor the hexadecimal of a Broadlink packet\n"},
        {{"-sendir", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, sendir_86 + "\r\n" + sendir_86 + "\r\n"},
        {{"-flipper", "-v2cmd", "-"}, "stop\n", 1, flipper_two,
         "vexlo: line 8: signal 1 (walk_forward): a Sapien v1 command, not one of Sapien v2\nvexlo: line 16: signal 2 (Power): a parsed NECext signal, not durations\n"},
        refused({"-flipper", "-v1cmd", "-"}, "vexlo: no signal in the Flipper file\n", "Filetype: IR signals file\n"),
        {{"-tuya", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 1, tuya_86 + "\nBRIa/Aw=\n\n" + tuya_86,
         "vexlo: line 2: tuya: the code stops inside the literal block at byte 1: it takes 6 more bytes, 4 follow\n"},
        {{"-tasmota", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, tasmota_86 + "\r\n" + received_86 + "\n"},
        refused({"-tuya", "-v1cmd", "-"}, "vexlo: no code in the text\n", "\n \n"),
    });
}

// Every line-reading source reads standard input through the one line assembler: a line of
// 65,535 or 65,536 characters is read whole, one of 65,537 is refused by its number and
// reading goes on after it; the type told by -auto reads the same.
TEST(DevicesCli, EveryLineReadingSourceTakesLinesUpTo64KiB) {
    const std::string pronto_86 = chomped(out_of({"-v1cmd", "-pronto", "walk_forward"}));
    const std::string uirt_86 = chomped(out_of({"-v1cmd", "-uirt", "walk_forward"}));
    const std::string flipper_data = flipper_86.substr(flipper_86.find("data:"), flipper_86.size() - flipper_86.find("data:") - 1);
    const struct {
        std::string option, line, before;  // before: the lines that stand before the long one
    } sources[] = {
        {"-raw", "Received Raw: " + raw_86, ""},  // a labelled capture ends with its line
        {"-broadlink", broadlink_86, ""},
        {"-sendir", sendir_86, ""},
        {"-flipper", flipper_data, flipper_head + flipper_86.substr(0, flipper_86.find("data:"))},
        {"-pronto", pronto_86, ""},
        {"-uirt", uirt_86, ""},
    };
    const std::size_t before_lines[] = {0, 0, 0, 7, 0, 0};
    for (std::size_t s = 0; s < std::size(sources); ++s) {
        const auto& source = sources[s];
        for (const std::size_t length : {std::size_t{65535}, std::size_t{65536}, std::size_t{65537}}) {
            std::string padded = source.line;
            padded.resize(length, ' ');
            const std::string input = source.before + padded + "\n" + source.line + "\n";
            const std::string number = std::to_string(before_lines[s] + 1);
            for (const std::string& from : {source.option, std::string("-auto")}) {
                SCOPED_TRACE(from + " " + source.option + ", a line of " + std::to_string(length));
                const auto run = run_vexlo_binary({from, "-v1cmd", "-"}, input);
                if (length <= 65536) {
                    EXPECT_EQ(run.out, source.option == "-flipper" ? "walk_forward\n" : "walk_forward\nwalk_forward\n");
                    EXPECT_EQ(run.err, "");
                    EXPECT_EQ(run.status, 0);
                } else {  // the rows of the first tool's types say it among their answers
                    const std::string refusal = "vexlo: line " + number + ": longer than 65536 characters\n";
                    const bool legacy = from == "-pronto" || from == "-uirt";
                    EXPECT_EQ(run.out, (legacy ? refusal : "") + (source.option == "-flipper" ? "" : "walk_forward\n"));
                    EXPECT_EQ(run.err, legacy ? "" : refusal);
                    EXPECT_EQ(run.status, 1);
                }
            }
        }
    }
}

// LF, CR LF and a lone CR each end a line (Global Cach\u00e9 ends its commands with a CR); a
// refusal names the line it reads.
TEST(DevicesCli, LinesEndAtEitherEndAndRefusalsNameThem) {
    expect_runs({
        {{"-sendir", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, sendir_86 + "\r" + sendir_86 + "\r"},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, sendir_86 + "\r" + sendir_86 + "\r"},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0,  // the first line that tells the form ends at its CR
         chomped(out_of({"-v1cmd", "-uirt", "walk_forward"})) + "\r" + chomped(out_of({"-v1cmd", "-uirt", "walk_forward"})) + "\r"},
        {{"-broadlink", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, broadlink_86 + "\r" + broadlink_86},
        {{"-raw", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, "data: " + raw_86 + "\rdata: " + raw_86 + "\r"},
        {{"-sendir", "-v1cmd", "-"}, "walk_forward\n", 1, sendir_86 + "\r\n\rsendir,1:1,1,39105,1,1,261\r",
         "vexlo: line 3: sendir: the durations do not come in on and off pairs\n"},
        {{"-raw", "-v1cmd", "-"}, "walk_forward\n", 1, "# two\n" + raw_86 + "\n\n+6674 -3324 +844 -1800 +844\n",
         "vexlo: line 4: frame 2: 2 bits, where the robots send 8 or 12\n"},
        {{"-uirt", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0,
         chomped(out_of({"-v1cmd", "-uirt", "walk_forward"})) + "\r" + chomped(out_of({"-v1cmd", "-uirt", "walk_forward"})) + "\r\n"},
    });
}

// "-" reads standard input for every source: a UIRT text a line, a Pronto text over the lines its
// pair counts ask for, each answered on its own line; -auto tells the form from the first line
// that is no comment, however the input arrives.
TEST(DevicesCli, EverySourceReadsStandardInput) {
    const std::string pronto_86 = out_of({"-v1cmd", "-pronto", "walk_forward"});
    const std::string pronto_3aa = out_of({"-v2cmd", "-pronto", "stop"});
    const std::string uirt_86 = out_of({"-v1cmd", "-uirt", "walk_forward"});
    std::string folded = pronto_86;  // over three lines, as a forum post wraps it
    folded[19] = '\n';
    folded[59] = '\n';
    expect_runs({
        {{"-pronto", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, pronto_86 + folded},
        {{"-pronto", "-v2hex", "-"}, "0x3aa\n0x0\n", 1, pronto_3aa + "\n0000 006A 0000 0001 0105 0082\n"},  // each as its operand reads
        {{"-uirt", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, uirt_86 + "\n" + uirt_86},
        {{"-uirt", "-v1cmd", uirt_86.substr(0, uirt_86.size() - 1)}, "walk_forward", 0},  // an operand as the first tool answered it
        {{"-pronto", "-raw", "-"}, "# carrier 39105 Hz\n" + raw_86 + "\n", 0, folded},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\n", 0, pronto_86},
        {{"-auto", "-v2cmd", "-"}, "stop\n", 0, "\n" + pronto_3aa},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, uirt_86 + uirt_86},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\n", 0, "# my remote\n# learned\n" + flipper_head + flipper_86},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\n", 0, "SENDIR" + sendir_86.substr(6) + "\r"},
        // A byte-order mark before a text, as some editors save one, is passed over; a text that
        // only begins as the mark does keeps the bytes it begins with.
        {{"-raw", "-v1cmd", "\xef\xbb\xbf" + raw_86}, "walk_forward\n", 0},
        {{"-tuya", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, "\xef\xbb\xbf" + tuya_86 + "\n" + tuya_86 + "\n"},
        refused({"-sendir", "-v1cmd", "\xef\xbb" + sendir_86}, "vexlo: sendir: the text does not begin with \"sendir,\"\n"),
        {{"-sendir", "-v1cmd", "-"}, "walk_forward\n", 1, "\xef" + sendir_86 + "\n" + sendir_86 + "\n",
         "vexlo: line 1: sendir: the text does not begin with \"sendir,\"\n"},
        refused({"-auto", "-v1cmd", "-"}, "vexlo: line 1: frame 1: a lead-in pulse of 2650 \u00b5s is no 6674 \u00b5s lead-in\n",
                "+2650" + raw_86.substr(5) + "\n"),  // durations that begin with 26 stay durations
    });
}

// The form of the first line that is no blank or comment line decides the type, tried in the
// table's order (a robot's code or name, UIRT, Pronto, Broadlink, Flipper, sendir, Tuya, Tasmota);
// a text of none of them that holds a digit is durations. The type told reads the text as its
// own row does.
TEST(DevicesCli, AutoTellsEachForm) {
    const std::string none_of_the_forms = "vexlo: the text is none of the forms read: v1 code, v2 code, v1 command, v2 command, UIRT, Pronto, durations, Broadlink, Flipper, sendir, Tuya, Tasmota, HA JSON, HA store, SmartIR, HAIR wig\n";
    const std::string pronto = chomped(out_of({"-v1cmd", "-pronto", "walk_forward"}));
    const std::string esphome = "[12:34:56][I][remote.raw:041]: Received Raw: 6725, -3276, 891, -800, 891, -800, 891, -800, 891, "
                                "-800, 891, -3276, 891, -3276, 891, -800, 891";
    const std::string irremote = "uint16_t rawData[17] = {6680,3320, 880,820, 880,820, 880,820, 880,820, 880,3320, 880,3320, "
                                 "880,820, 880};  // Protocol=UNKNOWN Hash=0x0 9 bits (incl. gap and start) received";
    expect_runs({
        {{"-auto", "-v1cmd", chomped(out_of({"-v1cmd", "-uirt", "walk_forward"}))}, "walk_forward\n", 0},  // a later row's name ends its line
        {{"-auto", "-v1cmd", pronto}, "walk_forward\n", 0},
        // Read as a signal, the carrier is a whole number of hertz.
        {{"-auto", "-v1hex", "0000 0065" + pronto.substr(9)}, "0x86\n", 0, {}, "vexlo: warning, unexpected carrier frequency 41041.000000\n"},
        {{"-auto", "-v1cmd", broadlink_86}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", flipper_head + flipper_86}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", sendir_86}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", esphome}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", irremote}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", raw_86}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", tuya_86}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", tuya_86 + " \t"}, "walk_forward\n", 0},
        {{"-auto", "-raw", "AUwD"}, "# carrier 38000 Hz, assumed: the text gives none\n+844\n", 0},  // one duration, one group of base64
        {{"-auto", "-v1cmd", tasmota_86}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", "irsend 0,+6674-3324+844cCcCcCcCbCbCcC"}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", "0,+6674-3324+844cCcCcCcCbCbCcC"}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", received_86}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, tuya_86 + "\n" + tuya_86 + "\n"},
        // A carrier and durations without a letter are durations, as they were before Tasmota.
        {{"-auto", "-raw", "38000,6674,3324,844"}, "# carrier 38000 Hz, assumed: the text gives none\n+38000 -6674 +3324\n", 0},
        {{"-auto", "-raw", irremote}, "# carrier 39105 Hz, assumed: the text gives none\n+6680 -3320 +880 -820 +880 -820 +880 -820 +880 -820 +880 -3320 +880 -3320 +880 -820 +880\n", 0},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\n", 0, "Warning: Running as root.\n" + std::string("pulse 6674\nspace 3324\n") +
                                                         "pulse 844\nspace 844\npulse 844\nspace 844\npulse 844\nspace 844\npulse 844\n"
                                                         "space 844\npulse 844\nspace 3324\npulse 844\nspace 3324\npulse 844\n"
                                                         "space 844\npulse 844\n"},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, broadlink_86 + "\n" + broadlink_86 + "\n"},
        refused({"-auto", "-v1cmd", "hello"}, "vexlo: the text is none of the forms read: v1 code, v2 code, v1 command, v2 command, UIRT, Pronto, durations, Broadlink, Flipper, sendir, Tuya, Tasmota, HA JSON, HA store, SmartIR, HAIR wig\n"),
        refused({"-auto", "-v1cmd", "\n# nothing\n"}, "vexlo: the text is none of the forms read: v1 code, v2 code, v1 command, v2 command, UIRT, Pronto, durations, Broadlink, Flipper, sendir, Tuya, Tasmota, HA JSON, HA store, SmartIR, HAIR wig\n"),
        // A word of none of the forms may be a name mistyped: the nearest names of the target's
        // robot, or of each robot where the target has none, said once where they are the same.
        refused({"-auto", "-v1cmd", "walk_foward"}, none_of_the_forms + "vexlo: did you mean walk_forward?\n"),
        refused({"-auto", "-v2hex", "stop_"}, none_of_the_forms + "vexlo: did you mean stop?\n"),
        refused({"-auto", "-pronto", "stp"}, none_of_the_forms + "vexlo: did you mean stop?\n"),
        refused({"-auto", "-pronto", "walk foward"}, none_of_the_forms),  // no word
        // Standard input whose first 64 KiB, read to tell the form, hold no line of one is durations all the same.
        {{"-auto", "-v1cmd", "-"}, "walk_forward\n", 0, "# " + std::string(65534, 'x') + "\n" + raw_86 + "\n"},
        // The first line decides, a byte-order mark, blank lines and blanks passed over, whatever follows.
        {{"-auto", "-v1cmd", "\xef\xbb\xbf\n \t\n  " + pronto}, "walk_forward\n", 0},
        // The comment lines before the line that tells the form are no part of the code, whatever the source.
        {{"-auto", "-v1cmd", "# learned\n" + pronto}, "walk_forward\n", 0},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\nwalk_forward\n", 0, "# learned\n\n" + broadlink_86 + "\n# again\n" + broadlink_86 + "\n"},
        {{"-pronto", "-broadlink", "-"}, broadlink_86 + "\n", 0, "# learned\n" + pronto + "\n"},
        refused({"-auto", "-v1cmd", pronto + "\n" + raw_86}, "vexlo: the Pronto text's word 23, \"+6674\", is not four hexadecimal digits\n"),
        refused({"-auto", "-v1cmd", chomped(out_of({"-v1cmd", "-uirt", "walk_forward"})) + "\nhello"}, "vexlo: only R-type UIRT packets are recognized\n"),
        {{"-auto", "-v1cmd", "-"}, "walk_forward\n", 1, "\xef\xbb\xbf\n" + pronto + "\n" + raw_86 + "\n",
         "vexlo: line 3: the Pronto text's word 1, \"+6674\", is not four hexadecimal digits\n"},
        refused({"-v1cmd", "-auto", "walk_forward"}, "vexlo: unsupported combination\n"),
    });
}

std::string hex(std::int32_t code) {
    std::ostringstream out;
    out << "0x" << std::hex << code;
    return out.str();
}

// The rows of a robot's codes and names, in the table's order: -v1hex and -v2hex, -v1cmd and -v2cmd.
std::vector<const vexlo::type_row*> robot_rows(vexlo::operand_kind operand) {
    std::vector<const vexlo::type_row*> rows;
    for (const vexlo::type_row& row : vexlo::types)
        if (row.robot != vexlo::MODEL_NONE && row.operand == operand) rows.push_back(&row);
    return rows;
}

// A robot's code or name is told before every other form, and read one a line. Every command of
// each robot, as names and as codes, through each type of codes and of names: a name of both
// robots' commands is the target's robot's, and a code is read as the target's robot's, within
// its width.
TEST(DevicesCli, AutoReadsEveryNameAndCodeOfTheTargetsRobot) {
    for (const vexlo::type_row& to : vexlo::types) {
        if (to.robot == vexlo::MODEL_NONE || to.role == vexlo::SOURCE_ONLY) continue;
        SCOPED_TRACE(to.option);
        std::string names, codes;
        for (std::int32_t code = 1; code < 1 << vexlo::code_bits(to.robot); ++code)
            if (const auto name = vexlo::command_name(code, to.robot)) {
                names += std::string(text(*name)) + "\n";
                codes += hex(code) + "\n";
            }
        const std::string& answers = to.operand == vexlo::OPERAND_CODE ? codes : names;
        for (const std::string& input : {names, codes}) {
            const auto run = run_vexlo_binary({"-auto", to.option, "-"}, input);
            EXPECT_EQ(run.out, answers);
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.status, 0);
        }
    }
}

// Where the target names a robot, a code is held to that robot's width and a name of the other
// robot's commands is refused as one; where it names none, a code and a name of both robots'
// commands are refused with the types that read each, whatever the target. The first line tells
// the robot of the lines after it.
TEST(DevicesCli, AutoAsksWhichRobotWhereTheTargetNamesNone) {
    const std::string raw_303 = out_of({"-v2cmd", "-raw", "D3_walking"});
    expect_runs({
        {{"-auto", "-v2cmd", "0x303"}, "D3_walking\n", 0},
        {{"-auto", "-v1cmd", "0x86"}, "walk_forward\n", 0},
        {{"-auto", "-v1hex", "0xff"}, "0xff\n", 0},
        refused({"-auto", "-v1hex", "0x100"}, "vexlo: the code 0x100 is more than a Sapien v1 code holds (0xff)\n"),
        {{"-auto", "-v2hex", "0xfff"}, "0xfff\n", 0},
        refused({"-auto", "-v2hex", "0x1000"}, "vexlo: the code 0x1000 is more than a Sapien v2 code holds (0xfff)\n"),
        refused({"-auto", "-v1cmd", "0xff"}, "vexlo: not recognized\n"),
        refused({"-auto", "-v1cmd", "0x"}, "vexlo: argument 0x: expected hexadecimal digits after its 0x\n"),
        refused({"-auto", "-v1cmd", "0x86zz"}, "vexlo: argument 0x86zz: expected hexadecimal digits after its 0x\n"),
        refused({"-auto", "-v2hex", "walk_forward"}, "vexlo: walk_forward is a Sapien v1 command, not one of Sapien v2\n"),
        refused({"-auto", "-v1cmd", "D3_walking"}, "vexlo: D3_walking is a Sapien v2 command, not one of Sapien v1\n"),
        {{"-auto", "-raw", "D3_walking"}, raw_303, 0},
        {{"-auto", "-raw", "\xef\xbb\xbf  # the robot's\n\n D3_walking \r\n"}, raw_303, 0},
        {{"-auto", "-v2hex", "-"}, "0x303\n0x3aa\n", 1, "\xef\xbb\xbf" "D3_walking\n\n# a comment\nstop\nwalk_forward\nD3_walkng\n",
         "vexlo: line 5: walk_forward is a Sapien v1 command, not one of Sapien v2\nvexlo: line 6: unrecognized command: D3_walkng\n"
         "vexlo: did you mean D3_walking?\n"},
        {{"-auto", "-v1cmd", "-"}, "walk_forward\n", 1, "0x86\n0x100\nwalk_forward\n",
         "vexlo: line 2: the code 0x100 is more than a Sapien v1 code holds (0xff)\n"
         "vexlo: line 3: argument walk_forward: expected hex-constant starting with 0x\n"},
        // Told by a name of Sapien v1's alone, the text is Sapien v1's: its stop is Sapien v1's.
        {{"-auto", "-v1hex", "-"}, "0x86\n0x8e\n", 0, "walk_forward\nstop\n"},
        {{"-auto", "-raw", "walk_forward\nstop"}, out_of({"-v1cmd", "-raw", "walk_forward"}) + "\n" + out_of({"-v1cmd", "-raw", "stop"}), 0},
    });
    const std::vector<const vexlo::type_row*> hex_rows = robot_rows(vexlo::OPERAND_CODE), name_rows = robot_rows(vexlo::OPERAND_NAME);
    ASSERT_EQ(hex_rows.size(), 2u);
    ASSERT_EQ(name_rows.size(), 2u);
    const std::string read_as_code = std::string(hex_rows[0]->option) + " or " + hex_rows[1]->option;
    const std::string read_as_name = std::string(name_rows[0]->option) + " or " + name_rows[1]->option;
    // Every name of both robots' commands.
    std::vector<std::pair<std::string, std::string>> both;
    for (std::int32_t code = 1; code < 1 << vexlo::code_bits(vexlo::MODEL_V1); ++code)
        if (const auto name = vexlo::command_name(code, vexlo::MODEL_V1))
            if (const auto v2 = vexlo::find_command(text(*name), vexlo::MODEL_V2))
                both.emplace_back(text(*name), "vexlo: " + std::string(text(*name)) + " is a command of both robots, Sapien v1's " + hex(code) +
                                                   " and Sapien v2's " + hex(*v2) + ": read it as " + read_as_name + "\n");
    EXPECT_EQ(both.size(), 6u);
    for (const vexlo::type_row& to : vexlo::types) {
        if (to.robot != vexlo::MODEL_NONE || to.role == vexlo::SOURCE_ONLY) continue;
        SCOPED_TRACE(to.option);
        for (const auto& [name, refusal] : both) expect_run(refused({"-auto", to.option, name}, refusal));
        expect_run(refused({"-auto", to.option, "0x86"}, "vexlo: 0x86 could be a code of either robot: read it as " + read_as_code + "\n"));
        expect_run(refused({"-auto", to.option, "-"}, "vexlo: 0x3aa could be a code of either robot: read it as " + read_as_code + "\n", "0x3aa\n0x86\n"));
    }
}

// What people paste is read whole or refused whole with its figure and the limit, never wrapped,
// clamped or passed off as another command; a code target names its own robot's frames alone;
// every frame of a device's code reaches the target.
TEST(DevicesCli, PastedNumbersReadWholeOrRefused) {
    const std::string walk_data = "6674 3324 844 844 844 844 844 844 844 844 844 3324 844 3324 844 844 844";
    const std::string stop_data = "6674 844 844 844 844 3324 844 3324 844 3324 844 844 844 3324 844 844 844 3324 844 844 844 3324 844 844 844";
    const std::string three = flipper_head + "#\nname: three\ntype: raw\nfrequency: 39105\nduty_cycle: 0.33\ndata: " + walk_data +
                              " 50000 " + stop_data + " 50000 " + walk_data + "\n";
    const std::string pronto_walk = out_of({"-v1cmd", "-pronto", "walk_forward"});
    const std::string pronto_stop = out_of({"-v2cmd", "-pronto", "stop"});
    expect_runs({
        refused({"-sendir", "-v1cmd", "sendir,1:1,1,39105,1,1,167954958" + sendir_86.substr(26)},
                "vexlo: sendir: the period count 167954958 is more than 65535\n"),
        refused({"-raw", "-broadlink", "+16777215 -9999 +16777215"},
                "vexlo: frame 1: a pulse of 16777215 \u00b5s is 549756 ticks, more than a Broadlink packet holds (65535)\n"),
        refused({"-raw", "-sendir", "carrier 1000000\n" + raw_86},
                "vexlo: frame 1: a carrier of 1000000 Hz is outside sendir's 15000 to 500000 Hz\n"),
        {{"-raw", "-pronto", "+1 -1 +1"}, "0000 006D 0000 0002 0001 0001 0001 076D \n", 0, {}, "vexlo: the code gives no carrier: 38000 Hz assumed\n"},
        refused({"-flipper", "-v1cmd", flipper_head + "#\nname: x\ntype: raw\nfrequency: 99999999\nduty_cycle: 0.33\ndata: " + walk_data + "\n"},
                "vexlo: signal 1 (x): the frequency 99999999 Hz is more than 1000000\n"),
        // A device's code is one Pronto text: its frames one after another, the space after each between them.
        {{"-flipper", "-pronto", three}, "0000 006A 0000 001F " + frame_words(pronto_walk) + frame_words(pronto_stop) + frame_words(pronto_walk) + "\n", 0},
        {{"-flipper", "-v1cmd", three}, "walk_forward\nwalk_forward\n", 1, {}, "vexlo: signal 1 (three), frame 2: a Sapien v2 command, not one of Sapien v1\n"},
        {{"-sendir", "-v2cmd", out_of({"-flipper", "-sendir", three})}, "stop\n", 1, {}, "vexlo: frame 1: a Sapien v1 command, not one of Sapien v2\nvexlo: frame 3: a Sapien v1 command, not one of Sapien v2\n"},
        {{"-broadlink", "-v1hex", out_of({"-flipper", "-broadlink", three})}, "0x86\n0x86\n", 1, {}, "vexlo: frame 2: a Sapien v2 command, not one of Sapien v1\n"},
        // A code target names only its own robot's frames, from every signal source.
        refused({"-raw", "-v1hex", out_of({"-v2cmd", "-raw", "stop"})}, "vexlo: frame 1: a Sapien v2 command, not one of Sapien v1\n"),
        refused({"-broadlink", "-v1hex", broadlink_3aa}, "vexlo: frame 1: a Sapien v2 command, not one of Sapien v1\n"),
        refused({"-sendir", "-v2hex", sendir_86}, "vexlo: frame 1: a Sapien v1 command, not one of Sapien v2\n"),
        refused({"-flipper", "-v2hex", flipper_head + flipper_86}, "vexlo: signal 1 (walk_forward): a Sapien v1 command, not one of Sapien v2\n"),
        refused({"-auto", "-v2hex", raw_86}, "vexlo: frame 1: a Sapien v1 command, not one of Sapien v2\n"),
        {{"-pronto", "-v2hex", pronto_walk}, "0x86\n", 0},  // the first tool's row: its decoder names no robot
    });
    // A Flipper file whose first signal is refused still begins with the file's header.
    expect_run({{"-raw", "-flipper", "-"}, flipper_head + "#\nname: walk_forward\ntype: raw\nfrequency: 38000\nduty_cycle: 0.330000\ndata: " + walk_data + "\n",
                1, {}, "vexlo: line 2: frame 1: a carrier of 9999 Hz is outside the Flipper's 10000 to 1000000 Hz\n"},
               "carrier 9999\n" + raw_86 + "\ntimeout 1\ncarrier 38000\n" + raw_86 + "\n");
    // -auto draws its picture once, as the type it tells does.
    const std::string picture = out_of({"-raw", "-svg", raw_86});
    EXPECT_EQ(out_of({"-auto", "-svg", raw_86}), picture);
}

}  // namespace

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) lines.push_back(text.substr(at, end - at));
    return lines;
}

// The keys of a robot's remote in the LIRC file, which every whole remote names alike.
std::vector<std::string> keys_of(const std::string& robot) {
    std::vector<std::string> keys;
    bool codes = false;
    for (const auto& line : lines_of(out_of({"-export", "lircd", robot}))) {
        if (line == "  begin codes" || line == "  end codes") codes = line == "  begin codes";
        else if (codes) keys.push_back(line.substr(4, line.find(' ', 4) - 4));
    }
    return keys;
}

// A Flipper file line by line, as the format has it, read back by -flipper: every signal named
// by its key, a direction 0 member by the bare family name.
TEST(Exports, FlipperRemotesAsTheFlipperReadsThem) {
    for (const std::string robot : {"v1", "v2"}) {
        SCOPED_TRACE(robot);
        const auto run = run_vexlo_binary({"-export", "flipper", robot});
        ASSERT_EQ(run.status, 0);
        const auto lines = lines_of(run.out);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], "Filetype: IR signals file");
        EXPECT_EQ(lines[1], "Version: 1");
        const auto keys = keys_of(robot);
        std::size_t signals = 0;
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.starts_with("#")) continue;
            ASSERT_LT(signals, keys.size());
            ASSERT_EQ(line, "name: " + keys[signals]);
            ASSERT_EQ(lines[i + 1], "type: raw");
            ASSERT_EQ(lines[i + 2], "frequency: 39105");
            ASSERT_EQ(lines[i + 3], "duty_cycle: 0.330000");
            std::string raw = out_of({"-" + robot + "cmd", "-raw", keys[signals]});
            for (char& c : raw) c = c == '+' || c == '-' ? ' ' : c;
            std::string spaced;
            for (std::size_t k = 0; k < raw.size(); ++k)
                if (!(raw[k] == ' ' && (spaced.empty() || spaced.back() == ' '))) spaced += raw[k];
            ASSERT_EQ(lines[i + 4] + "\n", "data: " + spaced);
            i += 4;
            ++signals;
        }
        EXPECT_EQ(signals, keys.size());
        std::string names;
        for (const auto& key : keys) names += (key.starts_with("D0_") ? key.substr(2) : key) + "\n";
        expect_runs({{{"-flipper", "-" + robot + "cmd", "-"}, names, 0, run.out}});
    }
    const std::string export_usage = "vexlo: -export writes one of flipper (with v1 or v2), esphome, arduino, homeassistant (and an "
                                     "entity id), lircd, zigbee2mqtt (and a device), tasmota (and a topic), wig (with v1 or v2), hastore, for v1, v2 or both robots\n";
    expect_runs({
        refused({"-export", "flipper"}, "vexlo: -export flipper writes one robot's commands: give v1 or v2\n"),  // its robot missing
        refused({"-export", "nosuch", "v1"}, export_usage),
        refused({"-export", "esphome", "v1", "more"}, export_usage),
        refused({"-export", "homeassistant", "v1", "remote.Living"}, "vexlo: \"remote.Living\" is no entity id of a remote (remote.living_room)\n"),
        refused({"-export", "homeassistant", "light.kitchen"}, "vexlo: \"light.kitchen\" is no entity id of a remote (remote.living_room)\n"),
        refused({"-export", "homeassistant", "remote.living__room"}, "vexlo: \"remote.living__room\" is no entity id of a remote (remote.living_room)\n"),
        {{"-export", "lircd"}, out_of({"-lircd"}), 0},
        refused({"-export", "zigbee2mqtt", "v1", ""}, "vexlo: the device name \"\" is empty: the MQTT topic needs a name\n"),
        refused({"-export", "zigbee2mqtt", "ir+blaster"},
                "vexlo: the device name \"ir+blaster\" holds an MQTT wildcard (\"#\" or \"+\"), which no topic it is published to may hold\n"),
        refused({"-export", "tasmota", "v2", "ir/#"},
                "vexlo: the topic \"ir/#\" holds an MQTT wildcard (\"#\" or \"+\"), which no topic it is published to may hold\n"),
        refused({"-export", "tasmota", "v1", "ir\"1"},
                "vexlo: the topic \"ir\"1\" holds a quote, a backslash or a control character, which the scripts' quoted topic cannot hold\n"),
        refused({"-export", "tasmota", "v1", "ir", "more"}, export_usage),
        refused({"-export", "zigbee2mqtt", "v1", "ir\xff"}, "vexlo: the device name is no valid UTF-8 text: its byte 3 begins no character\n"),
        refused({"-export", "tasmota", "v1", "\xc3("}, "vexlo: the topic is no valid UTF-8 text: its byte 1 begins no character\n"),
    });
    // An entity id's underscores stand one at a time between its letters and digits.
    EXPECT_NE(out_of({"-export", "homeassistant", "v1", "remote.living_room"}).find("remote.living_room"), std::string::npos);
    // Every byte of a topic against the rule stated apart: a wildcard, a quote, a backslash or a
    // control character (below 0x20, and DEL) is refused, echoed as the diagnostics write it; a
    // byte of 0x80 or more alone is no UTF-8; every other byte stands in the topic.
    for (int b = 1; b <= 0xff; ++b) {
        const char c = static_cast<char>(b);
        const std::string topic = std::string("ir") + c;
        SCOPED_TRACE(b);
        std::string echoed = "ir";
        if (c == '\n') echoed += "\\n";
        else if (c == '\r') echoed += "\\r";
        else if (b < 0x20 || b == 0x7f) echoed += {'\\', 'x', "0123456789abcdef"[b >> 4], "0123456789abcdef"[b & 0xf]};
        else echoed += c;
        const auto run = run_vexlo_binary({"-export", "tasmota", "v1", topic});
        if (c == '#' || c == '+') {
            EXPECT_EQ(run.err, "vexlo: the topic \"" + echoed + "\" holds an MQTT wildcard (\"#\" or \"+\"), which no topic it is published to may hold\n");
        } else if (c == '"' || c == '\\' || b < 0x20 || b == 0x7f) {
            EXPECT_EQ(run.err, "vexlo: the topic \"" + echoed + "\" holds a quote, a backslash or a control character, which the scripts' quoted topic cannot hold\n");
        } else if (b >= 0x80) {
            EXPECT_EQ(run.err, "vexlo: the topic is no valid UTF-8 text: its byte 3 begins no character\n");
        } else {
            EXPECT_EQ(run.err, "");
            EXPECT_NE(run.out.find("topic: \"cmnd/" + topic + "/IRsend\""), std::string::npos);
        }
        EXPECT_EQ(run.status, run.err.empty() ? 0 : 1);
        EXPECT_EQ(run.out.empty(), !run.err.empty());
    }
    // A friendly name with spaces is Zigbee2MQTT's own; the defaults are ir_blaster and tasmota.
    const std::string blaster = out_of({"-export", "zigbee2mqtt", "v1", "Living room blaster"});
    EXPECT_NE(blaster.find("\n          topic: \"zigbee2mqtt/Living room blaster/set\"\n          payload: '{\"ir_code_to_send\": \"" + tuya_86 + "\"}'\n"),
              std::string::npos);
    EXPECT_NE(out_of({"-export", "zigbee2mqtt"}).find("topic: \"zigbee2mqtt/ir_blaster/set\""), std::string::npos);
    EXPECT_NE(out_of({"-export", "zigbee2mqtt", "v1", "caf\u00e9"}).find("topic: \"zigbee2mqtt/caf\u00e9/set\""), std::string::npos);
    EXPECT_NE(out_of({"-export", "tasmota", "v1"}).find("topic: \"cmnd/tasmota/IRsend\"\n          payload: \"" + tasmota_86.substr(7) + "\"\n"),
              std::string::npos);
    const std::string v1 = out_of({"-export", "lircd", "v1"});
    EXPECT_NE(v1.find("name       sapien_v1"), std::string::npos);
    EXPECT_EQ(v1.find("sapien_v2\n"), std::string::npos);
}

}  // namespace

namespace {

using vexlo::testing::expect_run;

const std::string raw_3aa = "+6674 -844 +844 -844 +844 -3324 +844 -3324 +844 -3324 +844 -844 +844 -3324 +844 -844 +844 -3324 +844 -844 "
                            "+844 -3324 +844 -844 +844";
const std::string bad_frame = "+6674 -3324 +99999999999";
const std::string bad_frame_refusal =
    "vexlo: line 2: frame 2: \"+99999999999\" is longer than a duration can be (16777215 \u00b5s)\n";
// walk_forward, a frame whose text is at fault, and stop, as three captures on standard input:
// a space of 150 ms ends a capture.
const std::string capture = raw_86 + " -150000\n" + bad_frame + " -150000\n" + raw_3aa + "\n";

// Sent to a file, a run with a refusal leaves in it exactly the answers, which read back; the
// refusal goes to the terminal.
TEST(Channels, RedirectedOutputHoldsTheAnswersAlone) {
    for (const std::string target : {"-flipper", "-broadlink", "-sendir", "-tuya", "-tasmota"}) {
        SCOPED_TRACE(target);
        const auto run = run_vexlo_binary({"-raw", target, "-"}, capture);
        EXPECT_EQ(run.err, bad_frame_refusal);
        EXPECT_EQ(run.status, 1);
        const auto back = run_vexlo_binary({target, "-v2cmd", "-"}, run.out);
        EXPECT_EQ(back.out, "stop\n");
        EXPECT_EQ(back.err, target == "-flipper" ? "vexlo: line 8: signal 1 (walk_forward): a Sapien v1 command, not one of Sapien v2\n" : "vexlo: line 1: frame 1: a Sapien v1 command, not one of Sapien v2\n");
    }
    // A frame whose text is at fault is drawn in red, and refused.
    const auto picture = run_vexlo_binary({"-raw", "-svg", "-"}, capture);
    EXPECT_TRUE(picture.out.starts_with("<?xml"));
    EXPECT_EQ(picture.err, bad_frame_refusal);
    EXPECT_EQ(picture.status, 1);
    expect_runs({
        refused({"-export", "flipper"}, "vexlo: -export flipper writes one robot's commands: give v1 or v2\n"),
    });
}

// Every row beyond the first tool's: answers on standard output, each note, warning and
// refusal a line of its own on standard error.
TEST(Channels, NotesWarningsAndRefusalsOnStandardError) {
    const std::string sendir_56k = "sendir,1:1,1,56000,1,1,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955";
    const std::string warned = "vexlo: warning, unexpected carrier frequency 56000.000000\n";
    const std::string slow_lead_in = "vexlo: frame 1: a lead-in pulse of 4661 \u00b5s is no 6674 \u00b5s lead-in\n";
    expect_runs({
        refused({"-sendir", "-v1cmd", sendir_56k}, warned + slow_lead_in),
        refused({"-auto", "-v1hex", sendir_56k}, warned + slow_lead_in),
        refused({"-svg", "-raw", raw_86}, "vexlo: unsupported combination\n"),
        refused({"-broadlink", "-bad", broadlink_86}, "vexlo: unrecognized type -bad\n"),
        refused({"-v1cmd", "-flipper"}, "vexlo: missing command_or_code argument\n"),
        refused({"-v1hex", "-sendir", "86\n"}, "vexlo: argument 86\\n: expected hex-constant starting with 0x\n"),
        refused({"-bad", "-raw", "x"}, "vexlo: unrecognized type -bad\n"),
        refused({"-auto", "-v1hex", "R0800"}, "vexlo: no durations in the text\n"),
        refused({"-auto", "-uirt", "0000 006A 0000 0000 "}, "vexlo: no durations in the text\n"),
        // The first tool's rows keep theirs among the answers, and so does a run of no type.
        {{"-bad", "-worse", "x"}, "vexlo: unrecognized type -bad\n", 1},
        {{"-lircd", "v1"}, "vexlo: unrecognized type -lircd\n", 1},
        {{"-bad", "-v1cmd", "x"}, "vexlo: unrecognized type -bad\n", 1},
        {{"-v1cmd", "-bad", "x"}, "vexlo: unrecognized type -bad\n", 1},
        {{"-v1hex", "-v1cmd", "86\n"}, "vexlo: argument 86\n: expected hex-constant starting with 0x\n", 1},
    });
    // A picture's refusal stands on standard error and as the picture's row.
    const auto picture = run_vexlo_binary({"-v1cmd", "-svg", "nosuch"});
    EXPECT_EQ(picture.err, "vexlo: unrecognized command: nosuch\n");
    EXPECT_EQ(picture.status, 1);
    EXPECT_NE(picture.out.find(">vexlo: unrecognized command: nosuch</text>"), std::string::npos);
}

// A Flipper file's names go wherever the target holds one; a frame that names a command is
// written under its name, and frames of one run never share a name.
TEST(Channels, SignalsKeepTheirNames) {
    const std::string file = flipper_head + "#\nname: Fwd\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\n"
                             "data: 6674 3324 844 844 844 844 844 844 844 844 844 3324 844 3324 844 844 844\n";
    const std::string flipper_fwd = "#\nname: Fwd\ntype: raw\nfrequency: 38000\nduty_cycle: 0.330000\n"
                                    "data: 6674 3324 844 844 844 844 844 844 844 844 844 3324 844 3324 844 844 844\n";
    auto data_of = [](const std::string& durations) {
        std::string data;
        for (char c : durations) data += c == '+' || c == '-' ? std::string() : std::string(1, c);
        return data;
    };
    auto signal = [&](const std::string& name, const std::string& durations, const std::string& carrier = "39105") {
        return "#\nname: " + name + "\ntype: raw\nfrequency: " + carrier + "\nduty_cycle: 0.330000\ndata: " + data_of(durations) + "\n";
    };
    expect_runs({
        {{"-flipper", "-raw", file}, "# name: Fwd\n# carrier 38000 Hz\n" + raw_86 + "\n", 0},
        {{"-auto", "-flipper", file}, flipper_head + flipper_fwd, 0},
        {{"-raw", "-flipper", "-"}, flipper_head + signal("walk_forward", raw_86) + signal("walk_forward_2", raw_86) +
                                        signal("signal_1", "+100", "38000") + signal("stop", raw_3aa) + signal("signal_2", "+200", "38000"),
         0, raw_86 + " -150000\n" + raw_86 + " -150000\n+100 -150000\n" + raw_3aa + " -150000\n+200\n",
         "vexlo: the code gives no carrier: 38000 Hz assumed\n"},  // once a run
    });
    // No suffix makes another command's name (0x310 is _head_and_upper_body_2), and a file's own
    // names alike are told apart.
    const std::string head = out_of({"-v2hex", "-raw", "0x320"}), head_2 = out_of({"-v2hex", "-raw", "0x310"});
    const auto heads = run_vexlo_binary({"-raw", "-flipper", "-"}, head + "-150000\n" + head + "-150000\n" + head_2 + "-150000\n" + head_2);
    std::string names;
    for (std::size_t at = 0; (at = heads.out.find("name: ", at)) != std::string::npos; at += 6)
        names += heads.out.substr(at + 6, heads.out.find('\n', at) - at - 6) + " ";
    EXPECT_EQ(names, "_head_and_upper_body _head_and_upper_body_3 _head_and_upper_body_2 _head_and_upper_body_2_2 ");
    const std::string twice = file + file.substr(flipper_head.size());
    EXPECT_EQ(out_of({"-auto", "-flipper", twice}), flipper_head + flipper_fwd + "#\nname: Fwd_2" + flipper_fwd.substr(11));
    // The lists of two signals stand apart by an empty line, and read back as two frames.
    const std::string two = file + "#\nname: Stop\ntype: raw\nfrequency: 38000\ndata: " + data_of(raw_3aa) + "\n";
    const std::string lists = out_of({"-flipper", "-raw", two});
    EXPECT_EQ(lists, "# name: Fwd\n# carrier 38000 Hz\n" + raw_86 + "\n\n# name: Stop\n# carrier 38000 Hz\n" + raw_3aa + "\n");
    expect_run({{"-raw", "-v2cmd", "-"}, "stop\n", 1, {}, "vexlo: line 3: frame 1: a Sapien v1 command, not one of Sapien v2\n"}, lists);
    // A list names a signal by its whole name, and a Flipper file holds names of 64 bytes: a
    // longer name is cut between characters, the file's cut said.
    const std::string long_name = std::string(63, 'a') + "\u00e9", longest_name = std::string(62, 'a') + "\u00e9";
    auto named = [&](const std::string& name) { return flipper_head + "#\nname: " + name + "\ntype: raw\nfrequency: 38000\ndata: 100\n"; };
    auto written = [&](const std::string& name) {
        return flipper_head + "#\nname: " + name + "\ntype: raw\nfrequency: 38000\nduty_cycle: 0.330000\ndata: 100\n";
    };
    EXPECT_EQ(out_of({"-flipper", "-raw", named(long_name)}), "# name: " + long_name + "\n# carrier 38000 Hz\n+100\n");
    // The list's comment names the signal again where the list is read, for a target that names
    // its signals.
    EXPECT_EQ(out_of({"-raw", "-flipper", out_of({"-flipper", "-raw", named(longest_name)})}), written(longest_name));
    EXPECT_EQ(out_of({"-flipper", "-raw", named(longest_name)}), "# name: " + longest_name + "\n# carrier 38000 Hz\n+100\n");
    expect_runs({
        {{"-auto", "-flipper", named(longest_name)}, written(longest_name), 0},
        {{"-auto", "-flipper", named(long_name)}, written(std::string(63, 'a')), 0, {},
         "vexlo: the name \"" + std::string(32, 'a') + "...\" is cut to the Flipper's 64 bytes: \"" + std::string(63, 'a') + "\"\n"},
    });
    const auto picture = run_vexlo_binary({"-flipper", "-svg", file});
    EXPECT_NE(picture.out.find(">frame 1 (Fwd): walk_forward \u00b7 0x86 \u00b7 Sapien v1<"), std::string::npos);
}

}  // namespace

// A signal is what its source gives as one code, through the binary: its carrier assumed and
// said, its durations of 0 refused, its spaces on their side of 10 ms, its picture.
#include "cli/types.h"
#include "devices/base64.h"

namespace {

using vexlo::testing::cli_case;
using vexlo::testing::run_result;

// The rows that write signals and read them back, from the table of types.
std::vector<std::string> signal_options() {
    std::vector<std::string> options;
    for (const vexlo::type_row& row : vexlo::types)
        if (row.write_signal != nullptr && row.role == vexlo::SOURCE_AND_TARGET) options.emplace_back(row.option);
    return options;
}

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(piece, at)) != std::string::npos; at += piece.size()) ++n;
    return n;
}

// A text written by one run, as the next run's operand: its last line's end taken off.
std::string operand_of(const run_result& r) {
    std::string text = r.out;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// A capture's durations written in a format: by the row of durations from its list, and by the
// row of durations itself from the Flipper file of it, whose durations are its own.
run_result written_as(const std::string& option, const std::string& list) {
    if (option != "-raw") return run_vexlo_binary({"-raw", option, list});
    return run_vexlo_binary({"-flipper", "-raw", operand_of(run_vexlo_binary({"-raw", "-flipper", list}))});
}

// The frames a run's answer holds, as the picture of it draws them: the row's own reader reads it.
std::size_t frames_drawn(const std::string& option, const std::string& text) {
    const run_result picture = run_vexlo_binary({option, "-svg", text});
    EXPECT_TRUE(picture.out.starts_with("<?xml")) << option << ": " << picture.err;
    std::size_t frames = 0;
    while (picture.out.find("frame " + std::to_string(frames + 1) + ":") != std::string::npos ||
           picture.out.find("frame " + std::to_string(frames + 1) + " ") != std::string::npos)
        ++frames;
    return frames;
}

// A NEC remote's frame, its repeat frame about 40 ms later and another 108 ms after that, as one
// capture, is one code in every signal format; a space of 150 ms ends a capture, so the same two
// codes of a capture split by one are two codes.
TEST(Signals, ACaptureIsOneCode) {
    std::string nec = "+9000 -4500";
    for (int bit = 0; bit < 32; ++bit) nec += bit % 3 ? " +560 -560" : " +560 -1690";
    nec += " +560";
    const std::string capture = nec + " -40000 +9000 -2250 +560 -96190 +9000 -2250 +560";
    for (const std::string& option : signal_options()) {
        SCOPED_TRACE(option);
        const run_result one = written_as(option, capture);
        ASSERT_EQ(one.status, 0) << one.err;
        EXPECT_EQ(frames_drawn(option, operand_of(one)), 3u);
        if (option != "-raw" && option != "-flipper" && option != "-uirt") {  // a code a line
            EXPECT_EQ(occurrences(operand_of(one), "\n"), 0u);
        }
        const run_result two = option == "-raw" ? run_vexlo_binary({"-flipper", "-raw", "-"}, run_vexlo_binary({"-raw", "-flipper", "-"}, raw_86 + " -150000\n" + raw_3aa + "\n").out)
                                                : run_vexlo_binary({"-raw", option, "-"}, raw_86 + " -150000\n" + raw_3aa + "\n");
        ASSERT_EQ(two.status, 0) << two.err;
        if (option == "-raw") {
            EXPECT_EQ(occurrences(two.out, "\n\n"), 1u);  // two lists, an empty line between them
        } else if (option == "-flipper") {
            EXPECT_EQ(occurrences(two.out, "name: "), 2u);
        } else {
            EXPECT_EQ(occurrences(operand_of(two), "\n"), 1u);  // two codes, a line each (a UIRT packet a line)
        }
        const run_result names = run_vexlo_binary({option, option == "-uirt" || option == "-pronto" ? "-raw" : "-v1cmd", "-"}, two.out);
        if (option != "-uirt" && option != "-pronto" && option != "-raw") {
            EXPECT_EQ(names.out, "walk_forward\n");
            EXPECT_EQ(names.status, 1);  // stop is Sapien v2's
        }
    }
}

// Broadlink's texts whole: the packets of walk_forward and stop one after the other, as the
// tool writes them, are two signals of one text; a byte after a packet that is neither padding
// nor another packet refuses the text with its place.
TEST(Signals, BroadlinkTextOfTwoPackets) {
    std::vector<std::uint8_t> bytes(512);
    const auto walk = vexlo::base64_read(operand_of(run_vexlo_binary({"-v1cmd", "-broadlink", "walk_forward"})), bytes);
    ASSERT_TRUE(walk);
    const auto stop = vexlo::base64_read(operand_of(run_vexlo_binary({"-v2cmd", "-broadlink", "stop"})), std::span(bytes).subspan(*walk));
    ASSERT_TRUE(stop);
    std::string both(vexlo::base64_size(*walk + *stop), '\0');
    vexlo::base64_put(std::span<const std::uint8_t>(bytes.data(), *walk + *stop), both.data());
    expect_runs({
        {{"-broadlink", "-v1cmd", both}, "walk_forward\n", 1, {}, "vexlo: frame 1: a Sapien v2 command, not one of Sapien v1\n"},
        {{"-broadlink", "-v2cmd", both}, "stop\n", 1, {}, "vexlo: frame 1: a Sapien v1 command, not one of Sapien v2\n"},
        {{"-broadlink", "-v2hex", "-"}, "0x3aa\n", 1, both + "\n", "vexlo: line 1: frame 1: a Sapien v1 command, not one of Sapien v2\n"},
        refused({"-broadlink", "-v1cmd", "26001400db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c000d05000041"},
                "vexlo: the Broadlink text holds the byte 0x41 at byte 27, after its packet: neither padding nor another packet\n"),
    });
}

// A source that states no carrier is written at the robots' 39105 Hz where its frames name their
// command, and otherwise at 38000 Hz, said once a run however many signals it writes: every such
// source (Broadlink, Tuya, durations without a carrier line, UIRT) into every signal writer.
TEST(Signals, CarriersAssumedAndSaid) {
    const std::string note = "vexlo: the code gives no carrier: 38000 Hz assumed\n";
    // The carrier as each writer writes it, or "" for a format that holds none.
    auto carrier_text = [](const std::string& option, const std::string& hz) -> std::string {
        if (option == "-flipper") return "frequency: " + hz + "\n";
        if (option == "-sendir") return "sendir,1:1,1," + hz + ",";
        if (option == "-tasmota") return "IRsend " + hz + ",";
        if (option == "-pronto") return hz == "38000" ? "0000 006D " : "0000 006A ";
        if (option == "-raw") return "# carrier " + hz + " Hz, assumed: the text gives none\n";
        if (option == "-hajson") return "\"modulation\":" + hz + ",";
        return "";
    };
    for (const std::string source : {"-broadlink", "-tuya", "-raw", "-uirt"}) {
        // walk_forward, and a signal of no command, in the source's form: two codes a line each
        // (two captures an empty line apart).
        const std::string walk = source == "-raw" ? raw_86 : operand_of(run_vexlo_binary({"-v1cmd", source, "walk_forward"}));
        const std::string other = source == "-raw" ? "+900 -900 +900" : operand_of(run_vexlo_binary({"-raw", source, "+900 -900 +900"}));
        const std::string separator = source == "-raw" ? "\n\n" : "\n";
        for (const std::string& target : signal_options()) {
            if (target == source || (vexlo::find_type(source)->legacy && vexlo::find_type(target)->legacy)) continue;  // the first tool's own row
            SCOPED_TRACE(source + " to " + target);
            const std::string written = carrier_text(target, "38000");
            const run_result robot = run_vexlo_binary({source, target, walk});
            EXPECT_EQ(robot.status, 0);
            EXPECT_EQ(robot.err, "");
            if (!written.empty()) {
                EXPECT_NE(robot.out.find(carrier_text(target, "39105")), std::string::npos);
            }
            const run_result twice = run_vexlo_binary({source, target, "-"}, other + separator + other + "\n");
            EXPECT_EQ(twice.status, 0);
            EXPECT_EQ(twice.err, written.empty() || target == "-raw" ? "" : note);  // once a run; the list says it in its comment
            if (!written.empty()) {
                EXPECT_EQ(occurrences(twice.out, written), 2u);
            }
        }
    }
}

// A duration of 0 is refused with its place in every source but Pronto, whose words of 0 join
// their neighbours; one that rounds to 0 is refused as well.
TEST(Signals, ZeroDurationsRefusedWithTheirPlace) {
    const std::string flipper = "Filetype: IR signals file\nVersion: 1\n#\nname: a\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\ndata: 844 0 844\n";
    expect_runs({
        refused({"-raw", "-tuya", "+0 -3324 +844"}, "vexlo: frame 1: a duration of 0 \u00b5s at word 1\n"),
        refused({"-raw", "-broadlink", "+6674 -3324 +0.4 -844 +844"}, "vexlo: frame 1: a duration of 0 \u00b5s at word 3\n"),
        refused({"-raw", "-v1cmd", "-"}, "vexlo: line 2: frame 1: a duration of 0 \u00b5s at word 2\n", "\npulse 6674\nspace 0\npulse 844\n"),
        refused({"-broadlink", "-raw", "26000300000000"}, "vexlo: a duration of 0 \u00b5s at word 1\n"),
        refused({"-tuya", "-raw", "BWDqAABg6g=="}, "vexlo: a duration of 0 \u00b5s at word 2\n"),
        refused({"-tasmota", "-raw", "IRsend 0,60000,0,60000"}, "vexlo: a duration of 0 \u00b5s at word 2\n"),
        refused({"-uirt", "-raw", "R08000021"}, "vexlo: a duration of 0 \u00b5s at word 1\n"),
        refused({"-flipper", "-raw", flipper}, "vexlo: signal 1 (a): a duration of 0 \u00b5s at word 2\n"),
        refused({"-sendir", "-raw", "sendir,1:1,1,39105,1,1,261,0,33,33"}, "vexlo: sendir: the duration \"0\" is no number of periods\n"),
        {{"-pronto", "-raw", "0000 006A 0000 0002 0010 0000 0010 0020"}, "# carrier 39105 Hz\n+818\n", 0},
    });
}

// A space inside a frame stays inside it through every format, however near 10 ms: each writes
// it in its units on the side of 10 ms it stands on (9,995 µs and more would be 10 ms in
// Broadlink ticks, 9,987 µs and more in sendir's periods at 38 kHz); a space of 10,000 µs ends
// the frame in every format.
TEST(Signals, SpacesStayOnTheirSideOfTenMilliseconds) {
    for (const std::string& option : signal_options()) {
        for (std::uint32_t space = 9985; space <= 10000; ++space) {
            SCOPED_TRACE(option + " " + std::to_string(space));
            const run_result written = written_as(option, "+844 -" + std::to_string(space) + " +844");
            ASSERT_EQ(written.status, 0) << written.err;
            EXPECT_EQ(frames_drawn(option, operand_of(written)), space < 10000 ? 1u : 2u);
        }
    }
}

// A capture holds 16384 durations, in frames of 1000 at most: one of 16384 is one code in every
// format that holds it (a Tuya code among them, the spaces between its frames written too), one
// of 16385 is refused.
TEST(Signals, ACaptureHolds16384Durations) {
    auto capture = [](std::vector<std::size_t> frames) {
        std::string lines;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            if (f != 0) lines += "space 20000\n";
            for (std::size_t i = 0; i < frames[f]; ++i) lines += (i % 2 ? "space " : "pulse ") + std::to_string(600 + i % 7) + "\n";
        }
        return lines;
    };
    std::vector<std::size_t> most(16, 999), beyond(16, 999);
    most.insert(most.end(), {201, 199});
    beyond.push_back(401);
    for (const std::string target : {"-tuya", "-broadlink", "-uirt", "-sendir"}) {
        SCOPED_TRACE(target);
        const run_result written = run_vexlo_binary({"-raw", target, "-"}, capture(most));
        ASSERT_EQ(written.status, 0) << written.err;
        const run_result back = run_vexlo_binary({target, "-raw", operand_of(written)});
        EXPECT_EQ(back.status, 0);
        EXPECT_EQ(occurrences(back.out, "+"), 16 * 500 + 101 + 100u);  // every pulse of the 16384 durations
        expect_run(refused({"-raw", target, "-"}, "vexlo: line 1: a code of more than 16384 durations\n"), capture(beyond));
    }
}

// The picture of a stream of codes draws every one read and a row for each refused, with the
// refusal's line, and ends with status 1; a picture is written whenever a signal was read.
TEST(Signals, PictureOfEverySignal) {
    const std::string walk = operand_of(run_vexlo_binary({"-v1cmd", "-broadlink", "walk_forward"}));
    const std::string stop = operand_of(run_vexlo_binary({"-v2cmd", "-broadlink", "stop"}));
    const std::string refusal = "vexlo: line 2: the text is neither the base64 nor the hexadecimal of a Broadlink packet";
    const run_result picture = run_vexlo_binary({"-broadlink", "-svg", "-"}, walk + "\nnonsense!\n" + stop + "\n");
    EXPECT_EQ(picture.status, 1);
    EXPECT_EQ(picture.err, refusal + "\n");
    EXPECT_NE(picture.out.find(": walk_forward \u00b7 0x86 \u00b7 Sapien v1<"), std::string::npos);
    EXPECT_NE(picture.out.find(">" + refusal + "<"), std::string::npos);
    EXPECT_NE(picture.out.find(": stop \u00b7 0x3aa \u00b7 Sapien v2<"), std::string::npos);
    EXPECT_TRUE(picture.out.ends_with("</svg>\n"));
    const run_result refused_only = run_vexlo_binary({"-broadlink", "-svg", "-"}, "nonsense!\n");
    EXPECT_EQ(refused_only.status, 1);
    EXPECT_NE(refused_only.out.find(">vexlo: line 1: the text is neither"), std::string::npos);
}

}  // namespace
