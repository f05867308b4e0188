#include <algorithm>
#include <array>
#include <optional>

#include "characters.h"
#include "irtext/put_text.h"
#include "kinds.h"
#include "library.h"
#include "names.h"
#include "run/context.h"
#include "text_from.h"

namespace vexlo {
namespace {

using namespace std::string_view_literals;

// The code being gathered: the path to it, its keys unescaped and its list places, joined by
// "/", built in the area's code buffer; and the path as a refusal names it, its keys in quotes,
// built in the area too, as the refusal outlives the walk.
struct walk {
    library_area& a;
    std::size_t size = 0;
    char* quoted;  // json_path_room bytes
    std::size_t quoted_size = 0;
};

// A step onto the path; what the path was before it, to step back to.
struct path_mark {
    std::size_t size, quoted_size;
};
path_mark mark_of(const walk& w) { return {w.size, w.quoted_size}; }
void step_back(walk& w, path_mark m) {
    w.size = m.size;
    w.quoted_size = m.quoted_size;
}

void add_quoted(walk& w, std::string_view piece) {
    const std::size_t n = std::min(piece.size(), json_path_room - w.quoted_size);
    std::copy_n(piece.data(), n, w.quoted + w.quoted_size);
    w.quoted_size += n;
}

// A step: a key as written in the file, or a list place from 1; false where the path has no room.
bool step(walk& w, std::string_view escaped) {
    char* at = w.a.code + w.size;
    std::size_t room = sizeof w.a.code - w.size;
    if (w.size != 0) {
        if (room == 0) return false;
        *at++ = '/';
        --room;
    }
    const std::optional<std::string_view> key = json_unescape(escaped, {at, room});
    if (!key) return false;
    w.size = static_cast<std::size_t>(at - w.a.code) + key->size();
    if (w.quoted_size != 0) add_quoted(w, "/");
    add_quoted(w, "\"");
    add_quoted(w, whole_characters(escaped, 32));
    add_quoted(w, "\"");
    return true;
}
bool step(walk& w, std::uint32_t place) {
    char digits[longest_decimal];
    const std::string_view number(digits, static_cast<std::size_t>(put_decimal(digits, place) - digits));
    if (w.size + 1 + number.size() > sizeof w.a.code) return false;
    if (w.size != 0) w.a.code[w.size++] = '/';
    std::copy(number.begin(), number.end(), w.a.code + w.size);
    w.size += number.size();
    if (w.quoted_size != 0) add_quoted(w, "/");
    // The checker's paths count a list's places from 0, as JSON's lists do.
    add_quoted(w, {digits, static_cast<std::size_t>(put_decimal(digits, place - 1) - digits)});
    return true;
}

std::string_view quoted_path(const walk& w) { return w.quoted_size == 0 ? "the top value"sv : std::string_view(w.quoted, w.quoted_size); }

fault layout_fault(fault_kind kind, const walk& w, const json_value& v) { return {.kind = kind, .figures = {v.line}, .name = quoted_path(w)}; }
fault missing(std::string_view field, library_kind kind, const json_value& where) {
    return {.kind = FAULT_LIBRARY_FIELD_MISSING, .figures = {where.line}, .word = field, .name = library_of(kind).title};
}
fault path_full(const json_value& v) { return {FAULT_LIBRARY_NAMES_FULL, 0, {v.line, sizeof library_area::code}}; }

// A code at the path: an entry of the area, named by the path.
fault add_code(walk& w, const json_value& code, std::uint32_t list_place, const json_value& holder = {}) {
    library_area& a = w.a;
    if (a.count == library_most_codes) return {FAULT_LIBRARY_TOO_MANY_CODES, 0, {code.line, library_most_codes}};
    library_entry& e = a.entries[a.count];
    e = {};
    e.code = kept(code);
    e.holder = kept(holder);
    e.list_place = list_place;
    e.sends = 1;
    if (const fault f = give_name(a, e, {a.code, w.size}, code.line); failed(f)) return f;
    ++a.count;
    return {};
}

// A member of an object, stepped onto: f() with the path that ends in its key.
template <typename F>
fault at_key(walk& w, std::string_view escaped, const json_value& v, F&& f) {
    const path_mark m = mark_of(w);
    if (!step(w, escaped)) return path_full(v);
    const fault result = f();
    step_back(w, m);
    return result;
}

// A code, or a list of codes, at the path: a list's codes are named by their places, from 1.
fault add_codes(walk& w, const json_value& v) {
    if (v.kind != JSON_ARRAY) return add_code(w, v, 0);
    fault result{};
    std::uint32_t place = 0;
    for_each_element(v, [&](const json_value& code) {
        const path_mark m = mark_of(w);
        if (!step(w, ++place)) result = path_full(code);
        else result = add_code(w, code, place);
        step_back(w, m);
        return !failed(result);
    });
    return result;
}

// Every code under a SmartIR file's commands: an object's members nest, anything else is a code
// or a list of them.
fault add_nested(walk& w, const json_value& v) {
    if (v.kind != JSON_OBJECT) return add_codes(w, v);
    fault result{};
    for_each_member(v, [&](std::string_view key, const json_value& member) {
        result = at_key(w, key, member, [&] { return add_nested(w, member); });
        return !failed(result);
    });
    return result;
}

// A member the file must have, of a kind.
std::optional<json_value> field(const json_value& object, std::string_view key) { return find_member(object, key); }

fault gather_hastore(walk& w, const json_value& top) {
    library_area& a = w.a;
    if (const auto key = field(top, "key"); key && key->kind == JSON_STRING) a.store_key = *key;
    const auto data = field(top, "data");
    if (!data) return missing("\"data\"", LIBRARY_HASTORE, top);
    return at_key(w, "data", *data, [&]() -> fault {
        if (data->kind != JSON_OBJECT) return layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, *data);
        w.size = 0;  // the codes' names begin at their device
        fault result{};
        for_each_member(*data, [&](std::string_view device, const json_value& commands) {
            result = at_key(w, device, commands, [&]() -> fault {
                if (commands.kind != JSON_OBJECT) return layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, commands);
                fault inner{};
                for_each_member(commands, [&](std::string_view command, const json_value& code) {
                    inner = at_key(w, command, code, [&] { return add_codes(w, code); });
                    return !failed(inner);
                });
                return inner;
            });
            return !failed(result);
        });
        return result;
    });
}

// The encoding a SmartIR file's controller and encoding name, or the fault that says it is
// none vexlo reads.
constexpr auto encodings_read = [] {
    std::array<char, std::size(smartir_encodings) * (sizeof(smartir_encoding::controller) + sizeof(smartir_encoding::encoding) + 2)> text{};
    std::size_t size = 0;
    for (const smartir_encoding& e : smartir_encodings) {
        if (size != 0) text[size++] = ',', text[size++] = ' ';
        for (const char* c = e.controller; *c != '\0'; ++c) text[size++] = *c;
        text[size++] = ' ';
        for (const char* c = e.encoding; *c != '\0'; ++c) text[size++] = *c;
    }
    return std::pair{text, size};
}();

fault gather_smartir(walk& w, const json_value& top) {
    library_area& a = w.a;
    const auto controller = field(top, "supportedController"), encoding = field(top, "commandsEncoding");
    if (!controller) return missing("\"supportedController\"", LIBRARY_SMARTIR, top);
    if (!encoding) return missing("\"commandsEncoding\"", LIBRARY_SMARTIR, top);
    for (const std::pair<std::string_view, json_value>& field : {std::pair{"supportedController"sv, *controller}, std::pair{"commandsEncoding"sv, *encoding}})
        if (field.second.kind != JSON_STRING)
            return at_key(w, field.first, field.second, [&] { return layout_fault(FAULT_LIBRARY_NOT_STRING, w, field.second); });
    const std::string_view c = json_written(*controller), e = json_written(*encoding);
    for (const smartir_encoding& row : smartir_encodings)
        if (json_key_is(c, row.controller) && json_key_is(e, row.encoding)) a.source_form = row.form;
    if (a.source_form == FORM_NONE) {
        // The pair as the file writes it, quoted in the refusal.
        char* at = a.names + a.names_size;
        const std::size_t room = library_names_room - a.names_size;
        const std::string_view pair = c.size() + e.size() + 1 > room ? c : std::string_view(at, c.size() + e.size() + 1);
        if (pair.data() == at) {
            std::copy(c.begin(), c.end(), at);
            at[c.size()] = ' ';
            std::copy(e.begin(), e.end(), at + c.size() + 1);
        }
        return {.kind = FAULT_LIBRARY_ENCODING, .figures = {encoding->line}, .word = pair,
                .name = {encodings_read.first.data(), encodings_read.second}};
    }
    a.controller = *controller;
    a.manufacturer = field(top, "manufacturer").value_or(json_value{});
    a.models = field(top, "supportedModels").value_or(json_value{});
    climate_header& h = a.climate;
    for (const climate_field& f : climate_fields) h.*f.field = field(top, f.smartir).value_or(json_value{});
    h.present = h.min.kind == JSON_NUMBER && h.max.kind == JSON_NUMBER && h.modes.kind == JSON_ARRAY && !field(top, "presetModes");
    const auto commands = field(top, "commands");
    if (!commands) return missing("\"commands\"", LIBRARY_SMARTIR, top);
    return at_key(w, "commands", *commands, [&]() -> fault {
        if (commands->kind != JSON_OBJECT) return layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, *commands);
        w.size = 0;  // the codes' names begin inside the commands
        return add_nested(w, *commands);
    });
}

// A wig's format: "hair-wig/N", N a version read, written as HAIR writes it (no leading zero:
// "hair-wig/03" is no format HAIR takes).
fault wig_format_fault(const json_value& format) {
    const fault refused{.kind = FAULT_LIBRARY_WIG_FORMAT, .figures = {format.line, wig_oldest_format, wig_newest_format},
                        .word = format.text};
    if (format.kind != JSON_STRING) return refused;
    const std::string_view text = json_written(format);
    if (!text.starts_with(wig_format_prefix)) return refused;
    const std::string_view version = text_from(text, wig_format_prefix.size());
    unsigned n = 0;
    for (const char c : version) {
        if (c < '0' || c > '9' || n > wig_newest_format) return refused;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (version.empty() || version.front() == '0') return refused;
    return n < wig_oldest_format || n > wig_newest_format ? refused : fault{};
}

// A code named apart from its place: a climate block's "off" and "on".
fault add_code_named(walk& w, const json_value& code, std::string_view name) {
    const path_mark m = mark_of(w);
    w.size = 0;
    const fault result = step(w, name) ? add_code(w, code, 0) : path_full(code);
    step_back(w, m);
    return result;
}

// A wig's signal or climate cell: an object with its code in "pronto".
fault add_wig_code(walk& w, const json_value& holder, std::string_view name) {
    if (holder.kind != JSON_OBJECT) return layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, holder);
    const auto pronto = field(holder, "pronto");
    if (!pronto) return missing("\"pronto\"", LIBRARY_WIG, holder);
    const path_mark m = mark_of(w);
    w.size = 0;
    const bool named = step(w, name);
    const fault result = named ? add_code(w, *pronto, 0, holder) : path_full(holder);
    step_back(w, m);
    return result;
}

// A cell's name: its coordinates, those it has, joined by "/" ("cool/auto/23").
fault add_cell(walk& w, const json_value& cell) {
    if (cell.kind != JSON_OBJECT) return layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, cell);
    const auto mode = field(cell, "mode");
    if (!mode) return missing("\"mode\"", LIBRARY_WIG, cell);
    library_area& a = w.a;
    const path_mark m = mark_of(w);
    w.size = 0;
    bool named = true;
    for (const std::string_view coordinate : {"mode"sv, "fan"sv, "swing"sv, "temp"sv}) {
        const auto v = field(cell, coordinate);
        if (!v || v->kind == JSON_NULL) continue;
        if (v->kind == JSON_STRING) {
            named = named && step(w, json_written(*v));
        } else {
            // A temperature, as the file writes it ("23", "23.5").
            const std::string_view t = v->text;
            named = named && w.size + 1 + t.size() <= sizeof a.code;
            if (!named) break;
            if (w.size != 0) a.code[w.size++] = '/';
            std::copy(t.begin(), t.end(), a.code + w.size);
            w.size += t.size();
        }
    }
    const auto pronto = field(cell, "pronto");
    fault result = !pronto ? missing("\"pronto\"", LIBRARY_WIG, cell) : named ? add_code(w, *pronto, 0, cell) : path_full(cell);
    step_back(w, m);
    return result;
}

fault gather_wig(walk& w, const json_value& top) {
    library_area& a = w.a;
    const auto format = field(top, "format");
    if (!format) return missing("\"format\"", LIBRARY_WIG, top);
    if (const fault f = wig_format_fault(*format); failed(f)) return f;
    const auto name = field(top, "name");
    if (!name) return missing("\"name\"", LIBRARY_WIG, top);
    if (name->kind != JSON_STRING) return at_key(w, "name", *name, [&] { return layout_fault(FAULT_LIBRARY_NOT_STRING, w, *name); });
    a.name = *name;
    a.brand = field(top, "brand").value_or(json_value{});
    a.model = field(top, "model").value_or(json_value{});
    const auto signals = field(top, "signals");
    const auto climate = field(top, "climate");
    if (!signals && !climate) return missing("\"signals\"", LIBRARY_WIG, top);
    fault result{};
    if (signals) {
        result = at_key(w, "signals", *signals, [&]() -> fault {
            if (signals->kind != JSON_ARRAY) return layout_fault(FAULT_LIBRARY_NOT_LIST, w, *signals);
            fault inner{};
            std::uint32_t place = 0;
            for_each_element(*signals, [&](const json_value& signal) {
                const path_mark m = mark_of(w);
                step(w, ++place);
                if (signal.kind != JSON_OBJECT) {
                    inner = layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, signal);
                } else if (const auto alias = field(signal, "alias"); !alias) {
                    inner = missing("\"alias\"", LIBRARY_WIG, signal);
                } else if (alias->kind != JSON_STRING) {
                    inner = at_key(w, "alias", *alias, [&] { return layout_fault(FAULT_LIBRARY_NOT_STRING, w, *alias); });
                } else {
                    inner = add_wig_code(w, signal, json_written(*alias));
                }
                step_back(w, m);
                return !failed(inner);
            });
            return inner;
        });
    }
    if (failed(result) || !climate) return result;
    return at_key(w, "climate", *climate, [&]() -> fault {
        if (climate->kind != JSON_OBJECT) return layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, *climate);
        climate_header& h = a.climate;
        h.present = true;
        for (const climate_field& f : climate_fields) h.*f.field = field(*climate, f.wig).value_or(json_value{});
        const auto off = field(*climate, "off");
        if (!off) return missing("\"off\"", LIBRARY_WIG, *climate);
        if (const fault f = add_code_named(w, *off, "off"); failed(f)) return f;
        if (const auto on = field(*climate, "on")) {
            if (const fault f = add_code_named(w, *on, "on"); failed(f)) return f;
        }
        const auto cells = field(*climate, "cells");
        if (!cells) return missing("\"cells\"", LIBRARY_WIG, *climate);
        return at_key(w, "cells", *cells, [&]() -> fault {
            if (cells->kind != JSON_ARRAY) return layout_fault(FAULT_LIBRARY_NOT_LIST, w, *cells);
            fault inner{};
            std::uint32_t place = 0;
            for_each_element(*cells, [&](const json_value& cell) {
                const path_mark m = mark_of(w);
                step(w, ++place);
                inner = add_cell(w, cell);
                step_back(w, m);
                return !failed(inner);
            });
            return inner;
        });
    });
}

}  // namespace

fault gather_library(run_context& run, library_kind kind) {
    library_area& a = run.library;
    start_gathering(a);
    a.source = kind;
    if (const fault f = json_check({a.text, a.size}, a.check); failed(f)) return f;
    const json_value top = json_document({a.text, a.size});
    a.top = top;
    walk w{a, 0, a.refused_path, 0};
    if (top.kind != JSON_OBJECT) return layout_fault(FAULT_LIBRARY_NOT_OBJECT, w, top);
    switch (kind) {
    case LIBRARY_HASTORE: a.source_form = FORM_BROADLINK_BASE64; return gather_hastore(w, top);
    case LIBRARY_SMARTIR: return gather_smartir(w, top);
    case LIBRARY_WIG: a.source_form = FORM_PRONTO; return gather_wig(w, top);
    case LIBRARY_NONE: break;
    }
    return {};
}

}  // namespace vexlo
