// The robots' signal in microseconds, the frame decoder's envelope, and the writers of
// durations and of Pronto texts from them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "faults/lines.h"
#include "irtext/pronto.h"
#include "irtext/signals.h"
#include "irtext/uirt.h"
#include "model.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "frames.h"
#include "said.h"

namespace {

using namespace vexlo;
using vexlo::testing::area_of;
using vexlo::testing::frame_with;
using vexlo::testing::said;
using vexlo::testing::test_run;

// The texts encode_pronto and encode_uirt make of a code.
std::string pronto_of(std::int32_t code, model robot) { return std::string(text(*encode_pronto(code, robot))); }
std::string uirt_of(std::int32_t code, model robot) { return std::string(text(*encode_uirt(code, robot))); }

using signal_writer = fault (*)(run_context&, const ir_signal&);

// What a writer writes of a signal as the first of a run, or the line of the fault that refused it.
std::string written(test_run& t, signal_writer write, const ir_signal& s) {
    t.start();
    const fault why = write(t, s);
    return t.said_by(why);
}
std::string frame_text(test_run& t, signal_writer write, const frame_area& area) {
    const raw_frame frame = frame_of(area);
    return written(t, write, ir_signal{&frame, 1, ORIGIN_CAPTURE});
}

// The one frame of a text (the test fails when there are more or none), in an area of its own.
frame_area read_frame(std::string_view text) {
    raw_reader reader{};
    frame_area frame{};
    int frames = 0;
    auto take = [&](const raw_frame& f) {
        frame = area_of(f);
        ++frames;
        return true;
    };
    feed_frames(reader, text, take);
    finish_frames(reader, take);
    EXPECT_EQ(frames, 1) << text;
    return frame;
}

// A frame of durations as the decoder reads it.
frame_reading read_durations(const std::vector<std::uint32_t>& durations) { return read_robot_frame(frame_of(frame_with(durations))); }

// The nominal durations of a code's signal.
std::vector<std::uint32_t> nominal(std::uint32_t code, int bits) {
    std::vector<std::uint32_t> d = {6674};
    for (int bit = bits - 1; bit >= 0; --bit) {
        d.push_back((code >> bit) & 1 ? 3324 : 844);
        d.push_back(844);
    }
    return d;
}

TEST(RawTiming, TheSignalInMicroseconds) {
    EXPECT_EQ(sapien_signal_us.lead_in, 6674u);
    EXPECT_EQ(sapien_signal_us.one_space, 3324u);
    EXPECT_EQ(sapien_signal_us.zero_space, 844u);
    EXPECT_EQ(sapien_signal_us.bit_pulse, 844u);
    EXPECT_EQ(frequency_word_of(38000), 0x6d);
    EXPECT_EQ(frequency_word_of(39105), 0x6a);
    EXPECT_EQ(frequency_word_of(64), 0xfd00);
    EXPECT_EQ(frequency_word_of(63), std::nullopt);
    EXPECT_EQ(frequency_word_of(0), std::nullopt);
    EXPECT_EQ(frequency_word_of(9000000), std::nullopt);
    EXPECT_EQ(word_microseconds(0xffff, 0xffff), std::nullopt);
    EXPECT_EQ(word_microseconds(0xffffffff, 0xffffffff), std::nullopt);
    EXPECT_EQ(microseconds_word(max_duration_us, 0x6a), std::nullopt);
    EXPECT_EQ(microseconds_word(844, 0), std::nullopt);
}

// Rounding never moves a word: at any frequency word whose period is over a microsecond, a
// word's duration is nearer to it than to its neighbours.
TEST(RawTiming, EveryWordComesBackFromItsDuration) {
    for (std::uint32_t frequency_word : {0x6au, 0x6du, 0x05u, 0x73u, 0xffffu}) {
        for (std::uint32_t word = 0; word <= 0xffff; ++word) {
            const auto us = word_microseconds(word, frequency_word);
            if (!us) continue;
            ASSERT_EQ(microseconds_word(*us, frequency_word), word) << word << " at " << frequency_word;
        }
    }
}

std::string code_list(test_run& t, std::int32_t code, model robot) {
    code_area area;
    return written(t, signal_list, code_signal(area, code, robot));
}

// A code's durations name it again, and as a Pronto text they are the code's own, lead-out
// included: the walker's frame, the list writer, the reader and the frame decoder agree.
TEST(RawFrame, EveryCodeOfBothModelsGoesToDurationsAndBack) {
    test_run t;
    code_area area;
    for (const auto& [robot, bits] : {std::pair{MODEL_V1, 8}, std::pair{MODEL_V2, 12}}) {
        for (std::int32_t code = 1; code < (1 << bits); ++code) {
            const frame_area frame = read_frame(code_list(t, code, robot));
            const frame_reading reading = read_robot_frame(frame_of(frame));
            ASSERT_TRUE(reading.command) << code << ": " << said(reading.why);
            EXPECT_EQ(reading.command->code, code);
            EXPECT_EQ(reading.command->robot, robot);
            ASSERT_EQ(frame_text(t, signal_pronto, frame), pronto_of(code, robot));
            ASSERT_EQ(written(t, signal_pronto, code_signal(area, code, robot)), pronto_of(code, robot));
        }
    }
}

// Receivers inside the envelope: a shift of up to 150 µs that lengthens every pulse and shortens
// every space by as much (or the reverse), and on top of it up to 25 % on each duration.
TEST(RawFrame, CapturesWithinTheEnvelopeAreNamed) {
    std::mt19937 random(20261222);
    for (int trial = 0; trial < 20000; ++trial) {
        const int bits = trial % 2 ? 12 : 8;
        const auto code = static_cast<std::uint32_t>(random()) & ((1u << bits) - 1);
        const int shift = std::uniform_int_distribution<int>(-150, 150)(random);
        std::vector<std::uint32_t> captured;
        const auto durations = nominal(code, bits);
        for (std::size_t i = 0; i < durations.size(); ++i) {
            const int n = static_cast<int>(durations[i]);
            const int error = std::uniform_int_distribution<int>(-n / 4, n / 4)(random);
            captured.push_back(static_cast<std::uint32_t>(n + error + (i % 2 == 0 ? shift : -shift)));
        }
        const frame_reading reading = read_durations(captured);
        ASSERT_TRUE(reading.command) << said(reading.why);
        ASSERT_EQ(reading.command->code, static_cast<std::int32_t>(code));
    }
}

TEST(RawFrame, FramesJustOutsideTheEnvelopeAreRefused) {
    auto with = [](std::vector<std::uint32_t> d, std::size_t i, std::uint32_t us) {
        d[i] = us;
        return d;
    };
    const auto walk = nominal(0x86, 8);
    const std::string f = "vexlo: frame 1: ";
    struct refusal_case {
        std::vector<std::uint32_t> durations;
        std::string line;
    };
    const refusal_case cases[] = {
        {with(walk, 4, 2600), f + "a pulse of 2600 \u00b5s is no 844 \u00b5s bit pulse"},
        {with(walk, 3, 1800), f + "a space of 1800 \u00b5s is neither a 0 nor a 1"},
        {with(walk, 1, 4306), f + "a space of 4306 \u00b5s is neither a 0 nor a 1"},
        {with(walk, 1, 2342), f + "a space of 2342 \u00b5s is neither a 0 nor a 1"},
        {with(walk, 2, 482), f + "a pulse of 482 \u00b5s is no 844 \u00b5s bit pulse"},
        {with(walk, 0, 8493), f + "a lead-in pulse of 8493 \u00b5s is no 6674 \u00b5s lead-in"},
        {with(walk, 0, 844), f + "a lead-in pulse of 844 \u00b5s is no 6674 \u00b5s lead-in"},
        {{walk.begin(), walk.end() - 2}, f + "7 bits, where the robots send 8 or 12"},
        {nominal(0x186, 9), f + "9 bits, where the robots send 8 or 12"},
        {nominal(0x386, 11), f + "11 bits, where the robots send 8 or 12"},
        {nominal(0x1386, 13), f + "13 bits, where the robots send 8 or 12"},
        {{6674}, f + "0 bits, where the robots send 8 or 12"},
        {{6674, 844, 844}, f + "1 bit, where the robots send 8 or 12"},
        // Each alone within reach, but a pulse lengthened and a space lengthened by more than
        // 25 % cannot both come from one receiver.
        {with(with(walk, 2, 1150), 3, 1150), f + "a pulse of 1150 \u00b5s and a space of 1150 \u00b5s do not fit one receiver's timing"},
        {with(with(walk, 2, 1150), 4, 540), f + "a pulse of 1150 \u00b5s and a pulse of 540 \u00b5s do not fit one receiver's timing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const frame_reading reading = read_durations(c.durations);
        EXPECT_FALSE(reading.command);
        EXPECT_EQ(said(reading.why), c.line);
    }
    // The edges of the envelope itself are accepted.
    EXPECT_TRUE(read_durations(with(walk, 4, 1205)).command);
    EXPECT_TRUE(read_durations(with(walk, 3, 1205)).command);
    EXPECT_TRUE(read_durations(with(walk, 1, 4305)).command);
    EXPECT_TRUE(read_durations(with(walk, 0, 4856)).command);
    EXPECT_FALSE(read_durations(with(walk, 0, 4855)).command);
}

TEST(RawFrame, RandomDurationsAreNeverACommand) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 100000; ++trial) {
        std::vector<std::uint32_t> d(trial % 2 ? 25 : 17);
        for (auto& us : d) us = std::uniform_int_distribution<std::uint32_t>(100, 9999)(random);
        ASSERT_FALSE(read_durations(d).command);
    }
}

TEST(RawFrame, ATextFaultIsTheFramesAnswer) {
    const frame_area frame = read_frame("+6674 -3324 +844 bogus");  // the fault quotes its word from the frame
    const frame_reading reading = read_robot_frame(frame_of(frame));
    EXPECT_FALSE(reading.command);
    EXPECT_EQ(said(reading.why), "vexlo: frame 1: \"bogus\" is no duration");
}

TEST(RawWriter, CodesAsDurations) {
    test_run t;
    EXPECT_EQ(code_list(t, 0x86, MODEL_V1), "+6674 -3324 +844 -844 +844 -844 +844 -844 +844 -844 +844 -3324 +844 -3324 +844 -844 +844");
    EXPECT_EQ(code_list(t, 0x186, MODEL_V1), code_list(t, 0x86, MODEL_V1));
    EXPECT_EQ(code_list(t, 0xfff, MODEL_V2),
              "+6674 -3324 +844 -3324 +844 -3324 +844 -3324 +844 -3324 +844 -3324 +844 -3324 +844 -3324 +844 "
              "-3324 +844 -3324 +844 -3324 +844 -3324 +844");
    code_area area;
    EXPECT_EQ(code_signal(area, 0x86, MODEL_V1).frames[0].gap_us, 50000u);
}

// A list after another of the same run stands apart, after an empty line, so that the lists
// read back as the frames they were, each its own command.
TEST(RawWriter, ListsOfOneRunStandApart) {
    test_run t;
    code_area walk, stop;
    for (const ir_signal& s : {code_signal(walk, 0x86, MODEL_V1), code_signal(stop, 0x3aa, MODEL_V2)}) {
        ASSERT_FALSE(failed(signal_list(t, s)));
        put_char(t.run().out, '\n');  // the answer's line ends, as every row ends it
    }
    const std::string both = t.written();
    EXPECT_EQ(both, code_list(t, 0x86, MODEL_V1) + "\n\n" + code_list(t, 0x3aa, MODEL_V2) + "\n");
    raw_reader reader{};
    std::vector<std::int32_t> codes;
    auto take = [&](const raw_frame& f) {
        const frame_reading reading = read_robot_frame(f);
        codes.push_back(reading.command ? reading.command->code : -1);
        return true;
    };
    feed_frames(reader, both, take);
    finish_frames(reader, take);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{0x86, 0x3aa}));
}

// The list of a text's signal, read in the run (whose areas hold it) and written as the run's
// first, or the line that refused the text.
std::string list_of_pronto(test_run& t, std::string_view pronto) {
    const signal_reading r = pronto_signal(t, pronto);
    return failed(r.why) ? said(r.why) : written(t, signal_list, r.value);
}

// One list per text, its carrier in the first line; the once sequence's last off-time stands
// between the two sequences, at least the 10 ms that keeps them two frames when read back. A
// text is read whole or refused: four-digit words, a learned code's format word and a frequency
// word, and the words its pair counts give (the last, the final off-time, may be missing).
TEST(RawWriter, ProntoTextsAsDurations) {
    test_run t;
    struct list_case { std::string_view pronto; std::string_view list; };
    const list_case cases[] = {
        {"0000 006A 0001 0003 0010 0020 0105 0082 0021 0000 0021 ", "# carrier 39105 Hz\n+409 -10000 +6674 -3324 +1688"},
        {"0000 006A 0000 0002 0000 0010 0021 ", "# carrier 39105 Hz\n+844"},
        // Words beyond the counts are not dropped unread: the text is refused.
        {"0000 006A 0000 0001 0010 0020 0030 0040 ", "vexlo: the Pronto text holds more words than its pair counts give: 2 burst words"},
        {"0000 006A 0000 00ff 0021 ", "vexlo: the Pronto text holds 1 burst word, where its pair counts give 510"},
        {"0000 006D 0000 0001 0021 ", "# carrier 38029 Hz\n+868"},
        {"0000 0000 0000 0001 0021 ", "vexlo: the Pronto text's frequency word is 0000, which gives no carrier"},
        {"0000 006A 0000 0001 ", "vexlo: the Pronto text holds 0 burst words, where its pair counts give 2"},
        {"0000 006A 0000 0000 ", "vexlo: no durations in the text"},
        {"0000 006A 0000 0001 0021 0021", "# carrier 39105 Hz\n+844"},  // every word, the last without a space
        {"0000 006A 0000 0001 01G5 0021", "vexlo: the Pronto text's word 5, \"01G5\", is not four hexadecimal digits"},
        {"0000 006A 0000 0001 021 0021", "vexlo: the Pronto text's word 5, \"021\", is not four hexadecimal digits"},
        {"0000 006A", "vexlo: the Pronto text has 2 words, fewer than the four of its header"},
        {"5000 0073 0000 0001 0001 0001", "vexlo: a Pronto RC5 code (5000), not a learned code"},
        {"1234 006A 0000 0001 0021 0021", "vexlo: the Pronto format word 1234 is not 0000, the word of a learned code"},
        {"0000 FFFF 0000 0001 FFFF ", "vexlo: the burst word 65535 lasts longer than a duration can be (16777215 \u00b5s)"},
        {"0000 02A3 0000 0002 F000 0000 F000 ", "vexlo: burst words that add up to more than 16777215 \u00b5s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pronto));
        EXPECT_EQ(list_of_pronto(t, c.pronto), c.list);
    }
    // Every word of the robots' texts comes back as itself.
    const std::string pronto = pronto_of(0x3aa, MODEL_V2);
    EXPECT_EQ(frame_text(t, signal_pronto, read_frame(list_of_pronto(t, pronto))), pronto);
    // Two sequences are two frames, the once one with its gap, the repeat one the part repeated;
    // a once sequence alone repeats nothing, and a repeat sequence alone is repeated whole. Each
    // is written back as the one text it came from.
    const signal_reading learned = pronto_signal(t, "0000 006A 0001 0001 0105 0400 0105 0400 ");
    ASSERT_EQ(learned.value.count, 2u);
    EXPECT_EQ(learned.value.frames[0].gap_us, 26186u);
    const struct {
        std::string_view pronto;
        std::size_t frames, repeat_from;
    } sequences[] = {
        {"0000 006A 0001 0001 0105 0400 0105 0400 ", 2, 1},
        {"0000 006A 0001 0000 0105 0400 ", 1, 1},
        {"0000 006A 0000 0001 0105 0400 ", 1, 0},
    };
    for (const auto& c : sequences) {
        SCOPED_TRACE(std::string(c.pronto));
        const signal_reading r = pronto_signal(t, c.pronto);
        EXPECT_EQ(r.value.count, c.frames);
        EXPECT_EQ(r.value.repeat_from, c.repeat_from);
        EXPECT_EQ(written(t, signal_pronto, r.value), c.pronto);
    }
}

// The values after the header 0x08, 0x00 are the durations; each packet (line) is a frame. A
// text is read whole or refused: values of pairs of hexadecimal digits, none cut short.
TEST(RawWriter, UirtTextsAsDurations) {
    test_run t;
    auto list = [&t](std::string_view uirt) {
        const signal_reading r = uirt_signal(t, uirt);
        return failed(r.why) ? said(r.why) : written(t, signal_list, r.value);
    };
    // The text states no carrier: the robots' for their commands, else the common one.
    const std::string assumed = "# carrier 39105 Hz, assumed: the text gives none\n";
    const std::string common = "# carrier 38000 Hz, assumed: the text gives none\n";
    EXPECT_EQ(list(uirt_of(0x86, MODEL_V1)), assumed + "+6649" + code_list(t, 0x86, MODEL_V1).substr(5));
    EXPECT_EQ(list("R0104"), common + "+26");  // the off-time after the last on-time is the gap
    EXPECT_EQ(list("R08008104\nR21"), common + "+6649 -50000 +844");  // two frames, the lead-out between
    EXPECT_EQ(list("R08008104\n21"), "vexlo: only R-type UIRT packets are recognized");
    EXPECT_EQ(list(" \tR0104\r\n"), common + "+26");
    EXPECT_EQ(list("R0g1z"), "vexlo: the UIRT text holds \"g\" at character 3, where its values are pairs of hexadecimal digits");
    EXPECT_EQ(list("R0800810480"), "vexlo: the UIRT text ends inside the value at character 10");
    EXPECT_EQ(list("R    "), "vexlo: no durations in the text");
    EXPECT_EQ(list("R"), "vexlo: no durations in the text");
    EXPECT_EQ(list("r21"), "vexlo: only R-type UIRT packets are recognized");
}

TEST(RawWriter, FramesAsProntoAndUirt) {
    test_run t;
    // Frames of no command at no carrier stated are written at the common carrier, 38000 Hz.
    auto pronto = [&t](std::string_view list) { return frame_text(t, signal_pronto, read_frame(list)); };
    EXPECT_EQ(pronto("+100 -200 +300"), "0000 006D 0000 0002 0004 0008 000B 076D ");
    EXPECT_EQ(pronto("+100 -200 +300 -20000"), "0000 006D 0000 0002 0004 0008 000B 02F9 ");
    EXPECT_EQ(pronto("+100 space 16777215"), "0000 006D 0000 0001 0004 FFFF ");
    EXPECT_EQ(pronto("carrier 38000 +6674 -3324 +844"), "0000 006D 0000 0002 00FE 007E 0020 076D ");
    EXPECT_EQ(pronto("carrier 39105 +100 -200 +300"), "0000 006A 0000 0002 0004 0008 000C 07A3 ");
    EXPECT_EQ(pronto("carrier 10 +100"), "vexlo: frame 1: a carrier of 10 Hz has no Pronto frequency word");
    EXPECT_EQ(pronto("+1723300"), "0000 006D 0000 0001 FFFF 076D ");
    EXPECT_EQ(pronto("+1723318"),
              "vexlo: frame 1: a pulse of 1723318 \u00b5s is longer than a Pronto burst word holds (65535 periods)");
    EXPECT_EQ(pronto("+1 -1 +12"), "0000 006D 0000 0002 0001 0001 0001 076D ");  // no word of 0
    EXPECT_EQ(frame_frequency_word(frame_of(read_frame("+1"))), 0x6a);
    // Pulses that a space of 0 joins beyond the longest duration are refused, never clamped.
    frame_area joined = read_frame("+16777215 -1 +16777215");
    joined.durations[1] = 0;
    const raw_frame joined_frame = frame_of(joined);
    EXPECT_EQ(written(t, signal_list, ir_signal{&joined_frame, 1, ORIGIN_CODE}), "vexlo: durations that add up to more than 16777215 \u00b5s");
    const frame_area walk = read_frame(code_list(t, 0x86, MODEL_V1));
    const std::string uirt_86 = uirt_of(0x86, MODEL_V1);  // its lead-in one period short
    EXPECT_EQ(frame_text(t, signal_uirt, walk), "R08008105" + uirt_86.substr(9));
    EXPECT_EQ(decode_uirt(frame_text(t, signal_uirt, walk)), 0x86);
}

}  // namespace
