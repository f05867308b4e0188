#include <algorithm>
#include <array>

#include "irtext/put_text.h"
#include "kinds.h"
#include "library.h"
#include "names.h"
#include "run/context.h"
#include "text_from.h"

namespace vexlo {
namespace {

using namespace std::string_view_literals;

std::string_view text_of(const library_area& a, const library_entry& e) { return {a.texts + e.text_at, e.text_size}; }
std::string_view inner(const json_value& string) { return json_written(string); }

// ---- The source file again, each code in its new form ----

// The file read, copied value by value: a code's string is its new text, and a code that was
// not written is left out with its key (a wig's signal or cell, whole).
struct copy {
    const library_area& a;
    json_writer& w;
    library_kind kind;
    const smartir_encoding* encoding;  // SmartIR's, for the form written
    std::size_t codes;                 // entries, in a.order by where their codes stand
};

// The entry whose code stands at a value, or nothing.
const library_entry* entry_at(const copy& c, const json_value& v) {
    const char* const at = v.text.data();
    const std::uint32_t* const end = c.a.order + c.codes;
    const std::uint32_t* found = std::lower_bound(c.a.order, end, at, [&c](std::uint32_t i, const char* p) { return c.a.entries[i].code.data < p; });
    return found != end && c.a.entries[*found].code.data == at && c.a.entries[*found].code.size == v.text.size() ? &c.a.entries[*found] : nullptr;
}

// A wig's signal or cell whose code is its "pronto".
const library_entry* holder_of(const copy& c, const json_value& v) {
    if (c.kind != LIBRARY_WIG || v.kind != JSON_OBJECT) return nullptr;
    const std::optional<json_value> pronto = find_member(v, "pronto");
    const library_entry* e = pronto ? entry_at(c, *pronto) : nullptr;
    return e != nullptr && e->holder.data == v.text.data() ? e : nullptr;
}

// Whether a value is left out: a code not written, or the signal or cell of one.
bool left_out(const copy& c, const json_value& v) {
    const library_entry* e = entry_at(c, v);
    if (e == nullptr) e = holder_of(c, v);
    return e != nullptr && !e->written;
}

void copy_value(const copy& c, const json_value& v);

// A wig's signal or cell: its code, and its counts as the code now sends: the dittos are in the
// code, and send_count is the entry's.
void copy_holder(const copy& c, const json_value& v, const library_entry& e) {
    begin_object(c.w);
    bool sends_written = false;
    for_each_member(v, [&](std::string_view key, const json_value& member) {
        key_escaped(c.w, key);
        if (json_key_is(key, "send_count")) {
            put_number(c.w, e.sends);
            sends_written = true;
        } else if (json_key_is(key, "ditto_count")) {
            put_number(c.w, 0);
        } else if (json_key_is(key, "pronto")) {
            put_string(c.w, text_of(c.a, e));
        } else {
            copy_value(c, member);
        }
    });
    if (!sends_written && e.sends != 1) {
        key(c.w, "send_count");
        put_number(c.w, e.sends);
    }
    end_object(c.w);
}

void copy_value(const copy& c, const json_value& v) {
    if (const library_entry* e = entry_at(c, v)) return put_string(c.w, text_of(c.a, *e));
    if (const library_entry* e = holder_of(c, v)) return copy_holder(c, v, *e);
    if (v.kind == JSON_OBJECT) {
        const bool top = v.text.data() == c.a.top.text.data();
        begin_object(c.w);
        for_each_member(v, [&](std::string_view key, const json_value& member) {
            if (left_out(c, member)) return;
            key_escaped(c.w, key);
            if (top && c.encoding != nullptr && json_key_is(key, "supportedController")) put_string(c.w, c.encoding->controller);
            else if (top && c.encoding != nullptr && json_key_is(key, "commandsEncoding")) put_string(c.w, c.encoding->encoding);
            else copy_value(c, member);
        });
        end_object(c.w);
    } else if (v.kind == JSON_ARRAY) {
        begin_array(c.w);
        for_each_element(v, [&](const json_value& element) {
            if (!left_out(c, element)) copy_value(c, element);
        });
        end_array(c.w);
    } else {
        put_value(c.w, v);
    }
}

void write_again(run_context& run, library_kind kind, code_form form, json_writer& w) {
    library_area& a = run.library;
    std::size_t codes = 0;
    for (std::size_t i = 0; i < a.count; ++i)
        if (a.entries[i].code.data != nullptr) a.order[codes++] = static_cast<std::uint32_t>(i);
    std::sort(a.order, a.order + codes, [&a](std::uint32_t x, std::uint32_t y) { return a.entries[x].code.data < a.entries[y].code.data; });
    const std::string_view controller = a.controller.kind == JSON_STRING ? inner(a.controller) : ""sv;
    const smartir_encoding* encoding = kind == LIBRARY_SMARTIR ? smartir_encoding_of(form, controller) : nullptr;
    copy_value(copy{a, w, kind, encoding, codes}, a.top);
}

// ---- A new file ----

// A name's steps: its keys between "/".
struct steps {
    std::string_view name;
    std::size_t at = 0;
    bool done = false;
    std::string_view next() {
        const std::size_t slash = name.find('/', at);
        const std::string_view step = text_from(name, at).substr(0, slash == std::string_view::npos ? std::string_view::npos : slash - at);
        done = slash == std::string_view::npos;
        at = done ? name.size() : slash + 1;
        return step;
    }
};

// The entries written, in the order of the file's order: each path's codes together, the
// paths in the order their first codes came. Ordered by the first code under the first path
// where two names part.
void order_nested(library_area& a, std::size_t count) {
    std::sort(a.order, a.order + count, [&a](std::uint32_t x, std::uint32_t y) {
        const std::string_view nx = entry_name(a, a.entries[x]), ny = entry_name(a, a.entries[y]);
        std::size_t same = 0;  // the bytes of the paths the two share, to the "/" after them
        for (std::size_t i = 0; i < std::min(nx.size(), ny.size()) && nx[i] == ny[i]; ++i)
            if (nx[i] == '/') same = i + 1;
        const auto path_of = [same](std::string_view n) { return n.substr(0, std::min(n.find('/', same), n.size())); };
        return first_under(a.paths, path_of(nx)) < first_under(a.paths, path_of(ny));
    });
}

// The entries whose codes were written, in the area's order: their count.
std::size_t written_entries(library_area& a) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.count; ++i)
        if (a.entries[i].written) a.order[n++] = static_cast<std::uint32_t>(i);
    return n;
}

// Codes nested by their names' steps, each step an object's key, and a list's places its
// elements: "cool/low/22" -> {"cool": {"low": {"22": CODE}}}.
void write_nested(library_area& a, std::size_t count, json_writer& w) {
    constexpr std::size_t deepest = json_deepest - 4;  // the object and the file's own around them
    std::array<std::string_view, deepest> open{};
    std::array<bool, deepest> list{};  // the level open is a list's, its elements the codes' places
    std::size_t depth = 0;
    const auto close = [&] {
        --depth;
        (list[depth] ? end_array : end_object)(w);
    };
    order_nested(a, count);
    begin_object(w);
    for (std::size_t k = 0; k < count; ++k) {
        const library_entry& e = a.entries[a.order[k]];
        const std::string_view name = entry_name(a, e);
        // The steps of its paths, the last at most deepest - 1 in, which holds the rest.
        std::array<std::string_view, deepest> path{};
        std::size_t n = 0;
        steps s{name};
        while (!s.done && n + 1 < deepest) path[n++] = s.next();
        const std::string_view last = s.done ? path[--n] : text_from(name, s.at);
        const bool in_list = e.list_place != 0 && n != 0;
        std::size_t same = 0;
        while (same < depth && same < n && open[same] == path[same] && list[same] == (in_list && same + 1 == n)) ++same;
        while (depth > same) close();
        for (; depth < n; ++depth) {
            key(w, path[depth]);
            list[depth] = in_list && depth + 1 == n;
            (list[depth] ? begin_array : begin_object)(w);
            open[depth] = path[depth];
        }
        if (!in_list) key(w, last);
        put_string(w, text_of(a, e));
    }
    while (depth > 0) close();
    end_object(w);
}

// A value taken from the source file, where it has it.
void put_kept(json_writer& w, std::string_view name, const json_value& v) {
    if (v.kind == JSON_NULL) return;
    key(w, name);
    put_value(w, v);
}

// The first string of a list, or the string itself.
json_value first_string(const json_value& v) {
    if (v.kind == JSON_STRING) return v;
    json_value first{};
    for_each_element(v, [&first](const json_value& e) {
        if (e.kind == JSON_STRING) first = e;
        return e.kind != JSON_STRING;
    });
    return first;
}

void write_new_smartir(library_area& a, code_form form, json_writer& w) {
    const std::size_t count = written_entries(a);
    const smartir_encoding& encoding = *smartir_encoding_of(form, "");
    begin_object(w);
    key(w, "manufacturer");
    if (a.brand.kind == JSON_STRING) put_value(w, a.brand);
    else put_string(w, a.title.empty() ? "vexlo"sv : a.title);
    key(w, "supportedModels");
    begin_array(w);
    if (a.model.kind == JSON_STRING) put_value(w, a.model);
    else if (a.name.kind == JSON_STRING) put_value(w, a.name);
    end_array(w);
    key(w, "supportedController");
    put_string(w, encoding.controller);
    key(w, "commandsEncoding");
    put_string(w, encoding.encoding);
    const climate_header& h = a.climate;
    if (h.present)
        for (const climate_field& f : climate_fields) put_kept(w, f.smartir, h.*f.field);
    key(w, "commands");
    write_nested(a, count, w);
    end_object(w);
}

// A store: each code under its device, the first step of its name ("tv/power": "tv", "power"),
// or the store's default device where the name has no "/"; a toggle's codes a list.
void write_new_hastore(library_area& a, json_writer& w) {
    const std::size_t count = written_entries(a);
    // The devices in the order their first codes came, each device's codes in theirs.
    std::size_t first_alone = a.count;
    for (std::size_t k = 0; k < count && first_alone == a.count; ++k)
        if (entry_name(a, a.entries[a.order[k]]).find('/') == std::string_view::npos) first_alone = a.order[k];
    // The device of the names without one: the store's own, numbered where it is a name's
    // device already ("vexlo/x", then "x" -> "vexlo_2/x"), so that no command stands twice.
    char numbered[hastore_default_device.size() + 1 + longest_decimal];
    std::string_view alone_device = hastore_default_device;
    for (std::uint32_t n = 2; first_alone != a.count && is_taken(a.paths, alone_device); ++n) {
        char* at = std::copy(hastore_default_device.begin(), hastore_default_device.end(), numbered);
        *at++ = '_';
        alone_device = {numbered, static_cast<std::size_t>(put_decimal(at, n) - numbered)};
    }
    const auto device_of = [&a, alone_device](const library_entry& e) {
        const std::string_view name = entry_name(a, e);
        const std::size_t slash = name.find('/');
        return slash == std::string_view::npos ? alone_device : name.substr(0, slash);
    };
    const auto rank = [&](const library_entry& e) {
        const std::string_view name = entry_name(a, e);
        return name.find('/') == std::string_view::npos ? first_alone : first_under(a.paths, device_of(e));
    };
    std::sort(a.order, a.order + count, [&](std::uint32_t x, std::uint32_t y) {
        const std::size_t rx = rank(a.entries[x]), ry = rank(a.entries[y]);
        return rx != ry ? rx < ry : x < y;
    });

    begin_object(w);
    key(w, "version");
    put_number(w, 1);
    key(w, "minor_version");
    put_number(w, 1);
    key(w, "key");
    if (a.store_key.kind == JSON_STRING) put_value(w, a.store_key);
    else put_string(w, hastore_default_key);
    key(w, "data");
    begin_object(w);
    std::string_view device;
    bool in_list = false;
    for (std::size_t k = 0; k < count; ++k) {
        const library_entry& e = a.entries[a.order[k]];
        const std::string_view name = entry_name(a, e);
        const std::string_view d = device_of(e);
        std::string_view command = name.find('/') == std::string_view::npos ? name : text_from(name, d.size() + 1);
        if (k == 0 || d != device) {
            if (k != 0) end_object(w);
            key(w, d);
            begin_object(w);
            device = d;
        }
        if (e.list_place != 0 && command.find('/') != std::string_view::npos) {
            if (!in_list) {
                key(w, command.substr(0, command.rfind('/')));
                begin_array(w);
                in_list = true;
            }
        } else {
            key(w, command);
        }
        put_string(w, text_of(a, e));
        const library_entry* next = k + 1 < count ? &a.entries[a.order[k + 1]] : nullptr;
        if (in_list && (next == nullptr || next->list_place != e.list_place + 1 || device_of(*next) != d)) {
            end_array(w);
            in_list = false;
        }
    }
    if (count != 0) end_object(w);
    end_object(w);
    end_object(w);
}

// Whether a step is a temperature as JSON writes a number: digits, and a fraction after a point.
bool is_temperature(std::string_view step) {
    const std::size_t point = step.find('.');
    const std::string_view whole = step.substr(0, point);
    const auto digits = [](std::string_view t) { return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    return digits(whole) && (whole.size() == 1 || whole[0] != '0') && (point == std::string_view::npos || digits(text_from(step, point + 1)));
}

// Whether a list of strings holds a text.
bool lists(const json_value& list, std::string_view text) {
    bool found = false;
    for_each_element(list, [&](const json_value& v) {
        found = v.kind == JSON_STRING && json_key_is(inner(v), text);
        return !found;
    });
    return found;
}

// A climate cell: its coordinates from a name's steps, as the climate's lists declare them
// (mode, then fan, swing where their lists are, then the temperature; "-", SmartIR's "any",
// leaves one out). False for a name that is no cell.
struct cell {
    std::string_view mode, fan, swing, temp;
};
bool cell_of(const climate_header& h, std::string_view name, cell& c) {
    steps s{name};
    c = {};
    c.mode = s.next();
    if (s.done || !lists(h.modes, c.mode)) return false;
    if (h.fan_modes.kind == JSON_ARRAY) {
        c.fan = s.next();
        if (s.done || (c.fan != "-" && !lists(h.fan_modes, c.fan))) return false;
    }
    if (h.swing_modes.kind == JSON_ARRAY) {
        c.swing = s.next();
        if (s.done || (c.swing != "-" && !lists(h.swing_modes, c.swing))) return false;
    }
    c.temp = s.next();
    return s.done && (c.temp == "-" || is_temperature(c.temp));
}

// The first step that every name shares, a store's one device ("tv" of "tv/power" and
// "tv/mute"), or "vexlo" where they share none.
std::string_view shared_first_step(const library_area& a, std::size_t count) {
    std::string_view shared;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view name = entry_name(a, a.entries[a.order[k]]);
        const std::size_t slash = name.find('/');
        const std::string_view first = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
        if (first.empty() || (k != 0 && first != shared)) return "vexlo";
        shared = first;
    }
    return shared.empty() ? "vexlo"sv : shared;
}

void put_signal(json_writer& w, const library_area& a, const library_entry& e) {
    begin_object(w);
    key(w, "alias");
    put_string(w, entry_name(a, e));
    key(w, "pronto");
    put_string(w, text_of(a, e));
    if (e.sends != 1) {
        key(w, "send_count");
        put_number(w, e.sends);
    }
    key(w, "ditto_count");
    put_number(w, 0);
    key(w, "bypass_protocol");
    put_raw(w, "false");
    end_object(w);
}

// A wig: every code a signal, named by its alias; where the source was a climate device with an
// "off", its cells and "off" and "on" in the climate block instead.
void write_new_wig(library_area& a, json_writer& w) {
    const std::size_t count = written_entries(a);
    const climate_header& h = a.climate;
    const library_entry* off = nullptr;
    const library_entry* on = nullptr;
    if (h.present)
        for (std::size_t k = 0; k < count; ++k) {
            const library_entry& e = a.entries[a.order[k]];
            if (entry_name(a, e) == "off") off = &e;
            if (entry_name(a, e) == "on") on = &e;
        }
    const bool climate = off != nullptr;
    cell c{};
    const auto in_climate = [&](const library_entry& e) { return climate && (&e == off || &e == on || cell_of(h, entry_name(a, e), c)); };

    begin_object(w);
    key(w, "format");
    put_string(w, "hair-wig/3");
    key(w, "name");
    if (!a.title.empty()) put_string(w, a.title);
    else if (a.manufacturer.kind == JSON_STRING) put_value(w, a.manufacturer);
    else put_string(w, shared_first_step(a, count));
    if (a.manufacturer.kind == JSON_STRING) put_kept(w, "brand", a.manufacturer);
    if (const json_value model = first_string(a.models); model.kind == JSON_STRING) put_kept(w, "model", model);
    if (!a.device_kind.empty()) {
        key(w, "kind");
        put_string(w, a.device_kind);
    }
    key(w, "origin");
    put_string(w, "converted:vexlo");
    key(w, "signals");
    begin_array(w);
    for (std::size_t k = 0; k < count; ++k)
        if (!in_climate(a.entries[a.order[k]])) put_signal(w, a, a.entries[a.order[k]]);
    end_array(w);
    if (climate) {
        key(w, "climate");
        begin_object(w);
        for (const climate_field& f : climate_fields) put_kept(w, f.wig, h.*f.field);
        key(w, "off");
        put_string(w, text_of(a, *off));
        if (on != nullptr) {
            key(w, "on");
            put_string(w, text_of(a, *on));
        }
        key(w, "cells");
        begin_array(w);
        for (std::size_t k = 0; k < count; ++k) {
            const library_entry& e = a.entries[a.order[k]];
            if (&e == off || &e == on || !cell_of(h, entry_name(a, e), c)) continue;
            begin_object(w);
            key(w, "mode");
            put_string(w, c.mode);
            for (const auto& [name, value] : {std::pair{"fan"sv, c.fan}, std::pair{"swing"sv, c.swing}})
                if (!value.empty() && value != "-") {
                    key(w, name);
                    put_string(w, value);
                }
            if (c.temp != "-") {
                key(w, "temp");
                put_raw(w, c.temp);
            }
            key(w, "pronto");
            put_string(w, text_of(a, e));
            if (e.sends != 1) {
                key(w, "send_count");
                put_number(w, e.sends);
            }
            end_object(w);
        }
        end_array(w);
        end_object(w);
    }
    end_object(w);
}

}  // namespace

void write_library(run_context& run, library_kind kind, code_form form, channel& out) {
    library_area& a = run.library;
    json_writer w{&out};
    if (a.source == kind) {
        write_again(run, kind, form, w);
    } else {
        switch (kind) {
        case LIBRARY_HASTORE: write_new_hastore(a, w); break;
        case LIBRARY_SMARTIR: write_new_smartir(a, form, w); break;
        case LIBRARY_WIG: write_new_wig(a, w); break;
        case LIBRARY_NONE: break;
        }
    }
    put_char(out, '\n');
}

}  // namespace vexlo
