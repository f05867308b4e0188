#include <algorithm>
#include <span>

#include "catalogue/catalogue.h"
#include "devices/base64.h"
#include "devices/broadlink.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "irtext/put_text.h"
#include "irtext/signals.h"
#include "kinds.h"
#include "library.h"
#include "names.h"
#include "raw/signal_builder.h"
#include "raw/writer.h"
#include "run/context.h"
#include "run/say.h"
#include "timings.h"
#include "white_space.h"

namespace vexlo {
namespace {

using namespace std::string_view_literals;

// Whether a text's start is an object holding a mark.
bool is_object_with(std::string_view start, std::string_view mark) {
    return without_bom(trimmed_front(start)).starts_with('{') && start.find(mark) != std::string_view::npos;
}

// Bytes a writer writes, caught in the area rather than written out.
void catch_written(void* to, int, std::string_view bytes) {
    library_area& a = *static_cast<library_area*>(to);
    if (bytes.size() > sizeof a.written - a.written_size) {
        a.written_size = sizeof a.written + 1;  // more than the area holds
        return;
    }
    std::copy(bytes.begin(), bytes.end(), a.written + a.written_size);
    a.written_size += bytes.size();
}

// The text a writer writes into the run's answers, caught in the area's written buffer.
template <typename Write>
fault caught(run_context& run, Write&& write) {
    library_area& a = run.library;
    channel& out = run.out;
    flush(out);
    const output_sink* const sink = out.sink;
    const output_sink catcher{catch_written, &a};
    out.sink = &catcher;
    a.written_size = 0;
    const fault f = write();
    flush(out);
    out.sink = sink;
    if (!failed(f) && a.written_size > sizeof a.written) return {FAULT_LIBRARY_CODE_TOO_LONG, 0, {sizeof a.written}};
    return f;
}

// A signal in a form, written into the run's answers by the form's writer.
fault write_form(run_context& run, code_form form, const ir_signal& s) {
    switch (form) {
    case FORM_BROADLINK_BASE64:
    case FORM_BROADLINK_HEX: return signal_broadlink(run, s);
    case FORM_PRONTO: return signal_pronto(run, s);
    case FORM_ESPHOME: return put_esphome_list(run, s);
    case FORM_TASMOTA: {
        if (const fault f = irsend_fault(carrier_of(s).hz, s, PAYLOAD_ALONE); failed(f)) return f;
        put_irsend_payload(run.out, carrier_to_write(run, s), s, PAYLOAD_ALONE);
        return {};
    }
    case FORM_TUYA: return signal_tuya(run, s);
    case FORM_NONE: break;
    }
    return {FAULT_UNSUPPORTED};
}

// A code's text in a form, read by the form's reader.
signal_reading read_form(run_context& run, code_form form, std::string_view text) {
    switch (form) {
    case FORM_BROADLINK_BASE64:
    case FORM_BROADLINK_HEX: return broadlink_signal(run, text);
    case FORM_PRONTO: return pronto_signal(run, text);
    case FORM_ESPHOME: return esphome_signal(run, text);
    case FORM_TASMOTA: return tasmota_signal(run, text);
    case FORM_TUYA: return tuya_signal(run, text);
    case FORM_NONE: break;
    }
    return refused_signal({FAULT_UNSUPPORTED});
}

// A Broadlink packet's base64, as its bytes in lower-case hexadecimal, in place.
std::size_t hex_of_base64(library_area& a) {
    const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(a.code), sizeof a.code / 2);
    const std::size_t n = base64_read({a.written, a.written_size}, bytes).value_or(0);  // the writer's own base64
    for (std::size_t i = 0; i < n; ++i) put_hex_byte(a.written + 2 * i, bytes[i]);
    return 2 * n;
}

// A wig's count, where its signal or cell has one: the whole number from least to most, or the
// fault that refuses the code.
struct count_reading {
    std::uint32_t n;
    fault why;
};
count_reading wig_count(const json_value& holder, std::string_view name, std::uint32_t least, std::uint32_t most, std::uint32_t otherwise) {
    const std::optional<json_value> v = find_member(holder, name);
    if (!v) return {otherwise, {}};
    const std::optional<std::int64_t> n = json_integer(*v);
    if (!n || *n < least || *n > most) return {0, {.kind = FAULT_LIBRARY_FIELD_RANGE, .figures = {0, least, most}, .word = v->text, .name = name}};
    return {static_cast<std::uint32_t>(*n), {}};
}

// An NEC repeat frame, as HAIR appends one for each of a signal's dittos: after the frame its
// first follows, then every 108 ms.
constexpr std::uint32_t ditto_durations[] = {9000, 2250, 560};
constexpr std::uint32_t first_ditto_gap_us = 41000, ditto_gap_us = 96000;

// A wig's counts applied to the signal read of its code: the dittos appended, then the whole
// sent send_count times.
signal_reading with_wig_counts(run_context& run, const library_entry& e, signal_reading r) {
    const count_reading sends = wig_count(e.holder.value(), "send_count", 1, wig_most_sends, 1);
    if (failed(sends.why)) return refused_signal(sends.why);
    const count_reading dittos = wig_count(e.holder.value(), "ditto_count", 0, wig_most_dittos, 0);
    if (failed(dittos.why)) return refused_signal(dittos.why);
    if (dittos.n != 0) {
        const std::optional<json_value> bypass = find_member(e.holder.value(), "bypass_protocol");
        if (bypass && json_boolean(*bypass).value_or(false)) {
            const library_area& a = run.library;
            say(run, {FAULT_LIBRARY_WIG_EXCLUSIVE}, {e.holder.line, static_cast<std::uint32_t>(&e - a.entries + 1), entry_name(a, e)});
        }
    }
    signal_area& area = run.signal;
    if (dittos.n != 0 && r.value.frames == area.frames) {
        raw_frame& last = area.frames[area.count - 1];
        if (last.gap_us == 0) last.gap_us = first_ditto_gap_us;
        const std::uint32_t carrier = last.carrier_hz;
        for (std::uint32_t i = 0; i < dittos.n; ++i) {
            const raw_frame ditto{ditto_durations, std::size(ditto_durations), static_cast<std::uint32_t>(area.count + 1), carrier, ditto_gap_us, 0, nullptr};
            add_frame(area, ditto);
        }
        if (failed(area.refusal)) return refused_signal(area.refusal);
        if (r.value.repeat_from == r.value.count) r.value.repeat_from = area.count;  // no part of it repeated
        r.value.count = area.count;
    }
    if (sends.n > 1) {
        r.value.repeat_from = 0;
        r.value.repeats = sends.n - 1;
    }
    return r;
}

}  // namespace

bool has_wig_form(std::string_view start) { return is_object_with(start, "\"hair-wig/"); }
bool has_smartir_form(std::string_view start) { return is_object_with(start, "\"supportedController\""); }
bool has_hastore_form(std::string_view start) { return is_object_with(start, "\"broadlink_remote_") && start.find("\"data\"") != std::string_view::npos; }

void start_library(library_area& a) {
    a.count = a.names_size = a.texts_size = 0;
    a.numbered_at = a.numbered_size = 0;
    a.numbered_next = 2;
    a.source = LIBRARY_NONE;
    a.source_form = FORM_NONE;
    a.top = a.store_key = a.controller = a.name = a.brand = a.model = a.manufacturer = a.models = {};
    a.climate = {};
    a.title = a.device_kind = {};
    a.names_said = a.paths_started = false;
}

void start_gathering(library_area& a) {
    if (a.paths_started) return;
    start_paths(a.paths);
    a.paths_started = true;
}

bool holds_form(library_kind kind, code_form form) {
    if (kind == LIBRARY_SMARTIR) return std::any_of(std::begin(smartir_encodings), std::end(smartir_encodings), [form](const smartir_encoding& e) { return e.form == form; });
    return kind != LIBRARY_NONE && form != FORM_NONE && library_of(kind).own == form;
}

code_form written_form(const library_area& a, library_kind kind) { return a.source == kind ? a.source_form : library_of(kind).own; }

std::string_view entry_name(const library_area& a, const library_entry& e) { return {a.names + e.name_at, e.name_size}; }

signal_reading read_entry(run_context& run, const library_entry& e, code_form form) {
    library_area& a = run.library;
    if (e.code.kind != JSON_STRING) return refused_signal({.kind = FAULT_LIBRARY_CODE_NOT_TEXT, .word = e.code.value().text});
    const std::optional<std::string_view> text = json_string(e.code.value(), {a.code, sizeof a.code});
    if (!text) return refused_signal({FAULT_LIBRARY_CODE_TOO_LONG, 0, {sizeof a.code}});
    const signal_reading r = read_form(run, form, *text);
    if (failed(r.why) || e.holder.kind != JSON_OBJECT) return r;
    return with_wig_counts(run, e, r);
}

fault write_entry(run_context& run, library_entry& e, library_kind kind, code_form form, const ir_signal& s) {
    library_area& a = run.library;
    // A wig sends a whole signal again by its count, up to HAIR's most; any other repeats are
    // written out in the code.
    ir_signal sent = s;
    std::uint8_t sends = 1;
    if (kind == LIBRARY_WIG && s.repeats != 0 && s.repeat_from == 0 && s.repeats < wig_most_sends) {
        sends = static_cast<std::uint8_t>(s.repeats + 1);
        sent.repeats = 0;
    }
    if (const fault f = caught(run, [&] { return write_form(run, form, sent); }); failed(f)) return f;
    // A Pronto text ends with the space after its last word, as the command line writes it; a
    // library's string holds the words alone.
    if (form == FORM_PRONTO)
        while (a.written_size != 0 && a.written[a.written_size - 1] == ' ') --a.written_size;
    const std::size_t size = form == FORM_BROADLINK_HEX ? hex_of_base64(a) : a.written_size;
    if (size > sizeof a.texts - a.texts_size) return {FAULT_LIBRARY_TEXTS_FULL, 0, {e.code.line, sizeof a.texts}};
    std::copy_n(a.written, size, a.texts + a.texts_size);
    e.text_at = static_cast<std::uint32_t>(a.texts_size);
    e.text_size = static_cast<std::uint32_t>(size);
    a.texts_size += size;
    e.sends = sends;
    e.written = true;
    return {};
}

fault gather_signal(run_context& run, library_kind kind, const ir_signal& s) {
    library_area& a = run.library;
    start_gathering(a);
    if (a.count == library_most_codes) return {FAULT_LIBRARY_TOO_MANY_CODES, 0, {0, library_most_codes}};
    library_entry& e = a.entries[a.count];
    e = {};
    e.sends = 1;
    if (const fault f = write_entry(run, e, kind, written_form(a, kind), s); failed(f)) return f;
    // A signal without a name of its own is named by its command, or by its place.
    std::string_view name = s.signal_name;
    std::optional<name_text> command;
    char numbered[7 + longest_decimal] = "signal_";
    if (name.empty() && s.count != 0)
        if (const frame_reading reading = read_robot_frame(s.frames[0]); reading.command) command = command_name(reading.command->code, reading.command->robot);
    if (name.empty()) name = command ? text(*command) : std::string_view(numbered, static_cast<std::size_t>(put_decimal(numbered + 7, a.count + 1) - numbered));
    if (const fault f = give_name(a, e, name, 0); failed(f)) return f;
    ++a.count;
    return {};
}

signal_reading esphome_signal(run_context& run, std::string_view list) {
    library_area& a = run.library;
    if (fault f = json_check(list, a.check); failed(f)) {
        f.figures[0] = 0;  // the code's own line, not the line inside it
        return refused_signal(f);
    }
    const json_value top = json_document(list);
    if (top.kind != JSON_ARRAY) return refused_signal({.kind = FAULT_LIBRARY_NOT_LIST, .name = "the code"});
    return timings_signal(run, top, 0);
}

fault put_esphome_list(run_context& run, const ir_signal& s) {
    if (s.count == 0) return {FAULT_RAW_NO_DURATIONS};
    put_timings(run.out, s, ", ");
    return {};
}

}  // namespace vexlo
