// Signals of several frames and at the edges of each format, through every signal format: what
// a writer writes its own reader reads back, frame for frame and duration for duration within
// the format's unit; what a format cannot hold is refused with its figure, never wrapped,
// clamped or cut; a source text beyond a format's limits is refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "irtext/put_text.h"
#include "irtext/signals.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "said.h"

namespace {

using namespace vexlo;
using vexlo::testing::said;
using vexlo::testing::test_run;

// A signal's frames as plain values, copied out of the run's areas, which the next reading reuses.
struct frame_values {
    std::vector<std::uint32_t> durations;
    std::uint32_t gap_us = 0;
    std::uint32_t carrier_hz = 0;
};
struct reading {
    std::vector<frame_values> frames;
    std::string why;  // the first refusal, "" for none
};

void add_frames(reading& r, const signal_reading& s, const fault_place& at = {}) {
    if (failed(s.why) && r.why.empty()) r.why = said(s.why, at);
    for (std::size_t f = 0; f < s.value.count; ++f) {
        const raw_frame& frame = s.value.frames[f];
        r.frames.push_back({{frame.durations, frame.durations + frame.count}, frame.gap_us, frame.carrier_hz});
    }
}

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at) lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

reading read_list(std::string_view text) {
    reading r;
    raw_reader reader;
    auto keep = [&](const raw_frame& f) {
        if (const auto why = text_fault(f); why && r.why.empty()) r.why = said(*why);
        r.frames.push_back({{f.durations, f.durations + f.count}, f.gap_us, f.carrier_hz});
        return true;
    };
    feed_frames(reader, text, keep);
    finish_frames(reader, keep);
    return r;
}

// Pronto texts and Tasmota's commands hold one frame each, one text a line.
reading read_lines(run_context& run, std::string_view text, signal_reading (*read)(run_context&, std::string_view)) {
    reading r;
    for (std::string_view line : lines_of(text)) add_frames(r, read(run, line));
    return r;
}

// A reader of a whole text: a UIRT text (a frame a packet) and the devices' codes.
template <signal_reading (*read)(run_context&, std::string_view)>
reading read_whole(run_context& run, std::string_view text) {
    reading r;
    add_frames(r, read(run, text));
    return r;
}

reading read_flipper(run_context& run, std::string_view text) {
    reading r;
    start_flipper(run);
    flipper_signal s{};
    for (std::string_view line : lines_of(text))
        if (feed_flipper(run, line, &s)) add_frames(r, s.reading, s.place);
    if (finish_flipper(run, &s)) add_frames(r, s.reading, s.place);
    return r;
}

struct format {
    const char* name;
    fault (*write)(run_context&, const ir_signal&);
    reading (*read)(run_context&, std::string_view);
    double unit_us;  // of the durations it writes, at the robots' carrier
};
constexpr double pronto_unit_us = 1e6 * sapien_frequency_word / 4145146.0;
const format formats[] = {
    {"raw", signal_list, [](run_context&, std::string_view t) { return read_list(t); }, 1},
    {"pronto", signal_pronto, [](run_context& run, std::string_view t) { return read_lines(run, t, pronto_signal); }, pronto_unit_us},
    {"uirt", signal_uirt, read_whole<uirt_signal>, pronto_unit_us},
    {"broadlink", signal_broadlink, read_whole<broadlink_signal>, 1e6 / broadlink_ticks_per_second},
    {"flipper", signal_flipper, read_flipper, 1},
    {"sendir", signal_sendir, read_whole<sendir_signal>, 1e6 / sapien_carrier_hz},
    {"tuya", signal_tuya, read_whole<tuya_signal>, 1},
    {"tasmota", signal_tasmota, [](run_context& run, std::string_view t) { return read_lines(run, t, tasmota_signal); }, 1},
};

// A signal written by a format's writer in a run of its own: its text, or the line of the fault
// that refused it, which leaves nothing written.
struct written_signal {
    fault why;
    std::string text;
};
written_signal write_signal(test_run& t, const format& fm, const std::vector<raw_frame>& frames) {
    t.start();
    const fault why = fm.write(t, ir_signal{frames.data(), frames.size(), ORIGIN_CAPTURE});
    return {why, t.written()};
}

// A signal made of frames: each a count of durations of lengths that change along the frame
// (so that a shift or a lost duration shows), and the space after it.
std::vector<raw_frame> frames_of(const std::vector<std::pair<std::size_t, std::uint32_t>>& shape, std::uint32_t carrier_hz = 0) {
    std::vector<raw_frame> frames(shape.size());
    for (std::size_t f = 0; f < shape.size(); ++f) {
        raw_frame& frame = frames[f];
        frame.number = static_cast<std::uint32_t>(f + 1);
        frame.carrier_hz = carrier_hz;
        frame.count = shape[f].first;
        for (std::size_t i = 0; i < frame.count; ++i) frame.durations[i] = static_cast<std::uint32_t>(400 + (i * 37 + f * 101) % 2900);
        frame.gap_us = shape[f].second;
    }
    return frames;
}

// Every frame read back, with as many durations, each within half the format's unit (and the
// microsecond of its own rounding); a duration below half a unit comes back as one unit.
void expect_read_back(const format& fm, const std::vector<raw_frame>& sent, const reading& got) {
    ASSERT_EQ(got.why, "");
    ASSERT_EQ(got.frames.size(), sent.size());
    for (std::size_t f = 0; f < sent.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        ASSERT_EQ(got.frames[f].durations.size(), sent[f].count);
        for (std::size_t i = 0; i < sent[f].count; ++i) {
            const double expected = std::max<double>(sent[f].durations[i], fm.unit_us);
            ASSERT_LE(std::abs(got.frames[f].durations[i] - expected), fm.unit_us / 2 + 1) << "duration " << i;
        }
    }
}

// Frames of every length the formats must keep: several in one code (2, 3 and 8, short gaps
// among them), a frame of 1000 durations alone or followed by another, and durations of one
// microsecond, which no format may write as 0.
TEST(Signals, EveryFrameThroughEveryFormat) {
    struct signal_case {
        const char* name;
        std::vector<raw_frame> frames;
    };
    const std::vector<signal_case> cases = {
        {"2 frames", frames_of({{17, 50000}, {25, 0}})},
        {"3 frames, a short gap", frames_of({{25, 4000}, {17, 60000}, {3, 0}})},
        {"8 frames", frames_of({{17, 20000}, {25, 30000}, {5, 40000}, {17, 50000}, {1, 10000}, {25, 90000}, {9, 11000}, {17, 0}})},
        {"1000 durations", frames_of({{999, 0}})},  // a frame ends in a pulse: 999 and its gap
        {"1000 durations and a frame", frames_of({{999, 30000}, {3, 0}})},
        {"1 us", [] {
             auto f = frames_of({{3, 0}});
             f[0].durations[0] = f[0].durations[1] = f[0].durations[2] = 1;
             return f;
         }()},
    };
    test_run t;
    for (const auto& c : cases) {
        for (const auto& fm : formats) {
            SCOPED_TRACE(std::string(c.name) + " as " + fm.name);
            const written_signal written = write_signal(t, fm, c.frames);
            ASSERT_FALSE(failed(written.why)) << said(written.why);
            expect_read_back(fm, c.frames, fm.read(t, written.text));
        }
    }
}

// A figure beyond what the target format holds refuses the signal with the figure and the limit;
// the figure at the limit is written and reads back.
TEST(Signals, WritersRefuseWhatTheirFormatCannotHold) {
    struct limit_case {
        const char* format;
        const char* list;  // the signal, in the list format ("carrier N" sets its carrier)
        const char* refusal;  // "" where it is written and reads back
    };
    const limit_case cases[] = {
        {"broadlink", "+7782 -500 +500", ""},  // 255 ticks: one byte
        {"broadlink", "+7813 -500 +500", ""},  // 256 ticks: a long count of three bytes
        {"broadlink", "+1999969 -500 +500", ""},  // 65535 ticks
        {"broadlink", "+1999985 -500 +500", "vexlo: frame 1: a pulse of 1999985 \u00b5s is 65536 ticks, more than a Broadlink packet holds (65535)"},
        {"broadlink", "+16777215 -9999 +16777215", "vexlo: frame 1: a pulse of 16777215 \u00b5s is 549756 ticks, more than a Broadlink packet holds (65535)"},
        {"sendir", "+1675880 -500 +500", ""},  // 65535 periods at 39105 Hz
        {"sendir", "+1676000 -500 +500", "vexlo: frame 1: a pulse of 1676000 \u00b5s is 65540 periods at 39105 Hz, more than sendir's 65535"},
        {"sendir", "carrier 500000 +500 -500 +500", ""},
        {"sendir", "carrier 500001 +500 -500 +500", "vexlo: frame 1: a carrier of 500001 Hz is outside sendir's 15000 to 500000 Hz"},
        {"sendir", "carrier 1000000 +500 -500 +500", "vexlo: frame 1: a carrier of 1000000 Hz is outside sendir's 15000 to 500000 Hz"},
        {"sendir", "carrier 14999 +500 -500 +500", "vexlo: frame 1: a carrier of 14999 Hz is outside sendir's 15000 to 500000 Hz"},
        {"flipper", "carrier 1000000 +500 -500 +500", ""},
        {"flipper", "carrier 9999 +500 -500 +500", "vexlo: frame 1: a carrier of 9999 Hz is outside the Flipper's 10000 to 1000000 Hz"},
        {"pronto", "+1675850 -500 +500", ""},  // the word FFFF
        {"pronto", "+1676000 -500 +500", "vexlo: frame 1: a pulse of 1676000 \u00b5s is longer than a Pronto burst word holds (65535 periods)"},
        {"pronto", "carrier 10 +100", "vexlo: frame 1: a carrier of 10 Hz has no Pronto frequency word"},
        {"uirt", "+837900 -500 +500", ""},  // the value 7FFF
        {"uirt", "+838000 -500 +500", "vexlo: frame 1: a pulse of 838000 \u00b5s is longer than a UIRT value holds (32767 periods)"},
    };
    test_run t;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + ": " + c.list);
        const reading source = read_list(c.list);
        ASSERT_EQ(source.why, "");
        std::vector<raw_frame> frames(source.frames.size());
        for (std::size_t f = 0; f < frames.size(); ++f) {
            frames[f].number = static_cast<std::uint32_t>(f + 1);
            frames[f].count = source.frames[f].durations.size();
            std::copy(source.frames[f].durations.begin(), source.frames[f].durations.end(), frames[f].durations);
            frames[f].carrier_hz = source.frames[f].carrier_hz;
        }
        for (const auto& fm : formats) {
            if (std::string_view(fm.name) != c.format) continue;
            const written_signal written = write_signal(t, fm, frames);
            if (*c.refusal != '\0') {
                EXPECT_EQ(said(written.why), c.refusal);
                EXPECT_EQ(written.text, "");  // refused before a byte was written
            } else {
                ASSERT_FALSE(failed(written.why)) << said(written.why);
                const reading back = fm.read(t, written.text);
                ASSERT_EQ(back.why, "");
                ASSERT_EQ(back.frames.size(), frames.size());
                const auto d = back.frames[0].durations;
                EXPECT_LE(std::abs(static_cast<double>(d[0]) - frames[0].durations[0]) + std::abs(static_cast<double>(d[1]) - frames[0].durations[1]),
                          fm.unit_us * 1000);  // the carrier of a frame of 100 kHz changes the unit, not the figure
            }
        }
    }
}

// Source texts beyond a format's limits, each refused whole: a frame of 1001 durations with or
// without a gap after it, and 9 frames in one code.
std::string numbers(std::size_t count, const std::string& separator, std::uint32_t first = 20) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i ? separator : "") + std::to_string(first + i % 7);
    return text;
}
std::string broadlink_hex(const std::vector<std::uint32_t>& ticks) {
    std::string body;
    char byte[2];
    auto put = [&](std::uint32_t b) { body.append(byte, put_hex_byte(byte, b)); };
    for (std::uint32_t t : ticks) {
        if (t < 256) {
            put(t);
        } else {
            put(0);
            put(t >> 8);
            put(t & 0xff);
        }
    }
    const std::size_t length = body.size() / 2;
    std::string head = "2600";
    head.append(byte, put_hex_byte(byte, static_cast<std::uint32_t>(length & 0xff)));
    head.append(byte, put_hex_byte(byte, static_cast<std::uint32_t>(length >> 8)));
    return head + body;
}
std::vector<std::uint32_t> ticks(std::size_t count, std::uint32_t last = 0) {
    std::vector<std::uint32_t> t;
    for (std::size_t i = 0; i < count; ++i) t.push_back(20 + i % 7);
    if (last) t.push_back(last);
    return t;
}
std::string flipper_file(const std::string& data) {
    return "Filetype: IR signals file\nVersion: 1\n#\nname: long\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\ndata: " + data + "\n";
}
std::string nine_frames(const std::string& frame, const std::string& gap, const std::string& separator) {
    std::string text;
    for (int f = 0; f < 9; ++f) text += (f ? separator + gap + separator : "") + frame;
    return text;
}

TEST(Signals, SourcesBeyondTheirLimitsRefusedWhole) {
    const std::string pairs_501 = "0000 006A 0000 01F5 ";
    std::string words_1002;
    for (int i = 0; i < 1002; ++i) words_1002 += i == 1001 ? "0400 " : "0020 ";
    const std::string frame17 = numbers(17, " ", 600);
    struct source_case {
        const char* format;
        std::string text;
        std::string refusal;
    };
    const std::string many = "a frame of more than 1000 durations";
    const source_case cases[] = {
        {"raw", numbers(1001, " "), "vexlo: frame 1: more than 1000 durations"},
        {"raw", numbers(1001, " ") + " -20000 +500", "vexlo: frame 1: more than 1000 durations"},
        {"pronto", pairs_501 + words_1002, "vexlo: a sequence of more than 1000 durations"},
        {"uirt", "R0800" + numbers(1001, ""), "vexlo: a sequence of more than 1000 durations"},
        {"broadlink", broadlink_hex(ticks(1001)), "vexlo: " + many},
        {"broadlink", broadlink_hex(ticks(1001, 3333)), "vexlo: " + many},  // the learned packets' end after it
        {"flipper", flipper_file(numbers(1001, " ", 500)), "vexlo: signal 1 (long): " + many},
        {"flipper", flipper_file(numbers(1001, " ", 500) + " 20000 500"), "vexlo: signal 1 (long): " + many},
        {"flipper", flipper_file(numbers(1025, " ", 500)), "vexlo: signal 1 (long): more than 1024 values in \"data:\""},
        {"sendir", "sendir,1:1,1,39105,1,1," + numbers(1001, ",") + ",30", "vexlo: " + many},
        {"sendir", "sendir,1:1,1,39105,1,1," + numbers(1001, ",") + ",1955", "vexlo: " + many},
        {"broadlink", broadlink_hex([] {
             std::vector<std::uint32_t> t;
             for (int f = 0; f < 9; ++f) {
                 for (std::uint32_t d : ticks(17)) t.push_back(d);
                 t.push_back(1600);
             }
             return t;
         }()), "vexlo: more than 8 frames in one code"},
        {"flipper", flipper_file(nine_frames(frame17, "50000", " ")), "vexlo: signal 1 (long): more than 8 frames in one code"},
        {"sendir", "sendir,1:1,1,39105,1,1," + nine_frames(numbers(17, ","), "1955", ",") + ",1955", "vexlo: more than 8 frames in one code"},
        // Each number at its limit reads; one beyond is refused with its figure.
        {"flipper", flipper_file("16777215 500 844"), ""},
        {"flipper", flipper_file("16777216 500 844"), "vexlo: signal 1 (long): the duration 16777216 \u00b5s is more than 16777215"},
        {"flipper", flipper_file(numbers(511, " ", 500) + " 20000 " + numbers(511, " ", 500) + " 20000"), ""},  // 1024 values
        {"broadlink", broadlink_hex({65535, 20, 20}), ""},
        {"pronto", "0000 006A 0000 0001 0010 0020 0030 0040 ", "vexlo: the Pronto text holds more words than its pair counts give: 2 burst words"},
    };
    test_run t;
    for (const auto& c : cases) {
        for (const auto& fm : formats) {
            if (std::string_view(fm.name) != c.format) continue;
            SCOPED_TRACE(std::string(c.format) + ": " + c.text.substr(0, 60));
            EXPECT_EQ(fm.read(t, c.text).why, c.refusal);
        }
    }
    // A Flipper signal's frequency, at and beyond the Flipper's range and beyond 32 bits; a figure
    // is quoted up to the 40 characters the reader keeps, "..." after it where it went on.
    struct frequency_case { std::string frequency; std::string refusal; };
    const frequency_case frequencies[] = {
        {"10000", ""},
        {"1000000", ""},
        {"9999", "vexlo: signal 1 (f): the frequency 9999 Hz is less than 10000"},
        {"1000001", "vexlo: signal 1 (f): the frequency 1000001 Hz is more than 1000000"},
        {"4294967296", "vexlo: signal 1 (f): the frequency 4294967296 Hz is more than 1000000"},
        {"99999999999999999999999", "vexlo: signal 1 (f): the frequency 99999999999999999999999 Hz is more than 1000000"},
        {std::string(40, '9'), "vexlo: signal 1 (f): the frequency " + std::string(40, '9') + " Hz is more than 1000000"},
        {std::string(41, '9'), "vexlo: signal 1 (f): the frequency " + std::string(40, '9') + "... Hz is more than 1000000"},
        {"-38000", "vexlo: signal 1 (f): \"frequency: -38000\" is no line of a Flipper infrared file"},
    };
    for (const auto& c : frequencies) {
        SCOPED_TRACE(c.frequency);
        const reading r = read_flipper(t, "name: f\ntype: raw\nfrequency: " + c.frequency + "\ndata: 844 844 844\n");
        EXPECT_EQ(r.why, c.refusal);
        if (c.refusal.empty()) {
            EXPECT_EQ(std::to_string(r.frames.at(0).carrier_hz), c.frequency);
        }
    }
}

}  // namespace
