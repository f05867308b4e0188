// The devices' formats: each one's texts as the device and its tools write them, read back and
// named; every code through every pair of signal formats; capture-like timing named, near
// misses and foreign signals refused.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "irtext/pronto.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "raw/writer.h"

namespace {

using namespace vexlo;

// A signal's frames, copied out of the areas the readers reuse.
struct frames_copy {
    std::vector<raw_frame> frames;
    std::string why;
};
frames_copy copy_of(const signal_reading& r) {
    frames_copy c;
    if (r.why.failed) c.why = std::string(r.why.text);
    for (std::size_t i = 0; i < r.value.count; ++i) c.frames.push_back(r.value.frames[i]);
    return c;
}

// The command of a reading's first frame, or its refusal.
std::string named(const signal_reading& r) {
    if (r.why.failed) return std::string(r.why.text);
    if (r.value.count == 0) return "no frame";
    const frame_reading reading = read_robot_frame(r.value.frames[0]);
    if (!reading.command) return std::string(reading.refusal);
    return (reading.command->robot == MODEL_V1 ? "v1 " : "v2 ") + std::to_string(reading.command->code);
}
std::string named(std::int32_t code, model robot) { return (robot == MODEL_V1 ? "v1 " : "v2 ") + std::to_string(code); }

// The durations of a list, as a signal of one frame.
signal_reading list_signal(std::string_view text) {
    static raw_reader reader;
    static raw_frame frame;
    reader = {};
    int frames = 0;
    auto keep = [&](const raw_frame& f) {
        if (frames++ == 0) frame = f;
        return true;
    };
    feed_frames(reader, text, keep);
    finish_frames(reader, keep);
    if (frames == 0) return {{}, failure("no frame")};
    return {{&frame, 1, ORIGIN_CAPTURE}, made({})};
}

signal_reading flipper_file_signal(std::string_view text) {
    static flipper_reader reader;
    start_flipper(reader);
    flipper_signal s{};
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (feed_flipper(reader, text.substr(at, end - at), &s)) return s.reading;
        at = end + 1;
    }
    if (finish_flipper(reader, &s)) return s.reading;
    return {{}, failure("no signal")};
}

struct format {
    const char* name;
    std::function<outcome(const ir_signal&)> write;
    std::function<signal_reading(std::string_view)> read;
};
const std::vector<format> formats = {
    {"raw", signal_list, list_signal},
    {"pronto", signal_pronto, pronto_signal},
    {"uirt", signal_uirt, uirt_signal},
    {"broadlink", signal_broadlink, broadlink_signal},
    {"sendir", signal_sendir, sendir_signal},
    {"flipper", [](const ir_signal& s) { return signal_flipper(s, true); }, flipper_file_signal},
};

// Every code of both models, written in each signal format and read back, then written in every
// other format and read back, names its code.
TEST(Devices, EveryCodeThroughEveryPairOfSignalFormats) {
    for (const auto& [robot, last] : {std::pair{MODEL_V1, 0xff}, std::pair{MODEL_V2, 0xfff}}) {
        for (std::int32_t code = 1; code <= last; ++code) {
            for (const auto& from : formats) {
                const std::string text(from.write(code_signal(code, robot)).text);
                const frames_copy read = copy_of(from.read(text));
                ASSERT_EQ(read.why, "") << from.name << " " << code;
                const ir_signal through{read.frames.data(), read.frames.size(), ORIGIN_CAPTURE};
                for (const auto& to : formats) {
                    const std::string again(to.write(through).text);
                    ASSERT_EQ(named(to.read(again)), named(code, robot)) << from.name << " to " << to.name << ": " << again;
                }
            }
        }
    }
}

TEST(Devices, BroadlinkPacketsAsTheBlasterLearnsThem) {
    const std::string walk = "JgAUANttHBwcHBwcHBwcbRxtHBwcAA0FAAAAAAAAAAA=";
    EXPECT_EQ(signal_broadlink(code_signal(0x86, MODEL_V1)).text, walk);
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
        {"26001400db6d1c", "vexlo: the Broadlink packet is cut short: its length is 20 bytes, 3 follow"},
        {"26000200db00", "vexlo: the Broadlink packet is cut short inside a long duration"},
        {"Jg!!", "vexlo: the text is neither the base64 nor the hexadecimal of a Broadlink packet"},
        {"", "vexlo: no Broadlink packet in the text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(named(broadlink_signal(c.text)), c.named);
    }
    // The packet is a whole number of 16-byte blocks, its length counting the end.
    const std::string v2 = std::string(signal_broadlink(code_signal(0xfff, MODEL_V2)).text);
    EXPECT_EQ(v2.size() % 4, 0u);
    EXPECT_EQ(named(broadlink_signal(v2)), named(0xfff, MODEL_V2));
}

TEST(Devices, SendirCommandsAsITachBoxesTakeThem) {
    EXPECT_EQ(signal_sendir(code_signal(0x86, MODEL_V1)).text,
              "sendir,1:1,1,39105,1,1,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955\r");
    const std::string walk = "sendir,1:1,1,39105,1,1,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955";
    struct read_case { std::string text; std::string named; };
    const read_case cases[] = {
        {walk, "v1 134"},
        {walk + "\r\n", "v1 134"},
        {"sendir,2:3,7,38000,4,1,254,126,32,32,32,32,32,32,32,32,32,126,32,126,32,32,32,2000", "v1 134"},
        {"sendir,1:1,1,39105,1,3,261,1955,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955",
         "vexlo: frame 1: 0 bits, where the robots send 8 or 12"},  // a first part of its own
        {"sendir,1:1,1,39105,1,1,261", "vexlo: sendir: the durations do not come in on and off pairs"},
        {"sendir,1,1,39105,1,1,261,130", "vexlo: sendir: the module:connector \"1\" is not two numbers with a colon between"},
        {"sendir,1:1,x,39105,1,1,261,130", "vexlo: sendir: the id \"x\" is no number"},
        {"sendir,1:1,1,39k,1,1,261,130", "vexlo: sendir: the carrier \"39k\" is no frequency from 15000 to 500000 Hz"},
        {"sendir,1:1,1,39105,0,1,261,130", "vexlo: sendir: the repeat count \"0\" is no number from 1 on"},
        {"sendir,1:1,1,39105,1,2,261,130", "vexlo: sendir: the offset \"2\" is no odd number"},
        {"sendir,1:1,1,39105,1,5,261,130", "vexlo: sendir: the offset \"5\" lies beyond the durations"},
        {"sendir,1:1,1,39105,1,1,261,-130", "vexlo: sendir: the duration \"-130\" is no number of periods"},
        {"completeir,1:1,1", "vexlo: sendir: the text does not begin with \"sendir,\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(named(sendir_signal(c.text)), c.named);
    }
    const frames_copy two = copy_of(sendir_signal("sendir,1:1,1,39105,3,3,261,1955," + walk.substr(25)));
    EXPECT_EQ(two.frames.size(), 2u);
    EXPECT_EQ(two.frames[0].carrier_hz, 39105u);
}

TEST(Devices, FlipperFilesSignalBySignal) {
    const std::string file =
        "Filetype: IR signals file\r\nVersion: 1\r\n# \r\n"
        "name: walk\r\ntype: raw\r\nfrequency: 38000\r\nduty_cycle: 0.330000\r\n"
        "data: 6674 3324 844 844 844 844 844 844 844 844 844 3324 844 3324 844 844 844\r\n"
        "# \r\nname: Power\r\ntype: parsed\r\nprotocol: NEC\r\naddress: 07 00 00 00\r\ncommand: 02 00 00 00\r\n"
        "#\nname: Short\ntype: raw\nfrequency: 39105\nduty_cycle: 0.33\ndata: 6674 3324 844\n"
        "name: Broken\ntype: raw\nfrequency: 38000\ndata: 6674 x 844\n"
        "name: Empty\ntype: raw\n";
    flipper_reader reader;
    start_flipper(reader);
    std::vector<std::string> answers;
    flipper_signal s{};
    auto answer = [&] {
        answers.push_back(named(s.reading) + " | " + std::to_string(s.reading.value.signal_number) + " " + std::string(s.reading.value.signal_name));
        if (!s.reading.why.failed) {
            EXPECT_EQ(s.reading.value.frames[0].carrier_hz, answers.size() == 1 ? 38000u : 39105u);
        }
    };
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t end = std::min(file.find('\n', at), file.size());
        if (feed_flipper(reader, std::string_view(file).substr(at, end - at), &s)) answer();
        at = end + 1;
    }
    if (finish_flipper(reader, &s)) answer();
    const std::vector<std::string> expected = {
        "v1 134 | 1 walk",
        "vexlo: signal 2 (Power): a parsed NEC signal, not durations | 0 ",
        "vexlo: frame 1: 1 bit, where the robots send 8 or 12 | 3 Short",
        "vexlo: signal 4 (Broken): \"data: 6674 x 844\" is no line of a Flipper infrared file | 0 ",
        "vexlo: signal 5 (Empty): a raw signal without its \"data:\" line | 0 ",
    };
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(signal_flipper(code_signal(0x303, MODEL_V2), true).text,
              "Filetype: IR signals file\nVersion: 1\n#\nname: D3_walking\ntype: raw\nfrequency: 39105\n"
              "duty_cycle: 0.330000\ndata: 6674 844 844 844 844 3324 844 3324 844 844 844 844 844 844 844 844 844 844 844 "
              "844 844 3324 844 3324 844");
    // A code with no name has a name of its own, one no other signal of the run has.
    EXPECT_EQ(signal_flipper(code_signal(0x86, MODEL_V2), false).text.substr(0, 17), "#\nname: signal_1\n");
    EXPECT_EQ(signal_flipper(code_signal(0x86, MODEL_V2), false).text.substr(0, 17), "#\nname: signal_2\n");
}

// Receivers inside the envelope, in every device's format; another remote's NEC frame and frames
// just outside the envelope refused.
TEST(Devices, CapturesNamedAndForeignSignalsRefused) {
    std::mt19937 random(19);
    for (int trial = 0; trial < 3000; ++trial) {
        const model robot = trial % 2 ? MODEL_V2 : MODEL_V1;
        const auto code = static_cast<std::int32_t>(random() % ((1u << code_bits(robot)) - 1) + 1);
        raw_frame frame = code_signal(code, robot).frames[0];
        const int shift = std::uniform_int_distribution<int>(-150, 150)(random);
        for (std::size_t i = 0; i < frame.count; ++i) {
            const int n = static_cast<int>(frame.durations[i]);
            const int jitter = std::uniform_int_distribution<int>(-n / 5, n / 5)(random);
            frame.durations[i] = static_cast<std::uint32_t>(n + jitter + (i % 2 == 0 ? shift : -shift));
        }
        for (const auto& f : formats) {
            const std::string text(f.write({&frame, 1, ORIGIN_CAPTURE}).text);
            ASSERT_EQ(named(f.read(text)), named(code, robot)) << f.name << ": " << text;
        }
    }
    raw_frame nec{};
    for (std::uint32_t d : {9000u, 4500u}) nec.durations[nec.count++] = d;
    for (int bit = 0; bit < 32; ++bit) {
        nec.durations[nec.count++] = 560;
        nec.durations[nec.count++] = bit % 3 ? 560 : 1690;
    }
    nec.durations[nec.count++] = 560;
    nec.number = 1;
    raw_frame near = code_signal(0x86, MODEL_V1).frames[0];
    near.durations[3] = 1800;
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(named(f.read(f.write({&nec, 1, ORIGIN_CAPTURE}).text)), "vexlo: frame 1: 33 bits, where the robots send 8 or 12");
        EXPECT_NE(named(f.read(f.write({&near, 1, ORIGIN_CAPTURE}).text)).find("is neither a 0 nor a 1"), std::string::npos);
    }
}

}  // namespace
