// The code libraries, run in the process: real files (a Home Assistant Broadlink store, SmartIR
// device files of four controllers, HAIR wigs) through every library type and every code type
// the library holds and back, each code's name and frames kept within the rounding of the form
// it was written in, and every other value of a file rewritten kept; every wig written valid as
// HAIR validates one; each limit at the limit and one past it.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/types.h"
#include "devices/broadlink.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "files/kinds.h"
#include "files/library.h"
#include "library_files.h"
#include "said.h"

namespace {

using namespace vexlo;
using vexlo::testing::format_rounding;
using vexlo::testing::frames_differ;
using vexlo::testing::hair_refusal;
using vexlo::testing::named_signal;
using vexlo::testing::ran;
using vexlo::testing::run_in;
using vexlo::testing::signals_of;
using vexlo::testing::test_run;

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(VEXLO_TEST_DATA) + "/libraries/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The library files read whole, each told by its form as -auto tells it.
const char* const library_samples[] = {
    "ha-broadlink-codes-storage-excerpt.json", "smartir-climate-1143-broadlink-excerpt.json", "smartir-media_player-1360-broadlink.json",
    "smartir-fan-7040-esphome.json",           "hair-dreo-fan-excerpt.wig.json",              "hair-komeco-ac-climate-excerpt.wig.json",
};

const type_row& library_type(library_kind kind) {
    for (const type_row& row : types)
        if (row.library == kind) return row;
    ADD_FAILURE() << "no type of library kind " << int{kind};
    return types[0];
}

// What a file holds as gathered: its form, and where each code and each wig signal or cell
// stands in its text.
struct gathered_file {
    code_form form = FORM_NONE;
    std::set<std::size_t> codes, holders;
    std::string controller;
};
gathered_file gather(std::string_view text, library_kind kind) {
    test_run t;
    gathered_file g;
    library_area& a = t.run().library;
    start_library(a);
    EXPECT_FALSE(failed(load_library(t, text, nullptr)));
    EXPECT_FALSE(failed(gather_library(t, kind)));
    g.form = a.source_form;
    for (std::size_t i = 0; i < a.count; ++i) {
        g.codes.insert(static_cast<std::size_t>(a.entries[i].code.data - a.text));
        if (a.entries[i].holder.data != nullptr) g.holders.insert(static_cast<std::size_t>(a.entries[i].holder.data - a.text));
    }
    if (a.controller.kind == JSON_STRING) g.controller = json_written(a.controller);
    return g;
}

// A form's rounding, which every form a library holds states.
format_rounding rounding(code_form form, std::uint32_t hz) {
    const std::optional<format_rounding> r = vexlo::testing::rounding_of(form, hz);
    if (!r) ADD_FAILURE() << "no rounding stated for form " << int{form};
    return r.value_or(format_rounding{});
}

// A code's name as a library of a kind holds it: a store files a name without a device under
// its own.
std::string name_in(library_kind kind, const std::string& name) {
    return kind == LIBRARY_HASTORE && name.find('/') == std::string::npos ? std::string(hastore_default_device) + "/" + name : name;
}

// The same signals: the same names in the same order, each the same frames within the form's
// rounding at the carrier it was written at.
void expect_same_signals(const std::vector<named_signal>& sent, std::vector<named_signal> back, library_kind kind, code_form form) {
    ASSERT_EQ(back.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(sent[i].name);
        EXPECT_EQ(back[i].name, name_in(kind, sent[i].name));
        named_signal source = sent[i];
        EXPECT_EQ(frames_differ(source.frames.signal(), back[i].frames.signal(), rounding(form, back[i].carrier_hz)), "");
    }
}

// Two files alike in all but their codes: the same keys in the same order and the same values,
// but where the source's value is a code (any string), or a count of a wig's signal or cell
// (its dittos now in its code), or SmartIR's controller and encoding.
void expect_alike(std::string_view source, const json_value& a, const json_value& b, const gathered_file& g, std::string path) {
    const std::size_t at = static_cast<std::size_t>(a.text.data() - source.data());
    if (g.codes.count(at) != 0) {
        EXPECT_EQ(b.kind, JSON_STRING) << path;
        return;
    }
    ASSERT_EQ(a.kind, b.kind) << path;
    if (a.kind == JSON_OBJECT) {
        std::vector<std::pair<std::string, json_value>> x, y;
        for_each_member(a, [&](std::string_view k, const json_value& v) { x.emplace_back(std::string(k), v); });
        for_each_member(b, [&](std::string_view k, const json_value& v) { y.emplace_back(std::string(k), v); });
        const bool holder = g.holders.count(at) != 0;
        std::erase_if(y, [&](const auto& m) { return holder && m.first == "send_count"; });
        ASSERT_EQ(x.size(), y.size()) << path;
        for (std::size_t i = 0; i < x.size(); ++i) {
            ASSERT_EQ(x[i].first, y[i].first) << path;
            if (holder && (x[i].first == "ditto_count" || x[i].first == "send_count")) continue;
            if (path.empty() && (x[i].first == "supportedController" || x[i].first == "commandsEncoding")) continue;
            expect_alike(source, x[i].second, y[i].second, g, path + "/" + x[i].first);
        }
    } else if (a.kind == JSON_ARRAY) {
        std::vector<json_value> x, y;
        for_each_element(a, [&](const json_value& v) { x.push_back(v); });
        for_each_element(b, [&](const json_value& v) { y.push_back(v); });
        ASSERT_EQ(x.size(), y.size()) << path;
        for (std::size_t i = 0; i < x.size(); ++i) expect_alike(source, x[i], y[i], g, path + "/" + std::to_string(i));
    } else if (a.kind == JSON_STRING) {
        EXPECT_EQ(vexlo::testing::string_of(a), vexlo::testing::string_of(b)) << path;
    } else {
        EXPECT_EQ(a.text, b.text) << path;
    }
}
void expect_alike(std::string_view source, std::string_view written, const gathered_file& g) {
    const std::unique_ptr<json_check_area> area(new json_check_area);
    ASSERT_FALSE(failed(json_check(written, *area)));
    expect_alike(source, json_document(source), json_document(written), g, "");
}

// Every notice of a run that converted every code: notes of the carrier assumed, and of the
// names a target does not hold, and nothing else.
void expect_only_notes(const ran& r) {
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string& line : vexlo::testing::lines_of(r.err))
        EXPECT_TRUE(line == "vexlo: the code gives no carrier: 38000 Hz assumed" || line.starts_with("vexlo: the codes are written one a line")) << line;
}

// Each real file into every library type and every code type its kind holds (from the table of
// types), then read back by the reader of what was written: the same names in the same order,
// the same frames within the rounding of the form written. A file written as its own kind
// (again, or in another form it holds) keeps every value but its codes, and SmartIR's pair.
TEST(LibraryFiles, RealFilesThroughEveryLibraryAndEveryFormTheyHold) {
    for (const char* sample : library_samples) {
        SCOPED_TRACE(sample);
        const std::string text = fixture(sample);
        const type_row* from = type_of_form(text).type;
        ASSERT_NE(from, nullptr);
        ASSERT_NE(from->library, LIBRARY_NONE);
        const library_kind kind = from->library;
        const gathered_file g = gather(text, kind);
        const ran source = run_in({from->option, "-raw", "-"}, text);
        expect_only_notes(source);
        const std::vector<named_signal> sent = signals_of(source.out);
        ASSERT_EQ(sent.size(), g.codes.size());
        for (const type_row& to : types) {
            const bool held = to.library == LIBRARY_NONE && to.held_as != FORM_NONE && holds_form(kind, to.held_as);
            if (to.library == LIBRARY_NONE && !held) continue;
            SCOPED_TRACE(to.option);
            const ran written = run_in({from->option, to.option, "-"}, text);
            expect_only_notes(written);
            EXPECT_EQ(written.err.find("one a line"), std::string::npos);
            const library_kind back_kind = held ? kind : to.library;
            const code_form form = held ? to.held_as : to.library == kind ? g.form : library_of(to.library).own;
            const ran back = run_in({library_type(back_kind).option, "-raw", "-"}, written.out);
            expect_only_notes(back);
            expect_same_signals(sent, signals_of(back.out), back_kind == kind ? LIBRARY_NONE : back_kind, form);
            if (back_kind == kind) expect_alike(text, written.out, g);
            if (held && kind == LIBRARY_SMARTIR) {
                const smartir_encoding* pair = smartir_encoding_of(form, g.controller);
                ASSERT_NE(pair, nullptr);
                EXPECT_NE(written.out.find(std::string("\"supportedController\": \"") + pair->controller + "\""), std::string::npos);
                EXPECT_NE(written.out.find(std::string("\"commandsEncoding\": \"") + pair->encoding + "\""), std::string::npos);
            }
        }
    }
}

// Every wig vexlo writes, HAIR takes: each whole remote of a robot, each real file and a
// signal of every source converted into a wig; written as "converted:vexlo" with every signal's
// dittos in its code. The real wigs are taken too, which shows the check is HAIR's.
TEST(LibraryFiles, EveryWigWrittenIsOneHairTakes) {
    // What was converted, whether it was a wig (whose rewrite keeps its origin), and the wig.
    struct written {
        std::string what;
        bool from_wig;
        ran wig;
    };
    std::vector<written> wigs;
    for (const char* robot : {"v1", "v2"}) wigs.push_back({std::string("-export wig ") + robot, false, run_in({"-export", "wig", robot})});
    for (const char* sample : library_samples) {
        const std::string text = fixture(sample);
        const bool wig = type_of_form(text).type->library == LIBRARY_WIG;
        if (wig) {
            EXPECT_EQ(hair_refusal(text), "") << sample;
        }
        wigs.push_back({sample, wig, run_in({type_of_form(text).type->option, "-wig", "-"}, text)});
    }
    wigs.push_back({"-hajson", false, run_in({"-hajson", "-wig", "-"}, fixture("ha-mqtt-infrared-emitter-payload.jsonl"))});
    wigs.push_back({"-raw", false, run_in({"-raw", "-wig", "+9000 -4500 +560 -40000 +9000 -2250 +560"})});
    wigs.push_back({"-v2cmd", false, run_in({"-v2cmd", "-wig", "stop"})});
    for (const written& w : wigs) {
        SCOPED_TRACE(w.what);
        expect_only_notes(w.wig);
        EXPECT_EQ(hair_refusal(w.wig.out), "");
        EXPECT_NE(w.wig.out.find("\"format\": \"hair-wig/3\""), std::string::npos);
        if (!w.from_wig) {
            EXPECT_NE(w.wig.out.find("\"origin\": \"converted:vexlo\""), std::string::npos);
        }
        for (std::size_t at = w.wig.out.find("\"ditto_count\": "); at != std::string::npos; at = w.wig.out.find("\"ditto_count\": ", at + 1))
            EXPECT_EQ(w.wig.out.substr(at, 16), "\"ditto_count\": 0");
    }
}

}  // namespace

// ---- Limits, each at the limit and one past it ----

std::string walk_pronto() {
    std::string text = run_in({"-v1cmd", "-pronto", "walk_forward"}).out;
    text.pop_back();
    return text;
}
std::string walk_broadlink() {
    std::string text = run_in({"-v1cmd", "-broadlink", "walk_forward"}).out;
    text.pop_back();
    return text;
}
std::string said_line(const fault& f, const fault_place& at = {}) { return vexlo::testing::said(f, at) + "\n"; }

// A file is read up to json_largest_file bytes from a file, from standard input, or as the
// operand itself; one byte more is refused by its size, and nothing is written.
TEST(LibraryFiles, AFileOfTheLargestSizeAndOneByteMore) {
    const std::string wig = R"({"format": "hair-wig/3", "name": "a", "signals": [{"alias": "walk", "pronto": ")" + walk_pronto() + R"("}]})";
    const std::string written = run_in({"-wig", "-wig", wig}).out;
    ASSERT_NE(written.find("walk"), std::string::npos);
    std::string text = wig + std::string(json_largest_file - wig.size() - 1, ' ') + "\n";
    for (const bool beyond : {false, true}) {
        if (beyond) text += ' ';
        SCOPED_TRACE(text.size());
        const std::string path = ::testing::TempDir() + "/vexlo-largest.wig.json";
        std::ofstream(path, std::ios::binary) << text;
        const ran runs[] = {run_in({"-wig", "-wig", path}), run_in({"-wig", "-wig", "-"}, text), run_in({"-wig", "-wig", text})};
        for (const ran& r : runs) {
            if (!beyond) {
                EXPECT_EQ(r.out, written);
                EXPECT_EQ(r.err, "");
                EXPECT_EQ(r.status, 0);
            } else {
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(r.err, said_line({FAULT_JSON_TOO_LARGE, 0, {json_largest_file + 1, json_largest_file}}));
                EXPECT_EQ(r.status, 1);
            }
        }
        std::remove(path.c_str());
    }
}

// A SmartIR file nested json_deepest deep in all is read, its code named by every key on the
// way ("a/a/.../a"), and keeps that name through every library and back; one level deeper is
// refused whole.
TEST(LibraryFiles, FilesNestedToTheDeepestAndOneDeeper) {
    const auto nested = [](std::uint32_t depth) {
        std::string commands = "\"" + walk_broadlink() + "\"", name = "a";
        for (std::uint32_t level = 1; level < depth; ++level) commands = "{\"a\": " + commands + "}";  // and the top value
        for (std::uint32_t level = 2; level < depth; ++level) name += "/a";
        return std::pair{R"({"supportedController": "Broadlink", "commandsEncoding": "Base64", "commands": )" + commands + "}", name};
    };
    const auto [deepest, name] = nested(json_deepest);
    EXPECT_EQ(run_in({"-smartir", "-v1cmd", deepest}).out, name + ": walk_forward\n");
    for (const type_row& to : types) {
        if (to.library == LIBRARY_NONE) continue;
        SCOPED_TRACE(to.option);
        const ran written = run_in({"-smartir", to.option, deepest});
        EXPECT_EQ(written.status, 0) << written.err;
        const ran back = run_in({to.option, "-smartir", "-"}, written.out);
        EXPECT_EQ(run_in({"-smartir", "-v1cmd", "-"}, back.out).out, name_in(to.library == LIBRARY_SMARTIR ? LIBRARY_NONE : to.library, name) + ": walk_forward\n");
    }
    const ran deeper = run_in({"-smartir", "-v1cmd", nested(json_deepest + 1).first});
    EXPECT_EQ(deeper.out, "");
    EXPECT_TRUE(deeper.err.starts_with("vexlo: line 1: .../\"a\"/\"a\"/")) << deeper.err;
    EXPECT_TRUE(deeper.err.ends_with(": objects and arrays nested more than " + std::to_string(json_deepest) + " deep\n")) << deeper.err;
    EXPECT_EQ(deeper.status, 1);
}

// HAIR's own limits of a wig signal's counts, stated apart from the reader's.
constexpr std::uint32_t hair_most_sends = 10, hair_most_dittos = 20;

// A wig signal's send_count from 1 to HAIR's 10 and ditto_count from 0 to its 20: the signal
// sent so many times, with so many NEC repeat frames after its frame; a count past either end
// refuses that signal by name, and the other is written. Written into a library, the sends stay
// a count and the dittos are frames of the code.
TEST(LibraryFiles, WigCountsAtTheirLimitsAndOnePast) {
    const struct {
        std::string field;
        std::int64_t count;
        std::size_t frames;  // of the signal read, 0 for refused
    } cases[] = {
        {"send_count", 1, 1},
        {"send_count", hair_most_sends, hair_most_sends},
        {"send_count", 0, 0},
        {"send_count", hair_most_sends + 1, 0},
        {"ditto_count", 0, 1},
        {"ditto_count", hair_most_dittos, 1 + hair_most_dittos},
        {"ditto_count", -1, 0},
        {"ditto_count", hair_most_dittos + 1, 0},
    };
    const std::string pronto = walk_pronto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + " " + std::to_string(c.count));
        const std::string wig = R"({"format": "hair-wig/3", "name": "a", "signals": [{"alias": "counted", "pronto": ")" + pronto + R"(", ")" +
                                c.field + "\": " + std::to_string(c.count) + R"(}, {"alias": "plain", "pronto": ")" + pronto + R"("}]})";
        const ran r = run_in({"-wig", "-raw", wig});
        const std::vector<named_signal> read = signals_of(r.out);
        if (c.frames == 0) {
            const std::uint32_t least = c.field == "send_count" ? 1 : 0, most = c.field == "send_count" ? hair_most_sends : hair_most_dittos;
            EXPECT_EQ(r.err, said_line({.kind = FAULT_LIBRARY_FIELD_RANGE, .figures = {0, least, most}, .word = std::to_string(c.count), .name = c.field},
                                       {1, 1, "counted", true}));
            EXPECT_EQ(r.status, 1);
            ASSERT_EQ(read.size(), 1u);
            EXPECT_EQ(read[0].name, "plain");
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].frames.frames.size(), c.frames);
        for (const type_row& to : types) {
            if (to.library == LIBRARY_NONE) continue;
            SCOPED_TRACE(to.option);
            const ran there = run_in({"-wig", to.option, wig});
            EXPECT_EQ(there.status, 0) << there.err;
            const ran back = run_in({to.option, "-wig", "-"}, there.out);
            EXPECT_EQ(signals_of(run_in({"-wig", "-raw", "-"}, back.out).out)[0].frames.frames.size(), c.frames);
            if (c.field == "send_count" && c.count > 1) {
                EXPECT_NE(back.out.find("\"send_count\": " + std::to_string(c.count)), std::string::npos) << back.out;
            }
        }
    }
}

// A signal's repeats into a wig: the whole signal sent again up to HAIR's 10 times in all is
// its send_count, and written out in its code beyond that, or where only a part of it repeats
// (a sendir code whose offset names its second frame). Read back, it sends the same frames.
TEST(LibraryFiles, RepeatsIntoAWigAtTheMostSendsAndOnePast) {
    const std::string walk_us = "6674,3324,844,844,844,844,844,844,844,844,844,3324,844,3324,844,844,844";
    const std::string walk_periods = "261,130,33,33,33,33,33,33,33,33,33,130,33,130,33,33,33,1955";
    const struct {
        const char* option;
        std::string text;
        std::uint32_t sends;  // the send_count written, 0 for none
        std::size_t frames;   // sent, as read back
    } cases[] = {
        {"-tasmota", "IRsend" + std::to_string(hair_most_sends) + " 39105," + walk_us, hair_most_sends, hair_most_sends},
        {"-tasmota", "IRsend" + std::to_string(hair_most_sends + 1) + " 39105," + walk_us, 0, hair_most_sends + 1},
        {"-tasmota", "IRsend2 39105," + walk_us, 2, 2},
        {"-sendir", "sendir,1:1,1,39105,3,19," + walk_periods + "," + walk_periods, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ran wig = run_in({c.option, "-wig", c.text});
        EXPECT_EQ(wig.status, 0) << wig.err;
        EXPECT_EQ(hair_refusal(wig.out), "");
        if (c.sends == 0) {
            EXPECT_EQ(wig.out.find("\"send_count\""), std::string::npos) << wig.out;
        } else {
            EXPECT_NE(wig.out.find("\"send_count\": " + std::to_string(c.sends) + ","), std::string::npos) << wig.out;
        }
        const std::vector<named_signal> back = signals_of(run_in({"-wig", "-raw", "-"}, wig.out).out);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].frames.frames.size(), c.frames);
    }
}

// A code sent three times (a Broadlink packet's repeat byte 2) into every library and every form
// a SmartIR file holds (from the table of types), and read back: sent three times still, its
// repeats a count where the form holds one and written out where it holds none (a Tasmota
// payload, which follows no IRsend index, or an ESPHome list).
TEST(LibraryFiles, RepeatsKeptInEveryLibraryAndEveryFormTheyHold) {
    const std::string walk_us = "6674,3324,844,844,844,844,844,844,844,844,844,3324,844,3324,844,844,844";
    std::string code = run_in({"-tasmota", "-broadlink", "IRsend3 39105," + walk_us}).out;
    code.pop_back();
    const std::string file = R"({"supportedController": "Broadlink", "commandsEncoding": "Base64", "commands": {"a": ")" + code + "\"}}";
    ASSERT_EQ(signals_of(run_in({"-smartir", "-raw", file}).out).at(0).frames.frames.size(), 3u);
    for (const type_row& to : types) {
        const bool held = to.library == LIBRARY_NONE && to.held_as != FORM_NONE && holds_form(LIBRARY_SMARTIR, to.held_as);
        if (to.library == LIBRARY_NONE && !held) continue;
        SCOPED_TRACE(to.option);
        const ran written = run_in({"-smartir", to.option, file});
        EXPECT_EQ(written.status, 0) << written.err;
        const ran back = run_in({library_type(held ? LIBRARY_SMARTIR : to.library).option, "-raw", "-"}, written.out);
        EXPECT_EQ(back.status, 0) << back.err;
        const std::vector<named_signal> read = signals_of(back.out);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].frames.frames.size(), 3u) << written.out;
    }
}

// A code's text as its form writes it fills library_code_room at most: a Broadlink code's
// repeats written out in a Tasmota payload (38000, then every send's durations, the space
// between sends written as 65535) of exactly that many bytes is written, one byte more is
// refused by the limit and the rest of the file written.
TEST(LibraryFiles, ACodeWrittenOfTheLargestSizeAndOneByteMore) {
    // A packet in hexadecimal of durations of 655 ticks (19989 µs), the first pulses of 66
    // (2014 µs, a digit fewer), sent repeat + 1 times.
    const auto hex2 = [](std::size_t byte) { return std::string{"0123456789abcdef"[byte >> 4 & 15], "0123456789abcdef"[byte & 15]}; };
    const auto packet = [&hex2](std::size_t durations, std::size_t shorter, std::uint32_t repeat) {
        std::string body;
        for (std::size_t i = 0; i < durations; ++i) body += i % 2 == 0 && i / 2 < shorter ? "42" : "00028f";
        body += "000d05";
        const std::size_t length = body.size() / 2;
        std::string text = "26" + hex2(repeat) + hex2(length & 0xff) + hex2(length >> 8) + body;
        text.resize((text.size() + 31) / 32 * 32, '0');
        return text;
    };
    const struct {
        std::string code;
        std::size_t size;  // of the payload
    } cases[] = {
        {packet(8739, 11, 4), library_code_room},       // 5 + 5 * (8728 * 6 + 11 * 5) + 4 * 6
        {packet(14563, 2, 2), library_code_room + 1},   // 5 + 3 * (14561 * 6 + 2 * 5) + 2 * 6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string file = R"({"supportedController": "Broadlink", "commandsEncoding": "Hex", "commands": {"a": ")" + c.code + "\",\n\"b\": \"" + walk_broadlink() + "\"}}";
        const ran r = run_in({"-smartir", "-tasmota", file});
        const std::size_t at = r.out.find("\"a\": \"");
        if (c.size == library_code_room) {
            EXPECT_EQ(r.status, 0) << r.err;
            ASSERT_NE(at, std::string::npos);
            EXPECT_EQ(r.out.find('"', at + 6) - at - 6, c.size);
        } else {
            EXPECT_EQ(at, std::string::npos);
            EXPECT_EQ(r.err, said_line({FAULT_CARRIER_GIVEN_NONE, 0, {38000}}) + said_line({FAULT_LIBRARY_CODE_TOO_LONG, 0, {library_code_room}}, {1, 1, "a", true}));
            EXPECT_NE(r.out.find("\"b\": \"39105,"), std::string::npos);
            EXPECT_EQ(r.status, 1);
        }
    }
}

// A wig's counts keep the sequences of its Pronto code: send_count 1 leaves the once sequence
// and the repeat sequence as they were, and the dittos after a code of a once sequence alone go
// on in it, the first 41 ms after a frame whose final off-time the text leaves out.
TEST(LibraryFiles, WigCountsKeepTheSequencesOfTheirCode) {
    std::string walk = walk_pronto().substr(20);  // the frame's words, after the header
    while (walk.ends_with(' ')) walk.pop_back();
    const std::string cut = walk.substr(0, walk.size() - 5);  // without its final off-time
    const std::string ditto = "0160 0058 0016 0EAA";
    const struct {
        std::string pronto, counts;
        std::string rewritten;  // the code as -wig -pronto writes it again
        std::string raw;        // where the frames meet, as -wig -raw writes them
    } cases[] = {
        {"0000 006A 0009 0009 " + walk + " " + walk, "\"send_count\": 1", "0000 006A 0009 0009 " + walk + " " + walk, "+844 -49993 +6674 "},
        {"0000 006A 0009 0000 " + walk, "\"ditto_count\": 2", "0000 006A 000D 0000 " + walk + " " + ditto + " " + ditto, "+844 -49993 +9000 -2250 +560 -96000 +9000 "},
        {"0000 006A 0009 0000 " + cut, "\"ditto_count\": 1", "0000 006A 000B 0000 " + cut + " 0643 " + ditto, "+844 -41000 +9000 -2250 +560"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pronto + ", " + c.counts);
        const std::string wig = R"({"format": "hair-wig/3", "name": "a", "signals": [{"alias": "s", "pronto": ")" + c.pronto + "\", " + c.counts + "}]}";
        const ran again = run_in({"-wig", "-pronto", wig});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find("\"pronto\": \"" + c.rewritten + "\""), std::string::npos) << again.out;
        const ran raw = run_in({"-wig", "-raw", wig});
        EXPECT_NE(raw.out.find(c.raw), std::string::npos) << raw.out;
    }
}

// The table of paths holds library_path_slots / 2 of them: a file of library_most_codes codes
// named four steps deep, every step a path of its own, fills it; one step more on the last
// code is refused whole by that code's line.
TEST(LibraryFiles, TheTableOfPathsFullAndOnePast) {
    const std::string code = walk_broadlink();
    const std::size_t paths = library_path_slots / 2;
    ASSERT_EQ(paths, 4 * library_most_codes);
    for (const bool beyond : {false, true}) {
        SCOPED_TRACE(beyond ? "one path past" : "full");
        std::string file = R"({"supportedController": "Broadlink", "commandsEncoding": "Base64", "commands": {)";
        for (std::size_t i = 1; i <= library_most_codes; ++i) {
            const bool deeper = beyond && i == library_most_codes;
            file += (i == 1 ? "\n\"c" : ",\n\"c") + std::to_string(i) + R"(": {"b": {"c": {"d": )" + (deeper ? "{\"e\": \"" + code + "\"}" : "\"" + code + "\"") + "}}}";
        }
        file += "}}\n";
        const ran r = run_in({"-smartir", "-v1hex", "-"}, file);
        if (!beyond) {
            EXPECT_EQ(r.status, 0) << r.err.substr(0, 200);
            EXPECT_TRUE(r.out.ends_with("\nc" + std::to_string(library_most_codes) + "/b/c/d: 0x86\n"));
        } else {
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, said_line({FAULT_LIBRARY_PATHS_FULL, 0, {library_most_codes + 1, paths}}));
            EXPECT_EQ(r.status, 1);
        }
    }
}

// Home Assistant's JSON lines at their limits: a modulation from 1 to max_carrier_hz Hz, a
// timing from -max_duration_us to max_duration_us other than 0, a repeat_count up to 65535
// (said, not sent again); one past each is refused by its figure.
TEST(LibraryFiles, JsonLinesAtTheirLimitsAndOnePast) {
    const std::string most = std::to_string(max_duration_us), past = std::to_string(max_duration_us + 1);
    const std::uint32_t most_repeats = std::numeric_limits<std::uint16_t>::max();
    const auto timing = [](std::uint64_t place, const std::string& word) {
        return said_line({.kind = FAULT_HAJSON_TIMING, .figures = {place, max_duration_us, max_duration_us}, .word = word});
    };
    const auto modulation = [](std::uint64_t hz) {
        return said_line({.kind = FAULT_HAJSON_MODULATION, .figures = {0, 1, max_carrier_hz}, .word = std::to_string(hz)});
    };
    const struct {
        std::string line, out, err;
    } cases[] = {
        {R"({"timings":[560],"modulation":1})", "# carrier 1 Hz\n+560\n", ""},
        {R"({"timings":[560],"modulation":)" + std::to_string(max_carrier_hz) + "}", "# carrier " + std::to_string(max_carrier_hz) + " Hz\n+560\n", ""},
        {R"({"timings":[560],"modulation":0})", "", modulation(0)},
        {R"({"timings":[560],"modulation":)" + std::to_string(max_carrier_hz + 1) + "}", "", modulation(max_carrier_hz + 1)},
        {R"({"timings":[)" + most + ",-" + most + R"(,560],"modulation":38000})", "# carrier 38000 Hz\n+" + most + " -" + most + " +560\n", ""},
        {R"({"timings":[)" + past + R"(],"modulation":38000})", "", timing(1, past)},
        {R"({"timings":[560,-)" + past + R"(,560],"modulation":38000})", "", timing(2, "-" + past)},
        {R"({"timings":[560,0,560],"modulation":38000})", "", timing(2, "0")},
        {R"({"timings":[560],"modulation":38000,"repeat_count":)" + std::to_string(most_repeats) + "}", "# carrier 38000 Hz\n+560\n",
         said_line({FAULT_HAJSON_REPEAT_COUNT, 0, {most_repeats}})},
        {R"({"timings":[560],"modulation":38000,"repeat_count":)" + std::to_string(most_repeats + 1) + "}", "",
         said_line({.kind = FAULT_LIBRARY_FIELD_RANGE, .figures = {0, 0, most_repeats}, .word = std::to_string(most_repeats + 1), .name = "repeat_count"})},
        {R"({"timings":[560],"modulation":38000,"repeat_count":-1})", "",
         said_line({.kind = FAULT_LIBRARY_FIELD_RANGE, .figures = {0, 0, most_repeats}, .word = "-1", .name = "repeat_count"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ran r = run_in({"-hajson", "-raw", c.line});
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.out.empty() ? 1 : 0);
    }
}

// A library holds library_most_codes codes, from a file or from any other source; a file of
// one more is refused whole, and a source of one more has the last refused.
TEST(LibraryFiles, TheMostCodesAndOneMore) {
    const std::string code = walk_broadlink();
    for (const std::size_t codes : {library_most_codes, library_most_codes + 1}) {
        SCOPED_TRACE(codes);
        std::string store = R"({"version": 1, "minor_version": 1, "key": "broadlink_remote_0_codes", "data": {"d": {)", lines;
        for (std::size_t i = 1; i <= codes; ++i) {
            store += (i == 1 ? "\n\"c" : ",\n\"c") + std::to_string(i) + "\": \"" + code + "\"";
            lines += code + "\n";
        }
        store += "}}}";
        const ran file = run_in({"-hastore", "-hastore", "-"}, store);
        const ran stream = run_in({"-broadlink", "-hastore", "-"}, lines);
        if (codes == library_most_codes) {
            EXPECT_EQ(file.status, 0) << file.err.substr(0, 200);
            EXPECT_EQ(file.out.find("\"c" + std::to_string(codes + 1) + "\""), std::string::npos);
            EXPECT_NE(file.out.find("\"c" + std::to_string(codes) + "\": \"" + code + "\""), std::string::npos);
            EXPECT_EQ(stream.status, 0) << stream.err.substr(0, 200);
            EXPECT_NE(stream.out.find("\"walk_forward_" + std::to_string(codes) + "\""), std::string::npos);
        } else {
            EXPECT_EQ(file.out, "");
            EXPECT_EQ(file.err, said_line({FAULT_LIBRARY_TOO_MANY_CODES, 0, {codes + 1, library_most_codes}}));
            EXPECT_EQ(stream.err, said_line({FAULT_LIBRARY_TOO_MANY_CODES, 0, {0, library_most_codes}}, {static_cast<std::uint32_t>(codes), 0, {}, false}));
            EXPECT_NE(stream.out.find("\"walk_forward_" + std::to_string(codes - 1) + "\""), std::string::npos);
            EXPECT_EQ(stream.out.find("\"walk_forward_" + std::to_string(codes) + "\""), std::string::npos);
            EXPECT_EQ(stream.status, 1);
        }
        EXPECT_EQ(file.status, codes == library_most_codes ? 0 : 1);
    }
}

// The whole remotes as libraries, read back: every command of a robot's wig is the signal its
// alias names, and every command of the store is under its robot's device with the code its
// name has; the store of both robots holds the two stores of one.
TEST(LibraryFiles, EveryCommandOfTheWholeRemotesUnderItsName) {
    std::size_t commands = 0;
    for (const std::string robot : {"v1", "v2"}) {
        SCOPED_TRACE(robot);
        const std::string hex = "-" + robot + "hex", cmd = "-" + robot + "cmd";
        const ran wig = run_in({"-wig", hex, "-"}, run_in({"-export", "wig", robot}).out);
        const ran store = run_in({"-hastore", hex, "-"}, run_in({"-export", "hastore", robot}).out);
        EXPECT_EQ(wig.status, 0) << wig.err;
        EXPECT_EQ(store.status, 0) << store.err;
        const std::vector<std::string> lines = vexlo::testing::lines_of(wig.out);
        EXPECT_EQ(vexlo::testing::lines_of(store.out).size(), lines.size());
        for (const std::string& line : lines) {
            const std::string name = line.substr(0, line.find(": ")), code = line.substr(line.find(": ") + 2);
            EXPECT_EQ(run_in({cmd, hex, name}).out, code + "\n") << line;
            EXPECT_NE(store.out.find("sapien_" + robot + "/" + line + "\n"), std::string::npos) << line;
        }
        commands += lines.size();
    }
    const ran both = run_in({"-hastore", "-raw", "-"}, run_in({"-export", "hastore"}).out);
    EXPECT_EQ(signals_of(both.out).size(), commands);
}
