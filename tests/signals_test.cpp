// Signals of several frames and at the edges of each format, through every signal format: what
// a writer writes its own reader reads back, frame for frame and duration for duration within
// the format's unit; what a format cannot hold is refused with its figure, never wrapped,
// clamped or cut; a source text beyond a format's limits is refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "cli/types.h"
#include "devices/base64.h"
#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "irtext/put_text.h"
#include "irtext/signals.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "frames.h"
#include "said.h"

namespace {

using namespace vexlo;
using vexlo::testing::area_of;
using vexlo::testing::format_rounding;
using vexlo::testing::frame_with;
using vexlo::testing::frames_copy;
using vexlo::testing::frames_differ;
using vexlo::testing::frames_sent;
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
written_signal write_signal(test_run& t, const format& fm, frames_copy& frames) {
    t.start();
    const fault why = fm.write(t, frames.signal());
    return {why, t.written()};
}

// A signal made of frames: each a count of durations of lengths that change along the frame
// (so that a shift or a lost duration shows), and the space after it.
frames_copy frames_of(const std::vector<std::pair<std::size_t, std::uint32_t>>& shape, std::uint32_t carrier_hz = 0) {
    frames_copy frames;
    frames.frames.resize(shape.size());
    for (std::size_t f = 0; f < shape.size(); ++f) {
        frame_area& frame = frames.frames[f];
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
void expect_read_back(const format& fm, const std::vector<frame_area>& sent, const reading& got) {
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
        frames_copy frames;
    };
    const std::vector<signal_case> cases = {
        {"2 frames", frames_of({{17, 50000}, {25, 0}})},
        {"3 frames, a short gap", frames_of({{25, 4000}, {17, 60000}, {3, 0}})},
        {"8 frames", frames_of({{17, 20000}, {25, 30000}, {5, 40000}, {17, 50000}, {1, 10000}, {25, 90000}, {9, 11000}, {17, 0}})},
        {"1000 durations", frames_of({{999, 0}})},  // a frame ends in a pulse: 999 and its gap
        {"1000 durations and a frame", frames_of({{999, 30000}, {3, 0}})},
        {"1 us", [] {
             auto f = frames_of({{3, 0}});
             f.frames[0].durations[0] = f.frames[0].durations[1] = f.frames[0].durations[2] = 1;
             return f;
         }()},
    };
    test_run t;
    for (auto c : cases) {
        for (const auto& fm : formats) {
            SCOPED_TRACE(std::string(c.name) + " as " + fm.name);
            const written_signal written = write_signal(t, fm, c.frames);
            ASSERT_FALSE(failed(written.why)) << said(written.why);
            expect_read_back(fm, c.frames.frames, fm.read(t, written.text));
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
        {"sendir", "carrier 39105 +1675880 -500 +500", ""},  // 65535 periods at 39105 Hz
        {"sendir", "carrier 39105 +1676000 -500 +500", "vexlo: frame 1: a pulse of 1676000 \u00b5s is 65540 periods at 39105 Hz, more than sendir's 65535"},
        {"sendir", "carrier 500000 +500 -500 +500", ""},
        {"sendir", "carrier 500001 +500 -500 +500", "vexlo: frame 1: a carrier of 500001 Hz is outside sendir's 15000 to 500000 Hz"},
        {"sendir", "carrier 1000000 +500 -500 +500", "vexlo: frame 1: a carrier of 1000000 Hz is outside sendir's 15000 to 500000 Hz"},
        {"sendir", "carrier 14999 +500 -500 +500", "vexlo: frame 1: a carrier of 14999 Hz is outside sendir's 15000 to 500000 Hz"},
        {"flipper", "carrier 1000000 +500 -500 +500", ""},
        {"flipper", "carrier 9999 +500 -500 +500", "vexlo: frame 1: a carrier of 9999 Hz is outside the Flipper's 10000 to 1000000 Hz"},
        {"pronto", "carrier 39105 +1675850 -500 +500", ""},  // the word FFFF
        {"pronto", "carrier 39105 +1676000 -500 +500", "vexlo: frame 1: a pulse of 1676000 \u00b5s is longer than a Pronto burst word holds (65535 periods)"},
        {"pronto", "carrier 10 +100", "vexlo: frame 1: a carrier of 10 Hz has no Pronto frequency word"},
        {"uirt", "+837900 -500 +500", ""},  // the value 7FFF
        {"uirt", "+838000 -500 +500", "vexlo: frame 1: a pulse of 838000 \u00b5s is longer than a UIRT value holds (32767 periods)"},
    };
    test_run t;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + ": " + c.list);
        const reading source = read_list(c.list);
        ASSERT_EQ(source.why, "");
        frames_copy signal;
        for (std::size_t f = 0; f < source.frames.size(); ++f) {
            signal.frames.push_back(frame_with(source.frames[f].durations));
            signal.frames[f].number = static_cast<std::uint32_t>(f + 1);
            signal.frames[f].carrier_hz = source.frames[f].carrier_hz;
        }
        const std::vector<frame_area>& frames = signal.frames;
        for (const auto& fm : formats) {
            if (std::string_view(fm.name) != c.format) continue;
            const written_signal written = write_signal(t, fm, signal);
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
         }()), ""},  // a code holds as many frames as its durations allow
        {"flipper", flipper_file(nine_frames(frame17, "50000", " ")), ""},
        {"sendir", "sendir,1:1,1,39105,1,1," + nine_frames(numbers(17, ","), "1955", ",") + ",1955", ""},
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


// The signal formats, from the table of types: every row that writes signals and reads them.
// A row with a text reader reads a whole text; the durations and the Flipper's files are read
// by their own readers, a capture's frames and a file's first signal.
frames_copy read_with(const type_row& row, run_context& run, std::string_view text) {
    frames_copy c;
    if (row.read_one != nullptr) {
        const signal_reading r = row.read_one(run, text);
        c = vexlo::testing::copy_frames(r.value);
        if (failed(r.why)) c.why = said(r.why);
    } else if (row.read == read_raw) {
        raw_reader reader;
        auto keep = [&](const raw_frame& f) {
            if (const auto why = text_fault(f); why && c.why.empty()) c.why = said(*why);
            c.frames.push_back(area_of(f));
            return true;
        };
        feed_frames(reader, text, keep);
        finish_frames(reader, keep);
    } else if (row.read == vexlo::read_flipper) {
        start_flipper(run);
        flipper_signal s{};
        bool got = false;
        for (std::string_view line : lines_of(text))
            if (!got && feed_flipper(run, line, &s)) got = true;
        if (!got) got = finish_flipper(run, &s);
        if (got) c = vexlo::testing::copy_frames(s.reading.value);
        c.why = !got ? "no signal" : failed(s.reading.why) ? said(s.reading.why, s.place) : "";
    } else {
        c.why = std::string("no reader for ") + row.option;
    }
    return c;
}
std::vector<const type_row*> signal_rows() {
    std::vector<const type_row*> rows;
    for (const type_row& row : types)
        if (row.write_signal != nullptr && row.role == SOURCE_AND_TARGET) rows.push_back(&row);
    return rows;
}

// Each format's unit and the longest space it holds between frames, at the carrier it writes a
// signal at: Broadlink ticks of 2^-15 s, sendir periods of the carrier, Pronto words of periods
// of the frequency word (UIRT's at 0x006A, whose packets keep no space between them); the others
// whole microseconds.
format_rounding rounding_of(const type_row& row, std::uint32_t hz) {
    const std::string_view option = row.option;
    const long double tick = 1e6L / broadlink_ticks_per_second, period = 1e6L / hz;
    const long double word = 1e6L * frequency_word_of(hz).value_or(sapien_frequency_word) / 4145146.0L;
    const long double uirt_word = 1e6L * sapien_frequency_word / 4145146.0L;
    if (option == "-broadlink") return {tick, largest_broadlink_ticks * tick};
    if (option == "-sendir") return {period, 65535 * period};
    if (option == "-pronto") return {word, 0xffff * word};
    if (option == "-uirt") return {uirt_word, 0};
    if (option == "-tuya") return {1, tuya_longest_duration};
    if (option == "-tasmota") return {1, tasmota_longest_duration};
    if (option == "-raw" || option == "-flipper" || option == "-hajson") return {};
    ADD_FAILURE() << "no rounding stated for " << option;
    return {};
}

// A signal through a format and back: written in a run of its own and read back by the row's
// reader, the same frames as sent within the format's rounding; "" when so, else what differs.
std::string through(test_run& t, const type_row& row, frames_copy& sent) {
    t.start();
    const ir_signal signal = sent.signal();
    const fault why = row.write_signal(t, signal);
    const std::string text = t.written();
    if (failed(why)) return "refused: " + said(why);
    frames_copy back = read_with(row, t, text);
    if (!back.why.empty()) return "read back: " + back.why;
    return frames_differ(signal, back.signal(), rounding_of(row, carrier_of(signal).hz));
}

// A NEC remote's button held: its frame, about 40 ms later a repeat frame, then one every 108 ms.
frames_copy held_button(std::size_t frames) {
    std::vector<std::uint32_t> nec = {9000, 4500};
    for (int bit = 0; bit < 32; ++bit) nec.insert(nec.end(), {560, bit % 3 ? 560u : 1690u});
    nec.push_back(560);
    frames_copy held;
    held.frames.push_back(frame_with(nec, 40000));
    for (std::size_t f = 1; f < frames; ++f) held.frames.push_back(frame_with({9000, 2250, 560}, f + 1 < frames ? 108000 - 11810 : 0));
    for (std::size_t f = 0; f < frames; ++f) held.frames[f].number = static_cast<std::uint32_t>(f + 1);
    return held;
}

// A source text whose code repeats its frame: walk_forward's frame sent repeats more times, as
// each format that holds a count of repeats writes it.
std::string hex2(std::uint32_t byte) {
    char out[2];
    return std::string(out, put_hex_byte(out, byte));
}
std::string pronto_word_text(std::uint32_t word) { return hex2(word >> 8) + hex2(word & 0xff); }
std::string repeated_text(std::string_view option, std::uint32_t repeats) {
    const std::string walk_words = "0105 0082 0021 0021 0021 0021 0021 0021 0021 0021 0021 0082 0021 0082 0021 0021 0021 07A3 ";
    const std::string walk_us = "6674,3324,844,844,844,844,844,844,844,844,844,3324,844,3324,844,844,844";
    if (option == "-broadlink") return "26" + hex2(repeats) + "1400db6d1c1c1c1c1c1c1c1c1c6d1c6d1c1c1c000d05";
    if (option == "-sendir")
        return "sendir,1:1,1,39105," + std::to_string(repeats + 1) + ",1,261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955";
    if (option == "-tasmota") return "IRsend" + std::to_string(repeats + 1) + " 39105," + walk_us;
    std::string once;  // Pronto: the frame in the once sequence as many times as it repeats, then as the repeat sequence
    for (std::uint32_t i = 0; i < repeats; ++i) once += walk_words;
    return "0000 006A " + pronto_word_text(9 * repeats) + " 0009 " + once + walk_words;
}

// Signals through every signal format and back, each the same frames as sent within the
// format's rounding: a held button of 10, 30 and 60 frames; a frame repeated 0, 1 and 5 times
// as each format that counts repeats writes it (a Broadlink repeat byte, a sendir repeat count,
// a Pronto text's repeat sequence, a Tasmota IRsend<x>), its reader giving the repeats.
TEST(Signals, HeldAndRepeatedSignalsThroughEveryFormat) {
    struct signal_case {
        std::string name;
        frames_copy signal;
        std::uint64_t sent;  // the frames it sends
    };
    std::vector<signal_case> cases;
    for (std::size_t frames : {10, 30, 60}) cases.push_back({"held " + std::to_string(frames), held_button(frames), frames});
    test_run t;
    for (const char* option : {"-broadlink", "-sendir", "-pronto", "-tasmota"}) {
        for (std::uint32_t repeats : {0u, 1u, 5u}) {
            const std::string text = repeated_text(option, repeats);
            frames_copy read = read_with(*find_type(option), t, text);
            ASSERT_EQ(read.why, "") << text;
            cases.push_back({std::string(option) + " repeated " + std::to_string(repeats), read, repeats + 1});
        }
    }
    const auto rows = signal_rows();
    ASSERT_GE(rows.size(), 8u);
    for (auto& c : cases) {
        EXPECT_EQ(frames_sent(c.signal.signal()), c.sent) << c.name;
        for (const type_row* row : rows) {
            SCOPED_TRACE(c.name + " as " + row->option);
            EXPECT_EQ(through(t, *row, c.signal), "");
        }
    }
}

// Durations of a list, with "carrier N" for a carrier, as a signal of its frames.
frames_copy list_frames(std::string_view list) {
    frames_copy c = read_with(*find_type("-raw"), *std::make_unique<test_run>(), list);
    EXPECT_EQ(c.why, "") << list;
    return c;
}
std::string repeated_list(std::size_t count, std::uint32_t us) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i % 2 ? " -" : " +") + std::to_string(us);
    return list;
}

// Each writer at its format's limit writes what reads back, and one beyond it refuses with the
// figure and the limit, having written nothing. Counts of values are odd (every frame's
// durations, and the space between two frames), as a Broadlink packet's length is even (every
// frame's bytes and the end's odd, every space's 3): 1023 values and 65534 bytes are the most
// they reach. A length, a pair count or an index at its limit is read from the text written,
// where the signal that makes it is more than the reader holds.
TEST(Signals, EachWriterAtItsLimitAndOneBeyond) {
    struct limit_case {
        const char* option;
        std::string name;
        frames_copy signal;
        std::string refusal;      // "" where it is written
        std::string field = "";   // where the text written is more than a signal: its field at the limit
    };
    // Frames of the given counts of durations, 20 ms apart.
    auto frames_of_counts = [](std::vector<std::size_t> counts, std::uint32_t us) {
        std::string list = "carrier 38000";
        for (std::size_t f = 0; f < counts.size(); ++f) list += (f ? " -20000" : "") + repeated_list(counts[f], us);
        return list_frames(list);
    };
    // A frame sent repeats more times.
    auto repeated = [](std::size_t durations, std::uint32_t us, std::uint32_t repeats) {
        frames_copy c = list_frames("carrier 38000" + repeated_list(durations, us) + " -20000");
        c.repeats = repeats;
        return c;
    };
    // Frames of before durations in all, in three frames, then one sent twice more: the part's
    // offset is 1 + before + 3.
    auto part_after = [](std::size_t before) {
        frames_copy c = list_frames("carrier 38000" + repeated_list(127, 844) + " -20000" + repeated_list(127, 844) + " -20000" + repeated_list(before - 254, 844) +
                                    " -20000" + repeated_list(17, 844) + " -20000");
        c.repeat_from = 3;
        c.repeats = 2;
        return c;
    };
    // Two frames, the second sent repeats more times.
    auto part_repeated = [](std::uint32_t repeats) {
        frames_copy c = list_frames("carrier 38000" + repeated_list(17, 844) + " -20000" + repeated_list(9, 844) + " -20000");
        c.repeat_from = 1;
        c.repeats = repeats;
        return c;
    };
    // 21 frames of 999 durations of 300 ticks (3 bytes each) and their spaces, 3000 bytes each,
    // then one of 845 durations, some of them short (a byte each), and the end's 3 bytes: 65534
    // bytes with two short ones, 65536 with one.
    auto broadlink_bytes = [](std::size_t short_ones) {
        frames_copy c;
        for (int f = 0; f < 21; ++f) c.frames.push_back(frame_with(std::vector<std::uint32_t>(999, 9155), 20000));
        std::vector<std::uint32_t> last(845, 9155);
        std::fill_n(last.begin(), short_ones, 500u);
        c.frames.push_back(frame_with(last));
        for (std::size_t f = 0; f < c.frames.size(); ++f) c.frames[f].number = static_cast<std::uint32_t>(f + 1);
        return c;
    };
    std::vector<limit_case> cases = {
        {"-flipper", "1023 values", frames_of_counts({999, 23}, 500), ""},
        {"-flipper", "1025 values", frames_of_counts({999, 25}, 500), "vexlo: a signal of 1025 durations, more than a Flipper signal holds (1024)"},
        {"-flipper", "1023 values written out", repeated(511, 500, 1), ""},
        {"-flipper", "1025 values written out", repeated(341, 500, 2), "vexlo: a signal of 1025 durations, more than a Flipper signal holds (1024)"},
        {"-broadlink", "length 65534", broadlink_bytes(2), "", "00feff"},
        {"-broadlink", "repeat byte 255", repeated(17, 844, 255), "", "ff1400"},
        {"-broadlink", "256 repeats: written out", repeated(17, 844, 256), "", "001414"},
        {"-broadlink", "a part repeated: written out", part_repeated(2), "", "00"},
        {"-broadlink", "length 65536", broadlink_bytes(1), "vexlo: a Broadlink packet of 65536 bytes, more than its length holds (65535)"},
        {"-pronto", "65535 pairs", repeated(1, 500, 65535), "", " FFFF 0001 "},
        {"-pronto", "65536 pairs", repeated(1, 500, 65536), "vexlo: a Pronto sequence of 65536 pairs, more than its pair count holds (65535)"},
        {"-tuya", "65535 us", list_frames("+65535 -65535 +1"), ""},
        {"-tuya", "65536 us", list_frames("+65536 -500 +1"), "vexlo: frame 1: a pulse of 65536 \u00b5s, where a Tuya code holds at most 65535"},
        {"-sendir", "65535 periods", list_frames("carrier 39105 +1675880 -500 +500"), ""},
        {"-sendir", "65536 periods", list_frames("carrier 39105 +1675906 -500 +500"),
         "vexlo: frame 1: a pulse of 1675906 \u00b5s is 65536 periods at 39105 Hz, more than sendir's 65535"},
        {"-sendir", "repeat count 50", repeated(17, 844, 49), "", ",50,1,"},
        {"-sendir", "repeat count 51: written out", repeated(17, 844, 50), "", ",1,1,"},
        {"-sendir", "offset 383", part_after(379), "", ",3,383,"},
        {"-sendir", "offset 385: written out", part_after(381), "", ",1,1,"},
        {"-uirt", "0x7fff", list_frames("+837933 -500 +500"), ""},
        {"-uirt", "0x8000", list_frames("+837934 -500 +500"), "vexlo: frame 1: a pulse of 837934 \u00b5s is longer than a UIRT value holds (32767 periods)"},
        {"-tasmota", "index 65536", repeated(3, 844, 65535), "", "IRsend65536 "},
        {"-tasmota", "65536 repeats: written out", repeated(3, 844, 65536), "", "IRsend 38000,"},
    };
    test_run t;
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + ": " + c.name);
        const type_row& row = *find_type(c.option);
        t.start();
        const fault why = row.write_signal(t, c.signal.signal());
        const std::string text = t.written();
        if (!c.refusal.empty()) {
            EXPECT_EQ(said(why), c.refusal);
            EXPECT_TRUE(text.empty());
            continue;
        }
        ASSERT_FALSE(failed(why)) << said(why);
        if (!c.field.empty()) {
            // The field as the text holds it: a Broadlink repeat byte and length in base64, the others as written.
            std::uint8_t packet[16];
            const bool in_base64 = std::string_view(c.option) == "-broadlink";
            const bool header_read = in_base64 && base64_read(std::string_view(text).substr(0, 8), packet).has_value();
            EXPECT_EQ(header_read, in_base64);
            const std::string head = header_read ? hex2(packet[1]) + hex2(packet[2]) + hex2(packet[3]) : text;
            EXPECT_NE(head.find(c.field), std::string::npos) << head;
        }
        if (frames_sent(c.signal.signal()) * (c.signal.frames[0].count + 1) <= max_signal_durations) {
            EXPECT_EQ(through(t, row, c.signal), "");
        }
    }
    // A Tasmota index of the device's 65536 sends is read, and one beyond it refused where it is read.
    const signal_reading most = tasmota_signal(t, "IRsend65536 38000,844,844,844");
    EXPECT_FALSE(failed(most.why)) << said(most.why);
    EXPECT_EQ(most.value.repeats, 65535u);
    EXPECT_EQ(said(tasmota_signal(t, "IRsend65537 38000,844,844,844").why), "vexlo: tasmota: the repeat index 65537 is more than 65536");
}

// A code of frames of the given counts of durations, in each source's own form: values of 20 to
// 26 units, and a space of 10 ms or more between frames (a UIRT text's packets are its frames).
std::string code_of_frames(std::string_view option, const std::vector<std::size_t>& counts) {
    std::vector<std::uint32_t> values;  // in turn pulse and space, the space between frames among them
    std::vector<std::size_t> frame_ends;
    const std::uint32_t gap = option == "-broadlink" ? 400 : option == "-sendir" ? 1955 : 20000;
    for (std::size_t f = 0; f < counts.size(); ++f) {
        for (std::size_t i = 0; i < counts[f]; ++i) values.push_back(option == "-tuya" || option == "-tasmota" ? 600 + i % 7 : 20 + i % 7);
        frame_ends.push_back(values.size());
        if (f + 1 < counts.size()) values.push_back(gap);
    }
    if (option == "-broadlink") return broadlink_hex(values);
    if (option == "-sendir") return "sendir,1:1,1,39105,1,1," + [&] {
        std::string list;
        for (std::uint32_t v : values) list += std::to_string(v) + ",";
        return list + "1955";
    }();
    if (option == "-tasmota") {
        std::string list = "IRsend 38000";
        for (std::uint32_t v : values) list += "," + std::to_string(v);
        return list;
    }
    if (option == "-uirt") {
        std::string text;
        std::size_t at = 0;
        for (std::size_t end : frame_ends) {
            text += text.empty() ? "R0800" : "\nR0800";
            for (; at < end; ++at) text += hex2(values[at]);
            ++at;  // the space between frames: a packet's end
        }
        return text;
    }
    std::vector<std::uint8_t> raw, literal;  // Tuya: two bytes a duration, as literal blocks of 32
    for (std::uint32_t v : values) raw.insert(raw.end(), {static_cast<std::uint8_t>(v & 0xff), static_cast<std::uint8_t>(v >> 8)});
    for (std::size_t at = 0; at < raw.size(); at += 32) {
        const std::size_t run = std::min<std::size_t>(32, raw.size() - at);
        literal.push_back(static_cast<std::uint8_t>(run - 1));
        literal.insert(literal.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + run));
    }
    std::string text(base64_size(literal.size()), '\0');
    base64_put(literal, text.data());
    return text;
}

// A signal holds 16384 durations, in frames of 1000 at most: a code of 16384 is read whole from
// every source that can hold it, one of 16385 is refused, and so is a frame of 1001.
TEST(Signals, ACodeHolds16384Durations) {
    std::vector<std::size_t> most(16, 999), beyond(16, 999);
    most.insert(most.end(), {201, 199});
    beyond.push_back(401);
    test_run t;
    for (const char* option : {"-broadlink", "-sendir", "-tuya", "-tasmota", "-uirt"}) {
        SCOPED_TRACE(option);
        const type_row& row = *find_type(option);
        const frames_copy read = read_with(row, t, code_of_frames(option, most));
        EXPECT_EQ(read.why, "");
        std::size_t durations = 0;
        for (const frame_area& f : read.frames) durations += f.count;
        EXPECT_EQ(durations, max_signal_durations);
        EXPECT_EQ(read_with(row, t, code_of_frames(option, beyond)).why, "vexlo: a code of more than 16384 durations");
        EXPECT_EQ(read_with(row, t, code_of_frames(option, {999, 1001})).why,
                  std::string_view(option) == "-uirt" ? "vexlo: a sequence of more than 1000 durations" : "vexlo: a frame of more than 1000 durations");
        EXPECT_EQ(read_with(row, t, code_of_frames(option, {999, 999})).why, "");
    }
}

// Random signals within every format's limits through every writer and its own reader, each
// the same frames as sent within the format's rounding: 1 to 60 frames of odd counts of
// durations, pulses up to 65535 µs, spaces inside a frame up to 9,999 µs and between frames from
// 10,000 µs (9,900 to 10,100 µs often among them, where a unit's rounding could move a space
// across the 10 ms that ends a frame), a part repeated up to 5 more times, at no carrier stated
// or at a remote's; the frames as sent hold 1023 values at most, the Flipper's most.
TEST(Signals, RandomSignalsThroughEveryWriterAndItsReader) {
    std::mt19937 random(20270101);
    auto pick = [&random](std::uint32_t low, std::uint32_t high) { return std::uniform_int_distribution<std::uint32_t>(low, high)(random); };
    const auto rows = signal_rows();
    const std::uint32_t carriers[] = {0, 36000, 38000, 40000, 56000};
    test_run t;
    int signals = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        frames_copy c;
        const std::size_t frames = pick(1, 60);
        const std::uint32_t carrier = carriers[pick(0, 4)];
        const std::size_t longest = std::max<std::size_t>(1, (1024 / frames - 1) | 1);  // odd, so that the frames fit
        for (std::size_t f = 0; f < frames; ++f) {
            std::vector<std::uint32_t> durations(pick(0, static_cast<std::uint32_t>(longest / 2)) * 2 + 1);
            for (std::size_t i = 0; i < durations.size(); ++i)
                durations[i] = i % 2 == 0 ? pick(1, pick(0, 3) == 0 ? 65535 : 2000) : pick(0, 3) == 0 ? pick(9900, 9999) : pick(1, 9999);
            const std::uint32_t gap = pick(0, 2) == 0 ? pick(10000, 10100) : pick(10000, 200000);
            c.frames.push_back(frame_with(durations, gap));
            c.frames.back().number = static_cast<std::uint32_t>(f + 1);
            c.frames.back().carrier_hz = carrier;
        }
        c.repeat_from = pick(0, static_cast<std::uint32_t>(frames - 1));
        c.repeats = pick(0, 5);
        // The values the frames as sent take, the spaces between them counted, at most 1023.
        auto values = [&c] {
            std::size_t n = 0;
            for (std::size_t f = 0; f < c.frames.size(); ++f) n += (c.frames[f].count + 1) * (1 + (f >= c.repeat_from ? c.repeats : 0));
            return n - 1;
        };
        while (c.repeats > 0 && values() > 1023) --c.repeats;
        if (values() > 1023) continue;
        ++signals;
        for (const type_row* row : rows) {
            const std::string differs = through(t, *row, c);
            ASSERT_EQ(differs, "") << "signal " << trial << " (" << frames << " frames, repeated " << c.repeats << " from " << c.repeat_from
                                   << ", carrier " << carrier << ") as " << row->option;
        }
    }
    RecordProperty("signals", signals);
    EXPECT_GT(signals, 1000);
}

}  // namespace
