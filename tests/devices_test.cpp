// The devices' formats: each one's texts as the device and its tools write them, read back and
// named; every code through every pair of signal formats; capture-like timing named, near
// misses and foreign signals refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "devices/base64.h"
#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "irtext/pronto.h"
#include "irtext/signals.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "frames.h"
#include "said.h"

namespace {

using namespace vexlo;
using vexlo::testing::area_of;
using vexlo::testing::durations_of;
using vexlo::testing::frame_with;
using vexlo::testing::frames_copy;
using vexlo::testing::said;
using vexlo::testing::test_run;

using signal_writer = fault (*)(run_context&, const ir_signal&);
using signal_reader = signal_reading (*)(run_context&, std::string_view);

// What a writer writes of a signal as the first of a run, or the line of the fault that refused it.
std::string written(test_run& t, signal_writer write, const ir_signal& s) {
    t.start();
    const fault why = write(t, s);
    return t.said_by(why);
}

// A command code's frame in an area of its own, and its signal in the run's area for it.
frame_area code_frame(std::int32_t code, model robot) {
    code_area area{};
    return area_of(*code_signal(area, code, robot).frames);
}
ir_signal code_of(test_run& t, std::int32_t code, model robot) { return code_signal(t.run().code_frame, code, robot); }

// A signal's frames, copied out of the run's areas, which the next reading reuses.
frames_copy copy_of(const signal_reading& r) {
    frames_copy c = vexlo::testing::copy_frames(r.value);
    if (failed(r.why)) c.why = said(r.why);
    return c;
}

// One frame as a signal of its own, a view of its area.
struct one_frame {
    raw_frame frame;
    explicit one_frame(const frame_area& a) : frame(frame_of(a)) {}
    operator ir_signal() const { return {&frame, 1, ORIGIN_CAPTURE}; }
};

// The command of a reading's first frame, or its refusal.
std::string named(const signal_reading& r, const fault_place& at = {}) {
    if (failed(r.why)) return said(r.why, at);
    if (r.value.count == 0) return "no frame";
    const frame_reading reading = read_robot_frame(r.value.frames[0]);
    if (!reading.command) return said(reading.why);
    return (reading.command->robot == MODEL_V1 ? "v1 " : "v2 ") + std::to_string(reading.command->code);
}
std::string named(std::int32_t code, model robot) { return (robot == MODEL_V1 ? "v1 " : "v2 ") + std::to_string(code); }

// The durations of a list, as a signal of one frame.
signal_reading list_signal(run_context&, std::string_view text) {
    static raw_reader reader;
    static frame_area area;
    static raw_frame frame;
    reader = {};
    int frames = 0;
    auto keep = [&](const raw_frame& f) {
        if (frames++ == 0) frame = frame_of(area = area_of(f));
        return true;
    };
    feed_frames(reader, text, keep);
    finish_frames(reader, keep);
    if (frames == 0) return refused_signal({FAULT_RAW_NO_DURATIONS});
    return {{&frame, 1, ORIGIN_CAPTURE}, {}};
}

signal_reading flipper_file_signal(run_context& run, std::string_view text) {
    start_flipper(run);
    flipper_signal s{};
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (feed_flipper(run, text.substr(at, end - at), &s)) return s.reading;
        at = end + 1;
    }
    if (finish_flipper(run, &s)) return s.reading;
    return refused_signal({FAULT_NO_FLIPPER_SIGNAL});
}

struct format {
    const char* name;
    signal_writer write;
    signal_reader read;
};
const std::vector<format> formats = {
    {"raw", signal_list, list_signal},
    {"pronto", signal_pronto, pronto_signal},
    {"uirt", signal_uirt, uirt_signal},
    {"broadlink", signal_broadlink, broadlink_signal},
    {"sendir", signal_sendir, sendir_signal},
    {"flipper", signal_flipper, flipper_file_signal},
    {"tuya", signal_tuya, tuya_signal},
    {"tasmota", signal_tasmota, tasmota_signal},
};

// Each format's test of form, as -auto tells the type of a text: its own texts have it, the near
// misses that its rule names do not.
TEST(Devices, EachFormatTellsItsOwnTexts) {
    test_run t;
    struct form_case {
        std::string_view form;
        std::string text;
        bool has;
    };
    const std::string broadlink_86(written(t, signal_broadlink, code_of(t, 0x86, MODEL_V1)));
    const std::string tuya_86(written(t, signal_tuya, code_of(t, 0x86, MODEL_V1)));
    const form_case cases[] = {
        {"uirt", "R0", true},                            // "R" and one digit at least
        {"uirt", "R", false},
        {"uirt", "R0g", false},
        {"pronto", "0000 006A", true},                   // two four-digit words at least, the first a format word
        {"pronto", "0000", false},
        {"pronto", "5000 0073", true},                   // another format word: its reader says what it is
        {"pronto", "1234 0073", false},
        {"broadlink", broadlink_86, true},
        {"broadlink", "b64:anything", true},
        {"broadlink", "sgAYANxs", true},                 // an RF packet at 433 MHz, refused when read
        {"broadlink", "1wAYANxs", true},                 // at 315 MHz
        {"broadlink", "JhAYANxs", false},                // a repeat count of 16 or more: not the learned form
        {"broadlink", "26 00 03 00 da 6c 1c", true},     // hexadecimal, its length field met
        {"broadlink", "26000300da6c", false},            // three bytes said, two follow
        {"broadlink", "2650 844 844", false},            // durations that begin with 26
        {"broadlink", "b2 00 00 00", true},
        {"broadlink", "27 00 00 00", false},
        {"flipper", "Filetype: IR signals file", true},
        {"flipper", "name: Power", true},
        {"flipper", "# name: Power", false},             // a comment line, passed over
        {"flipper", "# learned\r\n\nname: Power", true},  // its first line that is no comment decides
        {"sendir", "sendir,1:1,1,39105,1,1,261,130", true},
        {"sendir", "SENDIR,1:1", true},
        {"sendir", "sendir", false},
        {"tasmota", "IRsend 39105,6674,3324", true},
        {"tasmota", "irSEND 0,+6674-3324", true},
        {"tasmota", "{\"IrReceived\":{\"RawData\":[6674,3324]}}", true},
        {"tasmota", "0,+8570-4240+550-1580C-510", true},  // the compact form without the command
        {"tasmota", "38000,6674,3324,844", false},       // no letter: a list of any tool
        {"tasmota", ",+8570C", false},
        {"tuya", tuya_86, true},
        {"tuya", "BRIa/AxMAw==\nmore", true},            // its first line decides
        {"tuya", "HxIa/AxMAw==", true},                  // "H": a literal block of 29 to 32 bytes
        {"tuya", "IRIa/AxMAw==", false},                 // "I": no literal block
        {"tuya", "BRIa/AxMAw=", false},                  // not whole groups
        {"tuya", "BRIa AxMAw==", false},
        {"tuya", "AUwD", true},                          // one duration (844 \u00b5s): four digits
        {"tuya", "AUw", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ": " + c.text);
        const bool has = c.form == "uirt"        ? has_uirt_form(c.text)
                         : c.form == "pronto"    ? has_pronto_form(c.text)
                         : c.form == "broadlink" ? has_broadlink_form(c.text)
                         : c.form == "flipper"   ? has_flipper_form(c.text)
                         : c.form == "sendir"    ? has_sendir_form(c.text)
                         : c.form == "tasmota"   ? has_tasmota_form(c.text)
                                                 : has_tuya_form(c.text);
        EXPECT_EQ(has, c.has);
    }
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(is_broadlink_type_byte(static_cast<std::uint32_t>(byte)), byte == 0x26 || byte == 0xb2 || byte == 0xd7) << byte;
}

// Every code of both models, written in each signal format and read back, then written in every
// other format and read back, names its code.
TEST(Devices, EveryCodeThroughEveryPairOfSignalFormats) {
    test_run t;
    for (const auto& [robot, last] : {std::pair{MODEL_V1, 0xff}, std::pair{MODEL_V2, 0xfff}}) {
        for (std::int32_t code = 1; code <= last; ++code) {
            for (const auto& from : formats) {
                const std::string text = written(t, from.write, code_of(t, code, robot));
                frames_copy read = copy_of(from.read(t, text));
                ASSERT_EQ(read.why, "") << from.name << " " << code;
                const ir_signal through = read.signal();
                for (const auto& to : formats) {
                    const std::string again = written(t, to.write, through);
                    ASSERT_EQ(named(to.read(t, again)), named(code, robot)) << from.name << " to " << to.name << ": " << again;
                }
            }
        }
    }
}

TEST(Devices, BroadlinkPacketsAsTheBlasterLearnsThem) {
    test_run t;
    const std::string walk = "JgAUANttHBwcHBwcHBwcbRxtHBwcAA0FAAAAAAAAAAA=";
    EXPECT_EQ(written(t, signal_broadlink, code_of(t, 0x86, MODEL_V1)), walk);
    const std::string walk_hex = "26 00 14 00 db 6d 1c 1c 1c 1c 1c 1c 1c 1c 1c 6d 1c 6d 1c 1c 1c 00 0d 05";
    struct read_case { std::string text; std::string named; };
    const read_case cases[] = {
        {walk, "v1 134"},
        {"b64:" + walk, "v1 134"},
        {"  " + walk + "\r\n", "v1 134"},
        {walk.substr(0, walk.find('=')), "v1 134"},  // no padding
        {walk_hex, "v1 134"},
        {"260014" "00db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c000d05", "v1 134"},
        {"26001100db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c", "v1 134"},  // without its end
        {"26031400db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c000d05", "v1 134"},  // sent three times more: named once
        // A converter's 32.84 µs tick makes every duration 7.6 % long: still the robot's timing.
        {"26001400cb651a1a1a1a1a1a1a1a1a651a651a1a1a000d05", "v1 134"},
        {"sgAUANttHBwcHBwcHBwcbRxtHBwcAA0FAAAAAAAAAAA=", "vexlo: a Broadlink RF packet (433 MHz), not infra-red"},
        {"d7001400db6d", "vexlo: a Broadlink RF packet (315 MHz), not infra-red"},
        {"27001400db6d", "vexlo: no Broadlink IR packet: it begins with the byte 0x27, an IR packet with 0x26"},
        {"26 00", "vexlo: the Broadlink packet is cut short in its header"},
        {"26001400db6d1c", "vexlo: the Broadlink packet is cut short: its length is 20 bytes, 3 follow"},
        {"26000200db00", "vexlo: the Broadlink packet is cut short inside a long duration"},
        {"26000300db0001", "vexlo: the Broadlink packet is cut short inside a long duration"},  // one of its two bytes
        {"26001400db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c000d050", "vexlo: the text is neither the base64 nor the hexadecimal of a Broadlink packet"},
        {"Jg!!", "vexlo: the text is neither the base64 nor the hexadecimal of a Broadlink packet"},
        {"", "vexlo: no Broadlink packet in the text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(named(broadlink_signal(t, c.text)), c.named);
    }
    // The packet is a whole number of 16-byte blocks, its length counting the end.
    const std::string v2 = written(t, signal_broadlink, code_of(t, 0xfff, MODEL_V2));
    EXPECT_EQ(v2.size() % 4, 0u);
    EXPECT_EQ(named(broadlink_signal(t, v2)), named(0xfff, MODEL_V2));
}

// A packet as python-broadlink reads it: a byte a duration in ticks of 2^-15 s, a 0 and the two
// bytes after it a long one, the last of which may stand just past the length. Read here apart,
// every duration in turn, the space after the last frame among them.
std::vector<std::uint32_t> packet_durations(std::string_view text) {
    std::uint8_t bytes[4096];
    const std::size_t size = base64_read(text, bytes).value_or(0);
    std::vector<std::uint32_t> us;
    for (std::size_t at = 4, end = 4 + (bytes[2] | std::size_t{bytes[3]} << 8); at < end && at < size;) {
        std::uint32_t ticks = bytes[at++];
        if (ticks == 0) {
            ticks = std::uint32_t{bytes[at]} << 8 | bytes[at + 1];
            at += 2;
        }
        us.push_back(static_cast<std::uint32_t>(std::lround(ticks * 1e6 / broadlink_ticks_per_second)));
    }
    return us;
}

// A packet's text whole: a learned packet whose length ends on the marker of its last long
// duration (its two bytes just past it) reads as python-broadlink reads it; after the packet,
// zero padding is passed over, a second packet is the text's next signal, and any other byte
// refuses the text with its place.
TEST(Devices, BroadlinkTextsWhole) {
    test_run t;
    const std::string learned = "JgB0AGk3DQ4NDg0oDQ4NKA0ODQ4NDg0oDSgNDg0ODQ4NKA0oDQ4NDg0ODQ4NDg0ODQ4NDg0ODQ4NDg0ODQ4NKA0ODQ4NDg0ODQ4NDg0ODSgNDg0ODQ4"
                                "NDg0oDQ4NDg0ODQ4NDg0ODSgNDg0oDSgNKA0oDSgNKA0ADQUAAA==";
    const frames_copy read = copy_of(broadlink_signal(t, learned));
    ASSERT_EQ(read.why, "");
    std::vector<std::uint32_t> durations;  // every frame's, and the space after each
    for (const frame_area& f : read.frames) {
        durations.insert(durations.end(), f.durations, f.durations + f.count);
        durations.push_back(f.gap_us);
    }
    EXPECT_EQ(durations.size(), 116u);
    EXPECT_EQ(durations.back(), 101715u);  // the learned packets' end, 3333 ticks
    EXPECT_EQ(durations, packet_durations(learned));

    const std::string walk = "26 00 14 00 db 6d 1c 1c 1c 1c 1c 1c 1c 1c 1c 6d 1c 6d 1c 1c 1c 00 0d 05";  // 24 bytes
    const std::string stop = written(t, signal_broadlink, code_of(t, 0x3aa, MODEL_V2));
    struct text_case {
        std::string text;
        std::string named;
        std::string next;  // the text's next signal, "" for none
    };
    const text_case cases[] = {
        {walk, "v1 134", ""},
        {walk + " 00 00 00 00 00 00 00 00", "v1 134", ""},
        {walk + " 41", "vexlo: the Broadlink text holds the byte 0x41 at byte 25, after its packet: neither padding nor another packet", ""},
        {walk + " 00 00 ff", "vexlo: the Broadlink text holds the byte 0xff at byte 27, after its packet: neither padding nor another packet", ""},
        {walk + " 00 00 " + walk, "v1 134", "v1 134"},
        {walk + " 26 00", "v1 134", "vexlo: the Broadlink packet is cut short in its header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const signal_reading first = broadlink_signal(t, c.text);
        EXPECT_EQ(named(first), c.named);
        EXPECT_EQ(first.more, !c.next.empty());
        if (first.more) {
            const signal_reading next = broadlink_next_signal(t);
            EXPECT_EQ(named(next), c.next);
            EXPECT_FALSE(next.more);
        }
    }
}

TEST(Devices, SendirCommandsAsITachBoxesTakeThem) {
    test_run t;
    EXPECT_EQ(written(t, signal_sendir, code_of(t, 0x86, MODEL_V1)),
              "sendir,1:1,1,39105,1,1,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955\r");
    const std::string walk = "sendir,1:1,1,39105,1,1,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955";
    std::string pairs_183;  // after walk's 18 durations, a second frame up to 384
    for (int i = 0; i < 183; ++i) pairs_183 += ",33,33";
    struct read_case { std::string text; std::string named; };
    const read_case cases[] = {
        {walk, "v1 134"},
        {walk + "\r\n", "v1 134"},
        {" \tSENDIR," + walk.substr(7) + "\r", "v1 134"},  // the name in any case, white space around the command
        {"sendir,2:3,7,38000,4,1,254,126,32,32,32,32,32,32,32,32,32,126,32,126,32,32,32,2000", "v1 134"},
        {"sendir,1:1,1,39105,1,3,261,1955,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955",
         "vexlo: frame 1: 0 bits, where the robots send 8 or 12"},  // a first part of its own
        {"sendir,1:1,1,39105,1,1,261", "vexlo: sendir: the durations do not come in on and off pairs"},
        {"sendir,1:1,1,39105,1,1,261,130,33", "vexlo: sendir: the durations do not come in on and off pairs"},
        {"sendir,1,1,39105,1,1,261,130", "vexlo: sendir: the module:connector \"1\" is not two numbers with a colon between"},
        {"sendir,1:1,x,39105,1,1,261,130", "vexlo: sendir: the id \"x\" is no number"},
        {"sendir,1:1,1,39k,1,1,261,130", "vexlo: sendir: the carrier \"39k\" is no frequency from 15000 to 500000 Hz"},
        {"sendir,1:1,1,39105,0,1,261,130", "vexlo: sendir: the repeat count \"0\" is no number from 1 to 50"},
        // Every field at its limit reads, and one beyond is refused with its figure, never wrapped.
        {"sendir,65535:65535,65535,39105,50,1" + walk.substr(22), "v1 134"},
        {"sendir,1:1,1,39105,1,1,65535" + walk.substr(26), "vexlo: frame 1: a lead-in pulse of 1675873 \u00b5s is no 6674 \u00b5s lead-in"},
        {"sendir,1:1,1,39105,1,1,167954958,130,33,33", "vexlo: sendir: the period count 167954958 is more than 65535"},
        {"sendir,1:1,1,39105,1,1,65536,130", "vexlo: sendir: the period count 65536 is more than 65535"},
        {"sendir,1:1,1,39105,1,1,655351,130", "vexlo: sendir: the period count 655351 is more than 65535"},  // held, never cut at 65535
        {"sendir,1:1,1,39105,1,1,99999999999999999999999,130", "vexlo: sendir: the period count 99999999999999999999999 is more than 65535"},
        {"sendir,1:65536,1,39105,1,1,261,130", "vexlo: sendir: the connector 65536 is more than 65535"},
        {"sendir,4294967297:1,1,39105,1,1,261,130", "vexlo: sendir: the module 4294967297 is more than 65535"},
        {"sendir,1:1,65536,39105,1,1,261,130", "vexlo: sendir: the id 65536 is more than 65535"},
        {"sendir,1:1,1,15000,1,1,100,50,13,13,13,13,13,13,13,13,13,50,13,50,13,13,13,750", "v1 134"},
        {"sendir,1:1,1,14999,1,1,261,130", "vexlo: sendir: the carrier 14999 Hz is less than 15000"},
        {"sendir,1:1,1,500001,1,1,261,130", "vexlo: sendir: the carrier 500001 Hz is more than 500000"},
        {"sendir,1:1,1,4294967296,1,1,261,130", "vexlo: sendir: the carrier 4294967296 Hz is more than 500000"},
        {"sendir,1:1,1,39105,51,1,261,130", "vexlo: sendir: the repeat count 51 is more than 50"},
        {"sendir,1:1,1,39105,1,383" + walk.substr(22) + pairs_183, "v1 134"},  // 384 durations: the offset may stand at 383
        {"sendir,1:1,1,39105,1,385,261,130", "vexlo: sendir: the offset 385 is more than 383"},
        {"sendir,1:1,1,39105,1,2,261,130", "vexlo: sendir: the offset \"2\" is no odd number"},
        {"sendir,1:1,1,39105,1,5,261,130", "vexlo: sendir: the offset \"5\" lies beyond the durations"},
        {"sendir,1:1,1,39105,1,1,261,-130", "vexlo: sendir: the duration \"-130\" is no number of periods"},
        {"sendir,1:1,1,39105,1,1,261,130,a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "vexlo: sendir: the duration \"a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9...\" is no number of periods"},  // cut between characters
        {"completeir,1:1,1", "vexlo: sendir: the text does not begin with \"sendir,\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(named(sendir_signal(t, c.text)), c.named);
    }
    const frames_copy two = copy_of(sendir_signal(t, "sendir,1:1,1,39105,3,3,261,1955," + walk.substr(25)));
    EXPECT_EQ(two.frames.size(), 2u);
    EXPECT_EQ(two.frames[0].carrier_hz, 39105u);
    // An offset inside a frame: the durations from it on are written out again, repeat − 1 more
    // times, each time its space ends a frame.
    const frames_copy again = copy_of(sendir_signal(t, "sendir,1:1,1,39105,3,3,261,130,33,1955"));
    EXPECT_EQ(again.frames.size(), 3u);
    EXPECT_EQ(again.repeats, 0u);
}

TEST(Devices, FlipperFilesSignalBySignal) {
    test_run t;
    const std::string file =
        "Filetype: IR signals file\r\nVersion: 1\r\n# \r\n"
        "name: walk\r\ntype: raw\r\nfrequency: 38000\r\nduty_cycle: 0.330000\r\n"
        "data: 6674 3324 844 844 844 844 844 844 844 844 844 3324 844 3324 844 844 844\r\n"
        "# \r\nname: Power\r\ntype: parsed\r\nprotocol: NEC\r\naddress: 07 00 00 00\r\ncommand: 02 00 00 00\r\n"
        "#\nname: Short\ntype: raw\nfrequency: 39105\nduty_cycle: 0.33\ndata: 6674 3324 844\n"
        "name: Broken\ntype: raw\nfrequency: 38000\ndata: 6674 x 844\n"
        "name: Learned\ntype: learned\ndata: 6674 3324 844\n"
        "name: Empty\ntype: raw\n";
    start_flipper(t);
    std::vector<std::string> answers;
    flipper_signal s{};
    auto answer = [&] {
        answers.push_back(named(s.reading, s.place) + " | " + std::to_string(s.reading.value.signal_number) + " " + std::string(s.reading.value.signal_name));
        if (!failed(s.reading.why)) {
            EXPECT_EQ(s.reading.value.frames[0].carrier_hz, answers.size() == 1 ? 38000u : 39105u);
        }
    };
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t end = std::min(file.find('\n', at), file.size());
        if (feed_flipper(t, std::string_view(file).substr(at, end - at), &s)) answer();
        at = end + 1;
    }
    if (finish_flipper(t, &s)) answer();
    const std::vector<std::string> expected = {
        "v1 134 | 1 walk",
        "vexlo: signal 2 (Power): a parsed NEC signal, not durations | 0 ",
        "vexlo: frame 1: 1 bit, where the robots send 8 or 12 | 3 Short",
        "vexlo: signal 4 (Broken): \"data: 6674 x 844\" is no line of a Flipper infrared file | 0 ",
        "vexlo: signal 5 (Learned): a signal without \"type: raw\" | 0 ",
        "vexlo: signal 6 (Empty): a raw signal without its \"data:\" line | 0 ",
    };
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(written(t, signal_flipper, code_of(t, 0x303, MODEL_V2)),
              "Filetype: IR signals file\nVersion: 1\n#\nname: D3_walking\ntype: raw\nfrequency: 39105\n"
              "duty_cycle: 0.330000\ndata: 6674 844 844 844 844 3324 844 3324 844 844 844 844 844 844 844 844 844 844 844 "
              "844 844 3324 844 3324 844");
    // A code with no name has a name of its own, one no other signal of the run has; the file's
    // header comes before the run's first signal alone.
    t.start();
    ASSERT_FALSE(failed(signal_flipper(t, code_of(t, 0x86, MODEL_V2))));
    const std::string first = t.written();
    EXPECT_EQ(first.substr(0, flipper_file_header.size()), flipper_file_header);
    EXPECT_EQ(first.substr(flipper_file_header.size(), 17), "#\nname: signal_1\n");
    ASSERT_FALSE(failed(signal_flipper(t, code_of(t, 0x86, MODEL_V2))));
    EXPECT_EQ(t.written().substr(0, 17), "#\nname: signal_2\n");
    // At most 1024 values in "data:", the spaces between frames counted: 511, a space and 511
    // are written, 511, a space and 513 refused.
    frames_copy frames;
    for (std::uint32_t f = 0; f < 2; ++f) {
        frames.frames.push_back(frame_with(std::vector<std::uint32_t>(511 + 2 * f, 500u)));
        frames.frames[f].number = f + 1;
    }
    frames.frames[1].count = 511;
    EXPECT_FALSE(failed(signal_flipper(t, frames.signal())));
    frames.frames[1].count = 513;
    EXPECT_EQ(said(signal_flipper(t, frames.signal())), "vexlo: a signal of 1025 durations, more than a Flipper signal holds (1024)");
}

// The names of a run's Flipper file, as its "name:" lines give them.
std::vector<std::string> names_in(std::string_view file) {
    std::vector<std::string> names;
    for (std::size_t at = 0; (at = file.find("name: ", at)) != std::string_view::npos; at += 6)
        if (at == 0 || file[at - 1] == '\n') names.emplace_back(file.substr(at + 6, file.find('\n', at) - at - 6));
    return names;
}

// A name is read up to 256 bytes; it is written up to the Flipper's 64, cut at whole characters
// (and the cut said), and never twice in a file, up to the file's most signals.
TEST(Devices, FlipperNamesReadWrittenAndKeptApart) {
    test_run t;
    for (const std::size_t length : {std::size_t{256}, std::size_t{257}}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        const signal_reading read = flipper_file_signal(t, "name: " + name + "\ntype: raw\nfrequency: 38000\ndata: 844 844 844\n");
        ASSERT_FALSE(failed(read.why)) << said(read.why);
        EXPECT_EQ(read.value.signal_name, name.substr(0, 256));
    }
    const frame_area walk = code_frame(0x86, MODEL_V1);
    const raw_frame frame = frame_of(walk);
    const std::string e_acute = "\u00e9";
    struct name_case {
        std::string name;
        std::string written;  // "" where it is written as it is
    };
    // Each name below begins with 32 "a", as much of it as the note quotes.
    const name_case cases[] = {
        {std::string(64, 'a'), ""},
        {std::string(65, 'a'), std::string(64, 'a')},
        {std::string(63, 'a') + e_acute, std::string(63, 'a')},  // a character is not cut in two
        {std::string(62, 'a') + e_acute, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.start();
        ASSERT_FALSE(failed(signal_flipper(t, {&frame, 1, ORIGIN_CAPTURE, 1, c.name})));
        const std::string as_written = c.written.empty() ? c.name : c.written;
        EXPECT_EQ(names_in(t.written()), std::vector<std::string>{as_written});
        const std::string note = "vexlo: the name \"" + std::string(32, 'a') + "...\" is cut to the Flipper's 64 bytes: \"" + c.written + "\"\n";
        EXPECT_EQ(t.err, c.written.empty() ? "" : note);
    }
    // Two long names alike are told apart within the 64 bytes.
    t.start();
    const std::string long_name(70, 'x');
    for (int i = 0; i < 2; ++i) ASSERT_FALSE(failed(signal_flipper(t, {&frame, 1, ORIGIN_CAPTURE, 1, long_name})));
    EXPECT_EQ(names_in(t.written()), (std::vector<std::string>{std::string(64, 'x'), std::string(62, 'x') + "_2"}));

    // A file of the most signals, each named apart: unnamed ones numbered, among them a name
    // given again and again, and given names that the numbering reaches later. One more signal
    // is refused and writes nothing.
    t.start();
    const frame_area unnamed_area = frame_with({844, 844, 844});  // a frame of no command
    const raw_frame unnamed = frame_of(unnamed_area);
    for (std::size_t i = 0; i < flipper_most_names; ++i) {
        const std::string name = i % 997 == 0 ? "walk" : i % 1009 == 1 ? "signal_" + std::to_string(i + 5) : "";
        ASSERT_FALSE(failed(signal_flipper(t, {&unnamed, 1, ORIGIN_CAPTURE, 0, name}))) << i;
        put_char(t.run().out, '\n');
    }
    const std::vector<std::string> names = names_in(t.written());
    ASSERT_EQ(names.size(), flipper_most_names);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8),
              (std::vector<std::string>{"walk", "signal_6", "signal_1", "signal_2", "signal_3", "signal_4", "signal_5", "signal_7"}));
    EXPECT_EQ(names[997], "walk_2");
    EXPECT_EQ(names[998], "signal_997");
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(said(signal_flipper(t, {&unnamed, 1, ORIGIN_CAPTURE})),
              "vexlo: a Flipper file of more than 16384 signals, whose names could no longer be told apart");
    EXPECT_EQ(t.written(), "");
}

// The bytes of a Tuya code's base64, for the size of its stream.
std::size_t stream_size(std::string_view code) {
    std::uint8_t bytes[4096];
    return base64_read(code, bytes).value_or(0);
}

// Codes that Tuya blasters learned from other remotes, as their owners published them: every
// block form (literal runs, short and long copies, copies that overlap what they make).
TEST(Devices, TuyaCodesAsTheBlastersLearnThem) {
    test_run t;
    // An air conditioner's remote: one frame of 335 durations (its 8 ms spaces end none).
    const frames_copy ac = copy_of(tuya_signal(t, 
        "A/IEiwFAAwbJAfIE8gSLIAUBiwFAC+ADAwuLAfIE8gSLAckBRx9AB0ADBskB8gTyBIsgBQGLAUALA4sB8gRAB8ADBfIEiwHJAeARLwHJAeAFAwHyBOC5LwGLAeA97wOLAfIE"
        "4RcfBYsB8gTyBEAFAYsB4AcrCYsB8gTyBIsByQHgPY8DyQHyBOAHAwHyBEAX4BVfBIsB8gTJoAMF8gSLAckB4BUvAckB4AEDBfIEiwHJAQ=="));
    ASSERT_EQ(ac.why, "");
    ASSERT_EQ(ac.frames.size(), 1u);
    const std::vector<std::uint32_t> head = {1266, 395, 1266, 395, 457, 1266, 1266, 395, 1266, 395, 457, 1266,
                                             457,  1266, 457, 1266, 457, 1266, 395, 1266, 1266, 395, 457, 8007};
    const auto ac_durations = durations_of(ac.frames[0]);
    ASSERT_EQ(ac_durations.size(), 335u);
    EXPECT_EQ(std::vector<std::uint32_t>(ac_durations.begin(), ac_durations.begin() + 24), head);
    EXPECT_EQ(std::accumulate(ac_durations.begin(), ac_durations.end(), 0u), 371057u);
    // An NEC remote's frame and three repeats, their spaces 65535 µs.
    const frames_copy nec = copy_of(tuya_signal(t, "Bb8jphFIAuAXAQF9BuAVA0ABwCPgAwFAE0ABwAdAAUALwANAAUALCcqdvyPBCEgC///gAgcCCEgC"));
    ASSERT_EQ(nec.frames.size(), 4u);
    EXPECT_EQ(nec.frames[0].count, 67u);
    EXPECT_EQ(std::vector<std::uint32_t>(nec.frames[0].durations, nec.frames[0].durations + 4), (std::vector<std::uint32_t>{9151, 4518, 584, 584}));
    EXPECT_EQ(nec.frames[0].gap_us, 40394u);
    EXPECT_EQ(durations_of(nec.frames[1]), (std::vector<std::uint32_t>{9151, 2241, 584}));
    EXPECT_EQ(nec.frames[1].gap_us, 65535u);
    EXPECT_EQ(durations_of(nec.frames[3]), (std::vector<std::uint32_t>{9151, 2241, 584}));
    // A Sony remote's 12 bits sent three times.
    const frames_copy sony = copy_of(tuya_signal(t, "C38JNwLVBDcCgAI3AuAHB+ADE0ALgAEBnGTgGzPAAUA3AYAC4BUzQAHAewmAAjcCgAI3AoAC"));
    ASSERT_EQ(sony.frames.size(), 3u);
    EXPECT_EQ(durations_of(sony.frames[2]), (std::vector<std::uint32_t>{2431, 567, 1237, 567, 640, 567, 1237, 567, 640, 567, 1237, 567, 640,
                                                                        567, 567, 567, 1237, 567, 640, 567, 640, 567, 640, 567, 640}));
    EXPECT_EQ(sony.frames[0].gap_us, 25756u);
}

TEST(Devices, TuyaCodesWrittenAndRefused) {
    test_run t;
    // walk_forward: a literal block of 10 bytes, then its 844 µs repeated by copies of 16 and
    // 4 bytes from 2 back (overlapping what they make), a literal 3324, and a copy of 10 bytes.
    EXPECT_EQ(written(t, signal_tuya, code_of(t, 0x86, MODEL_V1)), "BRIa/AxMA+AHAUATwBc=");
    EXPECT_EQ(named(tuya_signal(t, "BRIa/AxMA+AHAUATwBc=")), "v1 134");
    EXPECT_EQ(named(tuya_signal(t, "  BRIa/AxMA+AHAUATwBc\r\n")), "v1 134");  // no padding
    EXPECT_EQ(named(tuya_signal(t, "BRIa/AxMAw==")), "vexlo: frame 1: 1 bit, where the robots send 8 or 12");
    struct read_case { std::string text; std::string named; };
    const read_case cases[] = {
        {"BRIa/Ax!", "vexlo: tuya: the text is not the base64 of a Tuya IR code"},
        {"", "vexlo: tuya: no code in the text"},
        {"QAA=", "vexlo: tuya: the copy block at byte 1 reaches 1 byte back, where 0 bytes have been made"},
        {"ARIaIAU=", "vexlo: tuya: the copy block at byte 4 reaches 6 bytes back, where 2 bytes have been made"},
        {"BRIa/Aw=", "vexlo: tuya: the code stops inside the literal block at byte 1: it takes 6 more bytes, 4 follow"},
        {"ARIaIA==", "vexlo: tuya: the code stops inside the copy block at byte 4: it takes 1 more byte, 0 follow"},
        {"ARIa4A==", "vexlo: tuya: the code stops inside the copy block at byte 4: it takes 2 more bytes, 0 follow"},  // the long form's length byte
        // Each figure's word in the singular and the plural.
        {"Aao=", "vexlo: tuya: the code stops inside the literal block at byte 1: it takes 2 more bytes, 1 follows"},
        {"AA==", "vexlo: tuya: the code stops inside the literal block at byte 1: it takes 1 more byte, 0 follow"},
        {"ABEgAQ==", "vexlo: tuya: the copy block at byte 3 reaches 2 bytes back, where 1 byte has been made"},
        {"AhIa/A==", "vexlo: tuya: the code makes 3 bytes, an odd number: its durations are two bytes each"},
        {std::string(65537, 'A'), "vexlo: tuya: a code longer than 65536 characters"},
        {[] {  // a byte, then copies of 264 bytes from 1 back until they make more than a signal holds
             std::vector<std::uint8_t> stream = {0x00, 0x00};
             for (int i = 0; i < 500; ++i) stream.insert(stream.end(), {0xe0, 0xff, 0x00});
             std::string text(base64_size(stream.size()), '\0');
             base64_put(stream, text.data());
             return text;
         }(),
         "vexlo: tuya: the code makes more bytes than a signal holds"},
        // 60000 µs, a space of 0 and 60000 again: the 0 is refused, with its place.
        {"BWDqAABg6g==", "vexlo: a duration of 0 \u00b5s at word 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(named(tuya_signal(t, c.text)), c.named);
    }
    // Every frame's space is written, so that frames come back apart: 50 ms as 50,000.
    frames_copy two;
    two.frames = {code_frame(0x86, MODEL_V1), code_frame(0x86, MODEL_V1)};
    two.frames[1].number = 2;
    const frames_copy back = copy_of(tuya_signal(t, written(t, signal_tuya, two.signal())));
    ASSERT_EQ(back.frames.size(), 2u);
    EXPECT_EQ(back.frames[0].gap_us, 50000u);
    EXPECT_EQ(durations_of(back.frames[1]), durations_of(two.frames[0]));
    frame_area held = two.frames[1];
    held.durations[2] = 65535;
    EXPECT_FALSE(failed(signal_tuya(t, one_frame(held))));
    held.durations[2] = 65536;
    EXPECT_EQ(said(signal_tuya(t, one_frame(held))), "vexlo: frame 2: a pulse of 65536 \u00b5s, where a Tuya code holds at most 65535");
    // The silence between frames longer than two bytes hold is written as the longest, which
    // ends the frame all the same.
    two.frames[0].gap_us = 70000;
    const frames_copy long_gap = copy_of(tuya_signal(t, written(t, signal_tuya, two.signal())));
    ASSERT_EQ(long_gap.frames.size(), 2u);
    EXPECT_EQ(long_gap.frames[0].gap_us, 65535u);
}

// The stream is never longer than its bytes as literal blocks of 32, and much shorter for a
// frame repeated; what it holds reads back as it was written.
TEST(Devices, TuyaStreamsNoLongerThanLiterals) {
    test_run t;
    std::mt19937 random(27);
    for (int trial = 0; trial < 300; ++trial) {
        frame_area frame{};
        frame.number = 1;
        frame.count = 1 + 2 * (random() % 400);
        // Few distinct durations that repeat, as a remote's do, or many that rarely do; spaces
        // below 10 ms, so that the frame stays one.
        const std::uint32_t kinds = 1 + random() % 6;
        for (std::size_t i = 0; i < frame.count; ++i)
            frame.durations[i] = trial % 2 ? 300 + random() % 9000 : 300 + (random() % kinds) * 1500 + (i % 2 == 0 ? 50000 : 0);
        const std::string code = written(t, signal_tuya, one_frame(frame));
        const std::size_t raw = 2 * frame.count;
        ASSERT_LE(stream_size(code), raw + (raw + 31) / 32) << code;
        const frames_copy back = copy_of(tuya_signal(t, code));
        ASSERT_EQ(back.why, "");
        ASSERT_EQ(durations_of(back.frames[0]), durations_of(frame)) << code;
    }
    std::vector<std::uint32_t> repeated;
    for (int i = 0; i < 401; ++i) repeated.push_back(i % 2 ? 600 : 1700);
    EXPECT_LT(stream_size(written(t, signal_tuya, one_frame(frame_with(repeated)))), 20u);  // copies of 264 bytes
}

// The blocks of a Tuya stream as the format states them, each copy as its length and distance,
// and the bytes they make.
struct tuya_blocks {
    std::vector<std::uint8_t> made;
    std::vector<std::pair<std::size_t, std::size_t>> copies;
};
tuya_blocks blocks_of(const std::vector<std::uint8_t>& stream) {
    tuya_blocks b;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t kind = stream[at] >> 5, low = stream[at] & 0x1f;
        ++at;
        if (kind == 0) {
            for (std::size_t i = 0; i <= low && at < stream.size(); ++i) b.made.push_back(stream[at++]);
            continue;
        }
        std::size_t length = kind + 2;
        if (kind == 7 && at < stream.size()) length += stream[at++];
        if (at == stream.size()) break;
        const std::size_t distance = (low << 8 | stream[at++]) + 1;
        b.copies.emplace_back(length, distance);
        for (std::size_t i = 0; i < length && distance <= b.made.size(); ++i) b.made.push_back(b.made[b.made.size() - distance]);
    }
    return b;
}

// A copy is as short as 3 bytes and reaches as far back as its block's 13 bits hold: 8192
// bytes. In bytes whose only repeats stand 8192 and 8193 bytes back, the first is a copy and the
// second stays literal.
TEST(Devices, TuyaCopiesOfThreeBytesUpTo8192Back) {
    // Pairs that no three bytes in a row repeat: an even byte is 0x80 and the low 7 bits of the
    // pair's number, the odd byte the next 7 bits, so the bytes tell their place.
    std::vector<std::uint8_t> raw;
    for (std::size_t pair = 0; pair < 5100; ++pair) raw.insert(raw.end(), {static_cast<std::uint8_t>(0x80 | (pair & 0x7f)), static_cast<std::uint8_t>(pair >> 7)});
    std::copy_n(raw.begin(), 3, raw.begin() + 8192);          // 3 bytes from 8192 back
    std::copy_n(raw.begin() + 1808, 3, raw.begin() + 10001);  // 3 bytes from 8193 back
    std::vector<std::uint8_t> stream(tuya::compressed_bound(raw.size()));
    stream.resize(static_cast<std::size_t>(tuya::compress(raw, stream.data()) - stream.data()));
    const tuya_blocks blocks = blocks_of(stream);
    EXPECT_EQ(blocks.made, raw);
    EXPECT_EQ(blocks.copies, (std::vector<std::pair<std::size_t, std::size_t>>{{3, 8192}}));
}

// A frame of more than max_frame_durations refuses its signal, also when a later frame follows.
TEST(Devices, OverlongFrameBeforeAnotherRefused) {
    test_run t;
    const frame_area walk = code_frame(0x86, MODEL_V1);
    std::vector<std::uint8_t> raw;
    for (std::size_t i = 0; i < max_frame_durations + 1; ++i)
        for (std::uint32_t us : {600u, 600u}) raw.insert(raw.end(), {static_cast<std::uint8_t>(us), static_cast<std::uint8_t>(us >> 8)});
    raw.insert(raw.end(), {0x50, 0xc3});  // a space of 50000 µs
    for (std::size_t i = 0; i < walk.count; ++i)
        raw.insert(raw.end(), {static_cast<std::uint8_t>(walk.durations[i]), static_cast<std::uint8_t>(walk.durations[i] >> 8)});
    std::string literal;
    for (std::size_t at = 0; at < raw.size(); at += 32) {
        const std::size_t run = std::min<std::size_t>(32, raw.size() - at);
        literal += static_cast<char>(run - 1);
        literal.append(reinterpret_cast<const char*>(raw.data() + at), run);
    }
    std::string code(base64_size(literal.size()), '\0');
    base64_put({reinterpret_cast<const std::uint8_t*>(literal.data()), literal.size()}, code.data());
    EXPECT_EQ(named(tuya_signal(t, code)), "vexlo: a frame of more than 1000 durations");
}

TEST(Devices, TasmotaCommandsAsTheDeviceTakesThem) {
    test_run t;
    const std::string walk = "6674,3324,844,844,844,844,844,844,844,844,844,3324,844,3324,844,844,844";
    EXPECT_EQ(written(t, signal_tasmota, code_of(t, 0x86, MODEL_V1)), "IRsend 39105," + walk);
    struct read_case { std::string text; std::string named; std::uint32_t carrier_hz; };
    const read_case cases[] = {
        {"IRsend 39105," + walk, "v1 134", 39105},
        {"IRSend 0," + walk + "\r\n", "v1 134", 38000},
        {"irsend2 38," + walk, "v1 134", 38000},  // the repeat index; kHz below 1000
        {"IRsend 999," + walk, "v1 134", 999000},
        {"IRsend 1000," + walk, "v1 134", 1000},
        {"IRsend 65535," + walk, "v1 134", 65535},
        {"40000," + walk, "v1 134", 40000},
        {"IRsend 0,+6674-3324+844cCcCcCcCbCbCcC", "v1 134", 38000},
        {"0, +6674, -3324, +844, c, C", "vexlo: frame 1: 2 bits, where the robots send 8 or 12", 38000},
        {"{\"Time\":\"2026-12-24T20:00:00\",\"IrReceived\":{\"Protocol\":\"UNKNOWN\",\"Bits\":17,\"Hash\":\"0x1234ABCD\",\"Repeat\":0,"
         "\"RawData\":\"+6675-3325+845cCcCcCcCbCbCcC\",\"RawDataInfo\":[17,17,0]}}", "v1 134", 0},
        {"tele/tasmota/RESULT = {\"IrReceived\":{\"RawData\" : [" + walk + "],\"RawDataInfo\":[17,17,0]}}", "v1 134", 0},
        {"IRsend 0,+6674-3324+844cCcCcCcCbCbCcG", "vexlo: tasmota: the letter \"G\" at character 37 stands for no number yet (the device would send 0)", 0},
        {"IRsend 0,+0-3324b", "vexlo: tasmota: the letter \"b\" at character 17 stands for no number yet (the device would send 0)", 0},
        {"IRsend 0,6674,65535,844", "vexlo: frame 1: 0 bits, where the robots send 8 or 12", 38000},  // the longest duration ends the frame
        {"IRsend 0,6674,65536,844", "vexlo: tasmota: the duration \"65536\" at character 15 is more than the 65535 \u00b5s that the device holds", 0},
        {"IRsend 0,6674,70000,844", "vexlo: tasmota: the duration \"70000\" at character 15 is more than the 65535 \u00b5s that the device holds", 0},
        {"IRsend 0,6674;3324", "vexlo: tasmota: the character \";\" at character 14 is neither a number, a letter, a sign nor a comma", 0},
        {"IRsend 65536,6674", "vexlo: tasmota: the carrier \"65536\" at character 8 is no figure from 0 to 65535 (0 for 38 kHz, below 1000 in kHz)", 0},
        {"IRsendx 0,6674", "vexlo: tasmota: the command \"IRsendx\" at character 1 is not IRsend", 0},
        {"IRsend raw,0,889,000000100110000001001", "vexlo: tasmota: IRsend raw and gc forms (bit streams, Global Cach\u00e9 periods) are not read: durations only", 0},
        {"IRsend {\"Protocol\":\"NEC\",\"Bits\":32,\"Data\":\"0x20DF10EF\"}", "vexlo: tasmota: IRsend with a protocol's JSON names no durations", 0},
        {"IRsend 6674", "vexlo: tasmota: no carrier and durations: IRsend takes <Hz>,<duration>,<duration>,...", 0},
        {"IRsend 0,", "vexlo: tasmota: no durations in the text", 0},
        {"{\"IrReceived\":{\"RawData\":[6674,3324", "vexlo: tasmota: \"RawData\" is cut short: its list or text has no end", 0},
        {"{\"IrReceived\":{\"RawData\":5}}", "vexlo: tasmota: \"RawData\" holds neither a list nor a text of durations", 0},
        {"IRsend 0,60000,0,60000", "vexlo: a duration of 0 \u00b5s at word 2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const signal_reading r = tasmota_signal(t, c.text);
        EXPECT_EQ(named(r), c.named);
        if (!failed(r.why)) {
            EXPECT_EQ(r.value.frames[0].carrier_hz, c.carrier_hz);
        }
    }
    // The compact example of Tasmota's own page, letters given to numbers in the order written;
    // its last space is the frame's gap.
    const frames_copy example = copy_of(tasmota_signal(t, "IRsend 0,+8570-4240+550-1580C-510+565-1565F-505Fh"));
    ASSERT_EQ(example.frames.size(), 1u);
    EXPECT_EQ(durations_of(example.frames[0]), (std::vector<std::uint32_t>{8570, 4240, 550, 1580, 550, 510, 565, 1565, 565, 505, 565}));
    EXPECT_EQ(example.frames[0].gap_us, 505u);
    // Carriers: in whole Hz up to 65535, whole kHz beyond, anything else refused.
    frame_area frame = code_frame(0x86, MODEL_V1);
    for (const auto& [hz, field] : {std::pair{455000u, "455"}, {1000u, "1000"}, {65535u, "65535"}, {66000u, "66"}, {999000u, "999"}}) {
        SCOPED_TRACE(hz);
        frame.carrier_hz = hz;
        EXPECT_EQ(written(t, signal_tasmota, one_frame(frame)), "IRsend " + std::string(field) + "," + walk);
        const signal_reading back = tasmota_signal(t, "IRsend " + std::string(field) + "," + walk);
        ASSERT_FALSE(failed(back.why)) << said(back.why);
        EXPECT_EQ(back.value.frames[0].carrier_hz, hz);
    }
    for (const std::uint32_t hz : {456789u, 999u, 1000000u}) {
        frame.carrier_hz = hz;
        EXPECT_EQ(said(signal_tasmota(t, one_frame(frame))),
                  "vexlo: frame 1: a carrier of " + std::to_string(hz) + " Hz, where IRsend takes 1000 to 65535 Hz, or whole kHz up to 999");
    }
    frame.carrier_hz = 0;
    frame.durations[1] = 65535;
    EXPECT_EQ(written(t, signal_tasmota, one_frame(frame)), "IRsend 38000,6674,65535," + walk.substr(10));
    frame.durations[1] = 65536;
    EXPECT_EQ(said(signal_tasmota(t, one_frame(frame))), "vexlo: frame 1: a space of 65536 \u00b5s, where IRsend holds at most 65535");
}

// IRsend<x> sends its command x times, 0 and 1 once, at most 65536 times: the signal's repeats.
TEST(Devices, TasmotaRepeatIndex) {
    test_run t;
    struct index_case {
        std::string command;
        std::uint32_t repeats;
        std::string refusal;
    };
    const index_case cases[] = {
        {"IRsend 38000,844,844,844", 0, ""},
        {"IRsend0 38000,844,844,844", 0, ""},
        {"IRsend1 38000,844,844,844", 0, ""},
        {"IRsend2 38000,844,844,844", 1, ""},
        {"irsend65536 38000,844,844,844", 65535, ""},
        {"IRsend65537 38000,844,844,844", 0, "vexlo: tasmota: the repeat index 65537 is more than 65536"},
        {"IRsend99999999999999999999 38000,844,844,844", 0, "vexlo: tasmota: the repeat index 99999999999999999999 is more than 65536"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const signal_reading r = tasmota_signal(t, c.command);
        EXPECT_EQ(failed(r.why) ? said(r.why) : "", c.refusal);
        if (failed(r.why)) continue;
        EXPECT_EQ(r.value.repeats, c.repeats);
        EXPECT_EQ(r.value.repeat_from, 0u);
        EXPECT_EQ(r.value.count, 1u);
        // Written again with its index: IRsend for one send, IRsend<x> for more.
        EXPECT_EQ(written(t, signal_tasmota, r.value), (c.repeats == 0 ? "IRsend" : "IRsend" + std::to_string(c.repeats + 1)) + " 38000,844,844,844");
    }
}

// A received capture in the compact form, as Tasmota reports it (each duration rounded to 5 µs,
// the first 26 values given letters), reads as the same capture in the plain form.
TEST(Devices, TasmotaCompactCaptureAsThePlainOne) {
    test_run t;
    const std::vector<std::uint32_t> capture = {
        8574, 4224, 574, 1558, 572, 502, 570, 1562, 570, 502, 572, 502, 570, 1562, 570, 502, 570, 1562, 572, 500, 572, 1560, 572, 500,
        572,  1560, 572, 1560, 570, 504, 568, 1560, 570, 502, 572, 502, 570, 1562, 570, 502, 570, 1560, 570, 502, 572, 500, 570, 502,
        572,  502,  570, 1560, 570, 504, 572, 1558, 572, 502, 570, 1564, 568, 1562, 570, 1560, 572, 1560, 572, 25258, 8574, 4222, 572};
    std::string plain = "{\"IrReceived\":{\"Protocol\":\"PIONEER\",\"Bits\":64,\"RawData\":[", compact;
    std::vector<std::uint32_t> letters;
    for (std::size_t i = 0; i < capture.size(); ++i) {
        plain += i ? "," : "";
        plain += std::to_string(capture[i]);
        const std::uint32_t rounded = (capture[i] + 2) / 5 * 5;
        const auto seen = std::find(letters.begin(), letters.end(), rounded);
        if (seen != letters.end()) {
            compact += static_cast<char>((i % 2 ? 'a' : 'A') + (seen - letters.begin()));
        } else {
            if (letters.size() < 26) letters.push_back(rounded);
            compact += i % 2 ? "-" : "+";
            compact += std::to_string(rounded);
        }
    }
    plain += "]}}";
    const frames_copy from_plain = copy_of(tasmota_signal(t, plain));
    const frames_copy from_compact = copy_of(tasmota_signal(t, "{\"IrReceived\":{\"RawData\":\"" + compact + "\",\"RawDataInfo\":[71,71,0]}}"));
    ASSERT_EQ(from_plain.frames.size(), 2u);
    ASSERT_EQ(from_compact.frames.size(), 2u);
    for (std::size_t f = 0; f < 2; ++f) {
        ASSERT_EQ(from_compact.frames[f].count, from_plain.frames[f].count);
        for (std::size_t i = 0; i < from_plain.frames[f].count; ++i)
            EXPECT_NEAR(from_compact.frames[f].durations[i], from_plain.frames[f].durations[i], 2.5) << f << " " << i;
        EXPECT_NEAR(from_compact.frames[f].gap_us, from_plain.frames[f].gap_us, 2.5);
    }
}

// Receivers inside the envelope, in every device's format; another remote's NEC frame and frames
// just outside the envelope refused.
TEST(Devices, CapturesNamedAndForeignSignalsRefused) {
    test_run t;
    std::mt19937 random(19);
    for (int trial = 0; trial < 3000; ++trial) {
        const model robot = trial % 2 ? MODEL_V2 : MODEL_V1;
        const auto code = static_cast<std::int32_t>(random() % ((1u << code_bits(robot)) - 1) + 1);
        frame_area frame = code_frame(code, robot);
        const int shift = std::uniform_int_distribution<int>(-150, 150)(random);
        for (std::size_t i = 0; i < frame.count; ++i) {
            const int n = static_cast<int>(frame.durations[i]);
            const int jitter = std::uniform_int_distribution<int>(-n / 5, n / 5)(random);
            frame.durations[i] = static_cast<std::uint32_t>(n + jitter + (i % 2 == 0 ? shift : -shift));
        }
        for (const auto& f : formats) {
            const std::string text = written(t, f.write, one_frame(frame));
            ASSERT_EQ(named(f.read(t, text)), named(code, robot)) << f.name << ": " << text;
        }
    }
    std::vector<std::uint32_t> nec_durations = {9000, 4500};
    for (int bit = 0; bit < 32; ++bit) nec_durations.insert(nec_durations.end(), {560, bit % 3 ? 560u : 1690u});
    nec_durations.push_back(560);
    const frame_area nec = frame_with(nec_durations);
    frame_area near = code_frame(0x86, MODEL_V1);
    near.durations[3] = 1800;
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(named(f.read(t, written(t, f.write, one_frame(nec)))), "vexlo: frame 1: 33 bits, where the robots send 8 or 12");
        EXPECT_NE(named(f.read(t, written(t, f.write, one_frame(near)))).find("is neither a 0 nor a 1"), std::string::npos);
    }
}

}  // namespace
