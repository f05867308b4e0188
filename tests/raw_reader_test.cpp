// The reader of durations: every accepted notation, where frames end, what is refused, and that
// text cut into pieces anywhere reads as it does whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raw/reader.h"
#include "raw/stream.h"

namespace {

using namespace vexlo;

struct read_frame {
    std::vector<std::uint32_t> durations;
    std::uint32_t carrier_hz = 0;
    std::string fault;  // the refusal line, or empty

    bool operator==(const read_frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const read_frame& f) {
    out << "{";
    for (auto d : f.durations) out << d << " ";
    return out << "carrier " << f.carrier_hz << " \"" << f.fault << "\"}";
}

read_frame copy_of(const raw_frame& frame) {
    read_frame f{{frame.durations, frame.durations + frame.count}, frame.carrier_hz, ""};
    if (auto line = raw_fault_line(frame)) f.fault = std::string(*line);
    return f;
}

// The frames of a text handed over in the given pieces.
std::vector<read_frame> frames_of(const std::vector<std::string_view>& pieces) {
    std::vector<read_frame> frames;
    raw_reader reader{};
    std::uint32_t expected_number = 1;
    auto take = [&](const raw_frame& frame) {
        EXPECT_EQ(frame.number, expected_number++);
        frames.push_back(copy_of(frame));
        return true;
    };
    for (auto piece : pieces) feed_frames(reader, piece, take);
    finish_frames(reader, take);
    EXPECT_EQ(reader.frames, frames.size());
    return frames;
}
std::vector<read_frame> frames_of(std::string_view text) { return frames_of(std::vector{text}); }

using frames = std::vector<read_frame>;
read_frame f(std::vector<std::uint32_t> durations, std::uint32_t carrier_hz = 0, std::string fault = "") {
    return {std::move(durations), carrier_hz, std::move(fault)};
}
const std::string fault_1 = "vexlo: frame 1: ";

struct reader_case {
    std::string text;
    frames expected;
};

void expect_frames(const std::vector<reader_case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE("text: " + c.text);
        EXPECT_EQ(frames_of(c.text), c.expected);
    }
}

TEST(RawReader, ListsAndArrays) {
    expect_frames({
        {"+6674 -3324 +844", {f({6674, 3324, 844})}},
        {"6674 3324 844", {f({6674, 3324, 844})}},            // unsigned numbers alternate from a pulse
        {"+6674 3324 844", {f({6674, 3324, 844})}},
        {"{6674, 3324, 844};", {f({6674, 3324, 844})}},       // an Arduino array
        {"[6674, -3324, 844]", {f({6674, 3324, 844})}},       // an ESPHome array
        {"  \t\r\n6674,3324,\n844\n", {f({6674, 3324, 844})}},
        {"+100 +200 -300 -400 +500", {f({300, 700, 500})}},  // adjacent durations of one kind add up
        {"+100 0 200", {f({300})}},                           // a duration of 0 only turns the alternation
        {"-500 -600 +100 -200 +300", {f({100, 200, 300})}},  // leading spaces are skipped
        {"+100 -200", {f({100})}},                            // so is a trailing space
        {"+16777215", {f({16777215})}},
        {"+0100", {f({100})}},
        {"+" + std::string(40, '0') + "7", {f({7})}},
    });
}

TEST(RawReader, Mode2Lines) {
    expect_frames({
        {"pulse 6674\nspace 3324\npulse 844\n", {f({6674, 3324, 844})}},
        {"space 16777215\npulse 844\nspace 844\npulse 844\ntimeout 125000\n", {f({844, 844, 844})}},
        {"# a capture\npulse 100\n# pulse 5\nspace 200 # a note\npulse 300", {f({100, 200, 300})}},
        {"carrier 38000\npulse 100\n", {f({100}, 38000)}},
        {"pulse 100\ncarrier 36000\npulse 100 -20000 +5 # carrier 40000\n", {f({200}, 36000), f({5}, 40000)}},
        {"+100 -200 +300 # timeout 125000\n+400 -500 +600 # timeout 125000\n", {f({100, 200, 300}), f({400, 500, 600})}},
        {"+100 # timeout\n+200", {f({300})}},  // a comment timeout without its number counts for nothing
        {"pulse 100 timeout 5 pulse 200", {f({100}), f({200})}},
    });
}

TEST(RawReader, WhereFramesEnd) {
    expect_frames({
        {"+1 -9999 +2 -10000 +3", {f({1, 9999, 2}), f({3})}},
        {"+1 -6000 -4000 +2", {f({1}), f({2})}},  // spaces add up to the gap
        {"+1 -10000 -5000 -70000 +2 timeout 1 timeout 1 +3", {f({1}), f({2}), f({3})}},
        {"+1 -20000 2 3 4", {f({1}), f({2, 3, 4})}},  // after a gap an unsigned number is a pulse again
        {"", {}},
        {"  # nothing\n", {}},
        {"-500 -600", {}},
        {"timeout 100", {}},
    });
}

TEST(RawReader, RefusalsNameTheFrameAndTheWord) {
    const std::string too_long = "\" is longer than a duration can be (16777215 \u00b5s)";
    expect_frames({
        {"hello", {}},  // a line without a digit is passed over, and one that begins with no duration
        {"hello 5", {}},
        {"+5 hello", {f({5}, 0, fault_1 + "\"hello\" is no duration")}},
        {"+100 -200 x +300", {f({100, 200, 300}, 0, fault_1 + "\"x\" is no duration")}},
        {"+100 -20000 +1 -2 +3 12a -20000 +4",
         {f({100}), f({1, 2, 3}, 0, "vexlo: frame 2: \"12a\" is no duration"), f({4})}},
        {"+16777216", {f({}, 0, fault_1 + "\"+16777216" + too_long)}},
        {"99999999999999999999", {f({}, 0, fault_1 + "\"99999999999999999999" + too_long)}},
        {"pulse 16777216", {f({}, 0, fault_1 + "\"16777216" + too_long)}},
        {"+16777215 +1", {f({16777215}, 0, fault_1 + "pulses that add up to more than 16777215 \u00b5s")}},
        {"pulse\nspace 5", {f({}, 0, fault_1 + "\"pulse\" without its number")}},
        {"+5 space", {f({5}, 0, fault_1 + "\"space\" without its number")}},
        {"pulse -5", {f({}, 0, fault_1 + "\"pulse\" without its number")}},
        {"+1 +- 5", {f({1}, 0, fault_1 + "\"+-\" is no duration")}},
        {"+1 %s%n1", {f({1}, 0, fault_1 + "\"%s%n1\" is no duration")}},
        {"+1 " + std::string(100, 'z') + "1", {f({1}, 0, fault_1 + "\"" + std::string(32, 'z') + "...\" is no duration")}},
        {"+ x 5", {f({5}, 0, fault_1 + "\"+\" is no duration")}},  // a sign apart from any number
    });
}

// What tools print around their durations, as it is pasted: labels, comments, log prefixes,
// headings and warnings, a sign apart from its number.
TEST(RawReader, DumpsOfTheToolsPeopleUse) {
    expect_frames({
        {"data: 6674 3324 844", {f({6674, 3324, 844})}},  // Flipper
        {"[12:34:56][I][remote.raw:041]: Received Raw: 6725, -3276, 891,\n"
         "[12:34:56][I][remote.raw:041]:   -842, 891",
         {f({6725, 3276, 891, 842, 891})}},  // ESPHome's log, over two lines
        {"  code: [6674, -3324, 844]", {f({6674, 3324, 844})}},  // ESPHome's YAML
        {"- remote_transmitter.transmit_raw:\n    carrier_frequency: 39105Hz\n    code: [6674, -3324, 844]",
         {f({6674, 3324, 844}, 39105)}},
        {"uint16_t rawData[17] = {6680,3320, 880,820, 880};  // Protocol=UNKNOWN Hash=0x1 9 bits", {f({6680, 3320, 880, 820, 880})}},
        {"unsigned int rawData[5] = {6680,3320, 880,820, 880};", {f({6680, 3320, 880, 820, 880})}},
        {"const uint16_t walk[] PROGMEM = { 6680, 3320, /* the lead-in */ 880 };", {f({6680, 3320, 880})}},
        {"rawData[18]: \n +6700,-3300\n + 900,- 800 + 900", {f({6700, 3300, 900, 800, 900})}},  // IRremote's listing
        {"Warning: Running as root.\npulse 6674\nspace 3324\npulse 844\n", {f({6674, 3324, 844})}},  // mode2 as root
        {"Filetype: IR signals file\nname: Power\ntype: raw\nfrequency: 38000\nduty_cycle: 0.330000\ndata: 9000 4500 560",
         {f({9000, 4500, 560}, 38000)}},
        {"/* a capture\n of 3 durations */ +1 -2\n// the last\n+3", {f({1, 2, 3})}},
        {"12:34:56.789 -> +6674 -3324 +844", {f({6674, 3324, 844})}},  // a serial monitor's time stamp
    });
}

TEST(RawReader, AFrameHoldsAtMostAThousandDurations) {
    std::string longest = "+5";  // a frame ends on a pulse, so 999 durations is the most it can hold
    for (int i = 1; i < 999; i += 2) longest += " -5 +5";
    const auto whole = frames_of(longest);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].durations.size(), 999u);
    EXPECT_EQ(whole[0].fault, "");

    const auto frames = frames_of(longest + " -5 +5 -20000 +7");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].fault, fault_1 + "more than 1000 durations");
    EXPECT_EQ(frames[1], f({7}));
}

TEST(RawReader, TextCutAnywhereReadsAsItDoesWhole) {
    const std::string text =
        "# capture\ncarrier 38000\nspace 16777215\npulse 6674\nspace 3324\npulse 844\ntimeout 125000\n"
        "+6674 -3324 +844 -844 +844 # timeout 125000\n{6674, 3324, 844, 844, 844}, [6674,-844,844]\n"
        "Warning: a heading\n[12:34:56][I][remote.raw:041]: Received Raw: 6725, -3276, 891 /* note */ + 5 // x\n"
        "uint16_t rawData[3] = {1, 2, 3};  // Protocol=UNKNOWN\ndata: 4 5 6\nfrequency: 38000\n+7 -20000\n"
        "-20000 +12 -13 nonsense +14 -9000 -1000 +15 -16 99999999999 +17 -30000 pulse";
    const auto whole = frames_of(text);
    ASSERT_EQ(whole.size(), 10u);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const std::string_view all = text;
        EXPECT_EQ(frames_of({all.substr(0, cut), all.substr(cut)}), whole);
    }
    std::vector<std::string_view> bytes;
    for (std::size_t i = 0; i < text.size(); ++i) bytes.push_back(std::string_view(text).substr(i, 1));
    EXPECT_EQ(frames_of(bytes), whole);
}

}  // namespace
