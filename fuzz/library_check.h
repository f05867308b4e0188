#pragma once

// A library file of one kind, as any text, through the tool into a target the input's first byte
// chooses among the table's targets: the run ends in status 0 or 1, and every line of its
// standard error is one "vexlo: " line. A file the kind's gathering refuses is refused whole
// with that one line and nothing on standard output (but the picture, which draws the refusal).
// A library that every code went into is one the target's own reader reads whole, every code
// under its name (a store's own device before a name without one) with the same frames as the
// source's list of durations within the rounding of the form written, and a wig's codes are
// learned Pronto codes HAIR takes.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "check.h"
#include "cli/types.h"
#include "devices/broadlink.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "files/kinds.h"
#include "files/library.h"
#include "library_files.h"
#include "said.h"

namespace library_fuzz {

using namespace vexlo;

inline std::vector<const type_row*> targets() {
    std::vector<const type_row*> rows;
    for (const type_row& row : types)
        if (row.role != SOURCE_ONLY) rows.push_back(&row);
    return rows;
}

inline const type_row& row_of(library_kind kind) {
    for (const type_row& row : types)
        if (row.library == kind) return row;
    std::abort();
}

// Every line of a text a "vexlo: " line.
inline bool all_said(const std::string& err) {
    for (const std::string& line : vexlo::testing::lines_of(err))
        if (!line.starts_with("vexlo: ")) return false;
    return true;
}

// A name without the steps "-" that SmartIR puts for any, as a wig's climate cell leaves them out.
inline std::string without_any(std::string_view name) {
    std::string kept;
    bool first = true;
    for (std::size_t at = 0; at <= name.size();) {
        const std::size_t end = std::min(name.find('/', at), name.size());
        if (const std::string_view step = name.substr(at, end - at); step != "-") {
            if (!first) kept += '/';
            kept += step;
            first = false;
        }
        at = end + 1;
    }
    return kept;
}

// The codes of a library text gathered in a run: each name, and its frames where it reads.
struct code_read {
    std::string name;
    bool read;
    vexlo::testing::frames_copy frames;
};
inline std::pair<fault, std::vector<code_read>> codes_of(vexlo::testing::test_run& t, library_kind kind, std::string_view text) {
    t.start();
    library_area& a = t.run().library;
    start_library(a);
    std::copy(text.begin(), text.end(), a.text);
    a.size = text.size();
    std::pair<fault, std::vector<code_read>> codes{gather_library(t, kind), {}};
    for (std::size_t i = 0; i < a.count && !failed(codes.first); ++i) {
        const signal_reading r = read_entry(t, a.entries[i], a.source_form);
        codes.second.push_back({std::string(entry_name(a, a.entries[i])), !failed(r.why), vexlo::testing::copy_frames(r.value)});
    }
    return codes;
}

inline void check_library(library_kind kind, const unsigned char* data, std::size_t size) {
    static const std::vector<const type_row*> rows = targets();
    static vexlo::testing::test_run gathering, again;
    if (size == 0 || size - 1 > json_largest_file) return;
    const type_row& to = *rows[data[0] % rows.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const type_row& from = row_of(kind);

    // Gathered here apart from the tool: refused whole, or the codes and the form they are in.
    auto [whole, sent] = codes_of(gathering, kind, text);
    const code_form source_form = gathering.run().library.source_form;

    const vexlo::testing::ran r = vexlo::testing::run_in({from.option, to.option, "-"}, text);
    FUZZ_CHECK(r.status == 0 || r.status == 1);
    FUZZ_CHECK(all_said(r.err));
    if (failed(whole)) {
        // One line, the gathering's refusal (standard error shows a control byte escaped).
        const std::string line = vexlo::testing::said(whole);
        FUZZ_CHECK(r.status == 1 && r.err.ends_with("\n") && r.err.find('\n') == r.err.size() - 1);
        if (std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) FUZZ_CHECK(r.err == line + "\n");
        FUZZ_CHECK(r.out.empty() || &to == &svg_type);
        return;
    }
    if (to.library == LIBRARY_NONE || r.status != 0) return;

    // Every code went into the library: read back by its own reader, the same codes under the
    // same names.
    FUZZ_CHECK(std::all_of(sent.begin(), sent.end(), [](const code_read& c) { return c.read; }));
    const auto [refused, back] = codes_of(again, to.library, r.out);
    FUZZ_CHECK(!failed(refused));
    FUZZ_CHECK(back.size() == sent.size());
    std::map<std::string, const code_read*> by_name, by_cell;
    for (const code_read& c : sent) by_name.emplace(c.name, &c), by_cell.emplace(without_any(c.name), &c);
    FUZZ_CHECK(by_name.size() == sent.size());
    const code_form form = to.library == kind ? source_form : library_of(to.library).own;
    for (const code_read& got : back) {
        FUZZ_CHECK(got.read);
        auto found = by_name.find(got.name);
        if (found == by_name.end() && to.library == LIBRARY_WIG) found = by_cell.find(got.name);
        if (found == by_name.end() && to.library == LIBRARY_HASTORE && got.name.starts_with(hastore_default_device))
            found = by_name.find(got.name.substr(got.name.find('/') + 1));
        FUZZ_CHECK(found != by_name.end());
        vexlo::testing::frames_copy there = found->second->frames, here = got.frames;
        const std::uint32_t hz = here.frames.empty() ? 0 : here.frames[0].carrier_hz;
        FUZZ_CHECK(vexlo::testing::frames_differ(there.signal(), here.signal(), vexlo::testing::rounding_of(form, hz).value_or(vexlo::testing::format_rounding{})).empty());
    }
    if (to.library == LIBRARY_WIG && kind != LIBRARY_WIG) FUZZ_CHECK(vexlo::testing::hair_refusal(r.out).find("pronto") == std::string::npos);
}

}  // namespace library_fuzz
