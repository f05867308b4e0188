// The reader of durations: every accepted notation, where frames end, what is refused, and that
// text cut into pieces anywhere reads as it does whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faults/lines.h"
#include "raw/reader.h"
#include "raw/lines.h"
#include "raw/stream.h"
#include "said.h"

namespace {

using namespace vexlo;
using vexlo::testing::reason;
using vexlo::testing::said;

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
    if (const auto why = text_fault(frame)) f.fault = said(*why);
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
        {"+100 0 200", {f({300}, 0, fault_1 + "a duration of 0 \u00b5s at word 2")}},  // a duration of 0 is refused with its place
        {"-500 -600 +100 -200 +300", {f({100, 200, 300})}},  // leading spaces are skipped
        {"+100 -200", {f({100})}},                            // so is a trailing space
        {"+16777215", {f({16777215})}},
        {"+0100", {f({100})}},
        {std::string("+").append(40, '0') + "7", {f({7})}},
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
        // Eight digits and a separator, as most durations stand: the limit holds there too.
        {"+16777216\n", {f({}, 0, fault_1 + "\"+16777216" + too_long)}},
        {"pulse 16777216\n", {f({}, 0, fault_1 + "\"16777216" + too_long)}},
        {"16777216 ", {f({}, 0, fault_1 + "\"16777216" + too_long)}},
        {"+16777215 +1", {f({16777215}, 0, fault_1 + "pulses that add up to more than 16777215 \u00b5s")}},
        {"pulse\nspace 5", {f({}, 0, fault_1 + "\"pulse\" without its number")}},
        {"+5 space", {f({5}, 0, fault_1 + "\"space\" without its number")}},
        {"pulse -5", {f({}, 0, fault_1 + "\"pulse\" without its number")}},
        {"+1 +- 5", {f({1}, 0, fault_1 + "\"+-\" is no duration")}},
        {"+1 %s%n1", {f({1}, 0, fault_1 + "\"%s%n1\" is no duration")}},
        {"+1 " + std::string(100, 'z') + "1", {f({1}, 0, fault_1 + "\"" + std::string(32, 'z') + "...\" is no duration")}},
        {"+1 " + std::string(31, 'z') + "1", {f({1}, 0, fault_1 + "\"" + std::string(31, 'z') + "1\" is no duration")}},  // 32 bytes: whole
        {"+1 " + std::string(32, 'z') + "1", {f({1}, 0, fault_1 + "\"" + std::string(32, 'z') + "...\" is no duration")}},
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

// A duration with a decimal part is rounded to the nearest microsecond (irgen and IrScrutinizer
// print them so); any other text with a point is refused.
TEST(RawReader, FractionalMicroseconds) {
    expect_frames({
        {"+6674.3 -3324.49 +844.5", {f({6674, 3324, 845})}},
        {"+6674.0 -3324.50 844.4999", {f({6674, 3325, 844})}},
        {"pulse 843.7\nspace 16777214.5\npulse 1", {f({844}), f({1})}},  // a space of 16777215 ends the frame
        {"+16777215.4", {f({16777215})}},
        {"+16777215.5", {f({}, 0, fault_1 + "\"+16777215.5\" is longer than a duration can be (16777215 \u00b5s)")}},
        {"+1 6674.", {f({1}, 0, fault_1 + "\"6674.\" is no duration")}},
        {"+1 .5", {f({1}, 0, fault_1 + "\".5\" is no duration")}},
        {"+1 -1.2.3", {f({1}, 0, fault_1 + "\"-1.2.3\" is no duration")}},
        {"+1 -2,5", {f({1, 2, 5})}},  // a comma parts numbers, as in every array
        {"6674.", {f({}, 0, fault_1 + "\"6674.\" is no duration")}},  // a mistyped number is refused, not passed over
    });
}

// A carrier stated in a label is read in Hz or kHz, and refused with its figure and the limit
// when it is none or beyond it: checked before it is multiplied, never wrapped.
TEST(RawReader, CarrierLabelsAreCheckedBeforeTheyAreMultiplied) {
    const std::string beyond = "\" is no frequency from 0 to 1000000 Hz";
    expect_frames({
        {"frequency: 38kHz\n+1", {f({1}, 38000)}},
        {"carrier_frequency: 39105 Hz\n+1", {f({1}, 39105)}},
        {"frequency: 1000kHz\n+1", {f({1}, 1000000)}},
        {"frequency: 99999999kHz\n+1", {f({1}, 0, fault_1 + "the carrier \"99999999kHz" + beyond)}},
        {"frequency: 4294967296\n+1", {f({1}, 0, fault_1 + "the carrier \"4294967296" + beyond)}},
        {"frequency: 99999999999999999999999\n+1", {f({1}, 0, fault_1 + "the carrier \"99999999999999999999999" + beyond)}},
        {"frequency: -38000\n+1", {f({1}, 0, fault_1 + "the carrier \"-38000" + beyond)}},
        {"frequency: 38 MHz\n+1", {f({1}, 0, fault_1 + "the carrier \"38 MHz" + beyond)}},
        {"carrier 1000000\n+1", {f({1}, 1000000)}},
        {"carrier 1000001\n+1", {f({1}, 0, fault_1 + "the carrier \"1000001" + beyond)}},
        {"+1 # carrier 1000000", {f({1}, 1000000)}},
        {"+1 # carrier 99999999", {f({1}, 0, fault_1 + "the carrier \"99999999" + beyond)}},
        // A carrier that is no frequency refuses the frame it opens, and no word of it is read as a duration.
        {"carrier abc\n+1", {f({1}, 0, fault_1 + "the carrier \"abc" + beyond)}},
        {"carrier -38000 +1 -20000 +2", {f({1}, 0, fault_1 + "the carrier \"-38000" + beyond), f({2})}},
    });
}

// Where a line ends a capture, and the lines that are passed over without ending, joining or
// spoiling the captures around them.
TEST(RawReader, LinesOfADump) {
    expect_frames({
        {"data: 1 2 3\ndata: 4 5 6", {f({1, 2, 3}), f({4, 5, 6})}},            // a labelled line ends its capture
        {"Received Raw: 1, -2, 3, \nraw:   -4, 5", {f({1, 2, 3, 4, 5})}},      // unless it ends with a comma
        {"Received Raw: 1, -2, 3,\n[12:34:57][D][button:010]: 'Fwd' Pressed.\nraw: -4, 5", {f({1, 2, 3, 4, 5})}},
        {"+1 -2\n+3\n\n+4\r\n\r\n+5", {f({1, 2, 3}), f({4}), f({5})}},       // an empty line ends a frame
        {"+1 -2\ncode: 0x0C\n+3", {f({1, 2, 3})}},                            // a report neither ends nor spoils
        {"+1 -2\ncommand=0x0C\nLibrary : v2.4.1\nUsing driver default on device /dev/lirc0\n+3", {f({1, 2, 3})}},
        {"data: 1 2 3\nNEC, A:0x04, C:0x08\ndata: 4 5 6", {f({1, 2, 3}), f({4, 5, 6})}},
        {"+1 -2\nTimestamp : 000046.299\n+3", {f({1, 2, 3})}},                // a label and one number is a report
        {"data: 1, 2,\nSum: 5", {f({1, 2, 5})}},                             // except where a comma leaves a capture open
        {"+1 -2 +3\nrawData[4]:\n+4 -5 +6", {f({1, 2, 3}), f({4, 5, 6})}},   // a label alone begins the next capture
        {"RAW, 3 samples:\r\n1 2 3 \r\nRAW, 1 samples:\r\n4 \r\n", {f({1, 2, 3}), f({4})}},  // the Flipper CLI
        {"12:00:00.001 -> +1 -2\n12:00:00.002 -> +3", {f({1, 2, 3})}},       // a serial monitor's stamp is no label
        {"5000 us is the (minimum) gap, after which the start of a new IR packet is assumed\n+1", {f({1})}},
        {"+1 -2 +3 oops -4 +5", {f({1, 2, 3, 4, 5}, 0, fault_1 + "\"oops\" is no duration")}},  // a word among numbers spoils
        {"[I][remote.pronto:231]: 0000 006A 0000 0009 0105 0082\n+1", {f({1})}},  // a Pronto text beside a capture
        {"{\"IrReceived\":{\"Bits\":3,\"RawData\":[1,2,3],\"RawDataInfo\":[3,3,0]}}", {f({1, 2, 3})}},  // Tasmota
        {"{\"IrReceived\":{\"RawData\":[+8570-4240+550C],\"RawDataInfo\":[4,4,0]}}",
         {f({}, 0, fault_1 + "\"+8570-4240+550C\" is no duration")}},  // its compact form is refused whole
    });
}

// A line passed over that holds nothing but digits and separators could be a mistyped capture:
// it gets a note, by its line. Other lines passed over get none.
TEST(RawReader, NotesOfLinesThatCouldBeMistypedCaptures) {
    const struct {
        std::string text;
        std::vector<std::string> notes;
    } cases[] = {
        {"6674;3324:844\n+1", {"vexlo: line 1: \"6674;3324:844\" is passed over as no durations"}},
        {"+1\n12:34:56\n", {"vexlo: line 2: \"12:34:56\" is passed over as no durations"}},
        {"Sum: 1355\nTimestamp : 000046.299\ncode: 0x0C\nhello 5\n+1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> notes;
        raw_reader reader{};
        auto frame = [](const raw_frame&) { return true; };
        auto note = [&](const fault& line) {
            notes.push_back(said(line));
            return true;
        };
        feed_frames(reader, c.text, frame, note);
        finish_frames(reader, frame, note);
        EXPECT_EQ(notes, c.notes);
    }
}

// Each tool's output as it prints it, pasted whole: the captures it holds in microseconds and
// nothing else (IRremote's listings in ticks are passed over).
TEST(RawReader, DumpsAsTheToolsPrintThem) {
    const std::vector<std::uint32_t> walk = {6720, 3280, 890, 800, 890, 800, 890, 800, 890, 800, 890, 3280, 890, 3280, 890, 800, 890};
    const std::vector<std::uint32_t> stop = {6720, 3280, 890, 800, 890, 800, 890, 800, 890, 3280, 890, 3280, 890, 3280, 890, 800, 890};
    const std::vector<std::uint32_t> receive_dump = {6700, 3300, 900, 800, 900, 800, 900, 800, 900, 800, 900, 3300, 900, 3300, 900, 800, 900};
    const std::vector<std::uint32_t> receive_array = {6680, 3320, 880, 820, 880, 820, 880, 820, 880, 820, 880, 3320, 880, 3320, 880, 820, 880};
    expect_frames({
        {R"([12:34:55][I][app:100]: ESPHome version 2024.6.1 compiled on Jun 20 2024, 10:12:33
[12:34:56][D][sensor:094]: 'Living Room Temperature': Sending state 21.50000 °C with 1 decimals of accuracy
[12:34:56][I][remote.raw:041]: Received Raw: 6720, -3280, 890, -800, 890, -800, 890, -800, 890, -800, 890, 
[12:34:56][I][remote.raw:041]:   -3280, 890, -3280, 890, -800, 890
[12:34:57][D][button:010]: 'Fwd' Pressed.
[12:34:57][I][remote.nec:070]: Received NEC: address=0x04, command=0x08, command_repeats=1
[12:34:58][I][remote.raw:041]: Received Raw: 6720, -3280, 890, -800, 890, -800, 890, -800, 890, -3280, 890, -3280, 890, -3280, 890, -800, 890
[12:34:58][I][remote.pronto:229]: Received Pronto: data=
[12:34:58][I][remote.pronto:231]: 0000 006A 0000 0009 0105 0082 0021 0021 0021 0021 0021 0021 0021 0082 0021 0082
)",
         {f(walk), f(stop)}},  // ESPHome's log, a capture over two lines among other components' lines
        {R"(START ../src/ReceiveDump.cpp from Feb 20 2024
Using library version 4.3.1
Ready to receive IR signals of protocols: NEC/NEC2/Onkyo/Apple, Panasonic/Kaseikyo, Denon/Sharp, Sony, RC5, RC6, LG, JVC, Samsung, FAST, Whynter, Lego Power Functions, Bosch/Marantz/Sony/LG/Samsung/SonyUTC, BangOlufsen, BoseWave, MagiQuest, Universal Pulse Distance Width, Hash  at pin 2
5000 us is the (minimum) gap, after which the start of a new IR packet is assumed
20 us are subtracted from all marks and added to all spaces for decoding

Protocol=PulseDistance Raw-Data=0x1E 8 bits MSB first

Send with:
    uint32_t tRawData[]={0x1E};
    IrSender.sendPulseDistanceWidthFromArray(38, 6700, 3300, 900, 3300, 900, 800, &tRawData[0], 8, PROTOCOL_IS_MSB_FIRST, <RepeatPeriodMillis>, <numberOfRepeats>);

Raw result in internal ticks (50 us) - with leading gap
rawData[18]: 
 -65535
 +134,-66
 + 18,-16 + 18,-16 + 18,-16 + 18,-16 + 18,-66
 + 18,-66 + 18,-16 + 18
Sum: 590
Raw result in microseconds - with leading gap
rawData[18]: 
 -3276750
 +6700,-3300
 + 900,- 800 + 900,- 800 + 900,- 800 + 900,- 800 + 900,-3300
 + 900,-3300 + 900,- 800 + 900
Sum: 29500

Result as internal 8bit ticks (50 us) array - compensated with MARK_EXCESS_MICROS=20
uint8_t rawTicks[17] = {134,66, 18,16, 18,16, 18,16, 18,16, 18,66, 18,66, 18,16, 18};  // Protocol=PulseDistance Raw-Data=0x1E 8 bits MSB first

Result as microseconds array - compensated with MARK_EXCESS_MICROS=20
uint16_t rawData[17] = {6680,3320, 880,820, 880,820, 880,820, 880,820, 880,3320, 880,3320, 880,820, 880};  // Protocol=PulseDistance Raw-Data=0x1E 8 bits MSB first

Pronto Hex as string
char prontoData[] = "0000 006D 0009 0000 0100 0080 0022 001F 0022 001F 0022 001F 0022 001F 0022 0080 0022 0080 0022 001F 0022 06C3 ";
)",
         {f(receive_dump), f(receive_array)}},  // IRremote's ReceiveDump: its listing and its array in microseconds
        {"Timestamp : 000046.299\nLibrary   : v2.8.6\n\nProtocol  : UNKNOWN\nCode      : 0x5B7C0E1A (17 Bits)\n"
         "uint16_t rawData[17] = {6720, 3280,  890, 800,  890, 800,  890, 800,  890, 800,  890, 3280,  890, 3280,  890, 800,  890};"
         "  // UNKNOWN 5B7C0E1A\n\n\nTimestamp : 000048.102\nLibrary   : v2.8.6\n\nProtocol  : UNKNOWN\nCode      : 0x1A2B3C4D (17 Bits)\n"
         "uint16_t rawData[17] = {6720, 3280,  890, 800,  890, 800,  890, 800,  890, 3280,  890, 3280,  890, 3280,  890, 800,  890};"
         "  // UNKNOWN 1A2B3C4D\n\n",
         {f(walk), f(stop)}},  // IRremoteESP8266's IRrecvDumpV2
        {"Using driver default on device /dev/lirc0\nTrying device: /dev/lirc0\nUsing device: /dev/lirc0\nspace 16777215\n"
         "pulse 6720\nspace 3280\npulse 890\nspace 800\npulse 890\nspace 800\npulse 890\nspace 800\npulse 890\nspace 800\n"
         "pulse 890\nspace 3280\npulse 890\nspace 3280\npulse 890\nspace 800\npulse 890\ntimeout 125000\n",
         {f(walk)}},  // mode2 with its banner
        {">: ir rx raw\r\nReceiving INFRARED...\r\nPress Ctrl+C to abort\r\nRAW, 17 samples:\r\n"
         "6720 3280 890 800 890 800 890 800 890 800 890 3280 890 3280 890 800 890 \r\nNEC, A:0x04, C:0x08\r\nRAW, 17 samples:\r\n"
         "6720 3280 890 800 890 800 890 800 890 3280 890 3280 890 3280 890 800 890 \r\n",
         {f(walk), f(stop)}},  // the Flipper CLI's ir rx raw
        {R"(
# Please take the time to finish this file as described in
# https://sourceforge.net/p/lirc-remotes/wiki/Checklist/
#
# brand:                       WowWee
# model no. of remote control: Robosapien
#
begin remote

  name  sapien
  flags RAW_CODES
  eps            30
  aeps          100

  ptrail          0
  repeat     0     0
  gap    50000

      begin raw_codes

          name walk_forward
             6720    3280     890     800     890     800
              890     800     890     800     890    3280
              890    3280     890     800     890

          name KEY_2
             6720    3280     890     800     890     800
              890     800     890    3280     890    3280
              890    3280     890     800     890

      end raw_codes

end remote
)",
         {f(walk), f(stop)}},  // LIRC's irrecord, a file of raw codes
    });
}

// Durations read a line at a time, as every line-reading source reads: a line of 65,536
// characters is read, one of 65,537 refused whole by its number with the frame it would have
// joined, with LF, CR LF or a lone CR, in a piece of any size, and reading goes on after it.
TEST(RawReader, ALineLongerThan64KiBIsRefusedWhereverItStands) {
    static raw_lines lines;
    auto frames_of_lines = [](const std::vector<std::string_view>& pieces) {
        frames out;
        start_lines(lines.lines);
        lines.reader = raw_reader{};
        auto take = [&](const raw_frame& frame) {
            out.push_back(copy_of(frame));
            return true;
        };
        for (auto piece : pieces) feed_raw_lines(lines, piece, take);
        finish_raw_lines(lines, take);
        return out;
    };
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        for (const std::size_t length : {line_capacity, line_capacity + 1}) {
            std::string line = "data: 1 2 3";
            line.resize(length, ' ');
            const std::string text = "+7" + end + line + end + "data: 4 5 6" + end;
            const frames expected = length <= line_capacity ? frames{f({7}), f({1, 2, 3}), f({4, 5, 6})}
                                                            : frames{f({7}, 0, "vexlo: line 2: longer than 65536 characters"), f({4, 5, 6})};
            SCOPED_TRACE("a line of " + std::to_string(length) + " ending in " + (end == "\n" ? "LF" : end == "\r" ? "CR" : "CR LF"));
            EXPECT_EQ(frames_of_lines({text}), expected);
            for (std::size_t cut : {std::size_t{3}, std::size_t{100}, line_capacity, line_capacity + 3}) {
                SCOPED_TRACE("cut at " + std::to_string(cut));
                EXPECT_EQ(frames_of_lines({std::string_view(text).substr(0, cut), std::string_view(text).substr(cut)}), expected);
            }
        }
        // A line that just fills the reader's head is told whole whatever its end, and wherever
        // the text is cut: its report is passed over (found by the stream's fuzz target).
        std::string report = "id 1";
        report.resize(line_head_size - 6, ' ');
        report += " a:esl";
        const std::string text = "+7" + end + report + end + "data: 4 5 6" + end;
        for (std::size_t cut = line_head_size - 2; cut < line_head_size + 8; ++cut) {
            SCOPED_TRACE("a line of " + std::to_string(report.size()) + ", cut at " + std::to_string(cut));
            EXPECT_EQ(frames_of_lines({std::string_view(text).substr(0, cut), std::string_view(text).substr(cut)}), (frames{f({7}), f({4, 5, 6})}));
        }
    }
}

// A line too long and a line passed over are said by their own numbers, also where the place
// they are said at names another line: a stream names the line its frame begins on, and the
// frame here begins a line before the one too long.
TEST(RawReader, ALineOfItsOwnIsSaidByItsNumberWhereverItIsSaid) {
    static raw_lines lines;
    start_lines(lines.lines);
    lines.reader = raw_reader{};
    std::vector<std::string> lines_said;
    auto take = [&](const raw_frame& frame) {
        if (const auto why = text_fault(frame)) lines_said.push_back(said(*why, fault_place{frame.line}));
        return true;
    };
    auto note = [&](const fault& line) {
        lines_said.push_back(said(line));
        return true;
    };
    const std::string text = "+5 -5 +5,\n" + std::string(line_capacity + 1, '5') + "\n12:34\n+6 hello\n";
    feed_raw_lines(lines, text, take, note);
    finish_raw_lines(lines, take, note);
    EXPECT_EQ(lines_said, (std::vector<std::string>{"vexlo: line 2: longer than 65536 characters",
                                              "vexlo: line 3: \"12:34\" is passed over as no durations",
                                              "vexlo: line 4: frame 2: \"hello\" is no duration"}));
    const fault note_of_line_3 = {FAULT_RAW_PASSED_OVER, 0, {3}, false, "12:34"};
    EXPECT_EQ(said(note_of_line_3, fault_place{9}), "vexlo: line 3: \"12:34\" is passed over as no durations");
    EXPECT_EQ(reason(note_of_line_3), "\"12:34\" is passed over as no durations");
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
        "Received Raw: 8, -9,\ncode: 0x0C\nraw: 10\r\n\r\nRAW, 2 samples:\r\n11 12 \r\n+6674.5 -3324.4 +844\nSum: 12\n"
        "{\"RawData\":[1,2,3],\"RawDataInfo\":[3,3,0]}\nRaw result in internal ticks (50 us)\n+5 -6\nSum: 3\n6674;3324\n"
        "frequency: 99999kHz\n"
        "-20000 +12 -13 nonsense +14 -9000 -1000 +15 -16 99999999999 +17 -30000 pulse";
    const auto whole = frames_of(text);
    ASSERT_EQ(whole.size(), 15u);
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
