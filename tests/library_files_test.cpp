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

// The unit a form holds durations in at a carrier, and the longest space it holds.
format_rounding rounding_of(code_form form, std::uint32_t hz) {
    const long double tick = 1e6L / broadlink_ticks_per_second;
    const long double word = 1e6L * frequency_word_of(hz).value_or(sapien_frequency_word) / 4145146.0L;
    switch (form) {
    case FORM_BROADLINK_BASE64:
    case FORM_BROADLINK_HEX: return {tick, largest_broadlink_ticks * tick};
    case FORM_PRONTO: return {word, 0xffff * word};
    case FORM_TUYA: return {1, tuya_longest_duration};
    case FORM_TASMOTA: return {1, tasmota_longest_duration};
    case FORM_ESPHOME: return {};
    case FORM_NONE: break;
    }
    ADD_FAILURE() << "no rounding stated for form " << int{form};
    return {};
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
        EXPECT_EQ(frames_differ(source.frames.signal(), back[i].frames.signal(), rounding_of(form, back[i].carrier_hz)), "");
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
        const type_row* from = type_of_form(text);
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
        const bool wig = type_of_form(text)->library == LIBRARY_WIG;
        if (wig) {
            EXPECT_EQ(hair_refusal(text), "") << sample;
        }
        wigs.push_back({sample, wig, run_in({type_of_form(text)->option, "-wig", "-"}, text)});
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
