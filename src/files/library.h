#pragma once

// The files people keep their codes in, as JSON: Home Assistant's Broadlink codes store, SmartIR's
// device files and HAIR's wigs. A library file is read whole into the run's area and checked
// before anything is written; its codes are then named by their place in the file (a path of
// keys and list places joined by "/") and read by the reader of the form the file holds them in.
// A library is written from the codes gathered in the run, each as the form's writer writes it,
// once the source has been read: in the file's own layout where the source was a file of the
// same kind, else as the kind's writer lays a new file out.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "faults/fault.h"
#include "json/json.h"
#include "output.h"
#include "raw/ir_signal.h"

namespace vexlo {

struct run_context;

enum library_kind : std::uint8_t { LIBRARY_NONE, LIBRARY_HASTORE, LIBRARY_SMARTIR, LIBRARY_WIG };

// The forms a library holds a code in. Each is its format's own text, as the device's reader
// and writer make it; inside the library it is a JSON string.
enum code_form : std::uint8_t {
    FORM_NONE,              // no form a library holds
    FORM_BROADLINK_BASE64,  // a Broadlink packet in base64
    FORM_BROADLINK_HEX,     // a Broadlink packet in hexadecimal
    FORM_PRONTO,            // a learned Pronto code
    FORM_ESPHOME,           // a JSON list of signed microseconds, in a string: "[9000, -4500, 560]"
    FORM_TASMOTA,           // an IRsend payload: "38000,9000,4500,560"
    FORM_TUYA,              // a Tuya Zigbee code in base64
};

// The limits of a library: its codes, the bytes of their names (every name a path in full), and
// the bytes of the codes as the target writes them.
inline constexpr std::size_t library_most_codes = 65536;
inline constexpr std::size_t library_names_room = 8 * 1024 * 1024;
inline constexpr std::size_t library_texts_room = 16 * 1024 * 1024;
// A code's text and a name's key, unescaped out of the file, and one code's text as written.
inline constexpr std::size_t library_code_room = 256 * 1024;

// A JSON value of the file as an entry keeps it: json_value's view, without the default values
// that would have every entry of the run's area set up before the run begins.
struct kept_value {
    json_kind kind;
    const char* data;  // nullptr for none
    std::uint32_t size, line;
    [[nodiscard]] json_value value() const { return {kind, {data, size}, line}; }
};
[[nodiscard]] inline kept_value kept(const json_value& v) { return {v.kind, v.text.data(), static_cast<std::uint32_t>(v.text.size()), v.line}; }

// One code: its name (a path, "cool/low/22"), where its source stands in a file read (a JSON
// value, whose text is where the code is written again in the file's own layout), and its text as
// the target's form writes it, once made.
struct library_entry {
    std::uint32_t name_at, name_size;   // in names
    std::uint32_t text_at, text_size;   // in texts
    kept_value code;                    // of a file read; none for a code of another source
    kept_value holder;                  // a wig's signal or cell, whose counts go with the code
    std::uint32_t list_place;           // its place in a list of codes, from 1; 0 for a code alone
    std::uint8_t sends;                 // a wig's send_count, 1 for a code sent once
    bool written;                       // its text was made
};

// The names gathered and every path they lie under, by hash, so that no name is given twice and
// none is both a code's and a path to others ("tv" and "tv/power"); and, for each path, the
// first code under it, which orders the codes of one path together where a file nests them.
inline constexpr std::size_t library_path_slots = std::size_t{1} << 19;
struct library_paths {
    std::uint64_t hash[library_path_slots];  // 0 for an empty slot
    std::uint32_t first[library_path_slots];
    bool code[library_path_slots];           // a code's own name, not only a path to others
    std::size_t count;
};

// What a SmartIR file says of a climate device, that a wig's climate block says again and the
// other way round: its temperatures and its lists of modes.
struct climate_header {
    bool present;
    json_value min, max, precision, modes, fan_modes, swing_modes;
};

struct library_area {
    char text[json_largest_file];       // the file read
    std::size_t size;
    json_check_area check;
    library_entry entries[library_most_codes];
    std::size_t count;                  // entries gathered
    char names[library_names_room];
    std::size_t names_size;
    // The last name given a number ("walk_forward" of "walk_forward_7", where it stands in names)
    // and the number to try first for the next code of that name, so that a run of codes of one
    // name is numbered in one pass, not one more pass for each.
    std::size_t numbered_at, numbered_size;
    std::uint32_t numbered_next;
    char texts[library_texts_room];
    std::size_t texts_size;
    char refused_path[json_path_room];  // the path a refusal of the file's layout names
    char code[library_code_room];       // a code's text, unescaped
    char written[library_code_room];    // a code's text as its writer wrote it
    std::size_t written_size;
    std::uint32_t order[library_most_codes];   // the entries in the order a file writes them
    library_paths paths;

    // The source, where it was a library file: its kind, top value, form, and the fields a
    // file of another kind takes from it.
    library_kind source;
    json_value top;
    code_form source_form;
    json_value store_key;               // a store's key
    json_value controller;              // a SmartIR file's controller
    json_value name, brand, model, manufacturer, models;
    climate_header climate;
    // What a whole remote names the library it writes: a wig's name and kind.
    std::string_view title, device_kind;
    bool names_said;                    // the note that names stay behind was said
    bool paths_started;                 // the table of paths has been emptied in this run
};

// Starts a run's library: no source read, nothing gathered; and each library read or written
// in it, the table of paths emptied the first time.
void start_library(library_area& area);
void start_gathering(library_area& area);

// The text of a library source into the area: operand 3, where it begins (after white space)
// with "{", is the file's text itself; "-" is standard input, whole; anything else names the
// file to read. A file larger than json_largest_file is refused with its size, and one that
// cannot be read with the reason.
using input_reader = ssize_t (*)(run_context& run, char* buffer, std::size_t size);  // standard input
[[nodiscard]] fault load_library(run_context& run, std::string_view operand, input_reader read_input);

// Whether a text's start has the form of a kind's file, as -auto tells it: an object ("{" first)
// that holds the kind's mark, "hair-wig/" for a wig, "supportedController" for SmartIR, a
// "broadlink_remote_" key for a store.
[[nodiscard]] bool has_wig_form(std::string_view start);
[[nodiscard]] bool has_smartir_form(std::string_view start);
[[nodiscard]] bool has_hastore_form(std::string_view start);

// The codes of the file loaded, as a kind holds them: gathered as entries, each with its name,
// its JSON value and the form it is read in; the fault that refuses the file whole where its
// layout is not the kind's (figure 0 the line, name the path, as the JSON checker says it).
[[nodiscard]] fault gather_library(run_context& run, library_kind kind);

// The form a kind holds the codes of another type in, where it holds that form: SmartIR holds
// every form of its controllers, a wig Pronto codes, a store Broadlink packets.
[[nodiscard]] bool holds_form(library_kind kind, code_form form);

// A code's signal, read from its entry by the reader of the form given (the source's).
[[nodiscard]] signal_reading read_entry(run_context& run, const library_entry& e, code_form form);

// A code's name.
[[nodiscard]] std::string_view entry_name(const library_area& area, const library_entry& e);

// Writes a signal as a form into the entry's text, as a library of a kind holds it (a wig the
// whole signal's repeats as its send_count) (the form's writer, its text kept in the
// area); the writer's fault, or one of the area's, having kept nothing.
[[nodiscard]] fault write_entry(run_context& run, library_entry& e, library_kind kind, code_form form, const ir_signal& s);

// A code of another source, gathered for a library target: its name, or, for a signal without
// one, its command's name or "signal N".
[[nodiscard]] fault gather_signal(run_context& run, library_kind kind, const ir_signal& s);

// The form a kind writes its codes in: the source's where the target is a file of the source's
// kind, else the kind's own.
[[nodiscard]] code_form written_form(const library_area& area, library_kind kind);

// A whole library of the codes gathered, as a kind lays it out: the source file again, each code
// written in its new form and each code that was not left out, where the source was a file of the
// same kind or one that holds the form (SmartIR's controller and encoding changed to the form's);
// else a new file of the kind.
void write_library(run_context& run, library_kind kind, code_form form, channel& out);

// SmartIR's ESPHome codes: a JSON list of signed microseconds in a string, a pulse positive and a
// space negative; the signal, or why there is none.
[[nodiscard]] signal_reading esphome_signal(run_context& run, std::string_view list);
[[nodiscard]] fault put_esphome_list(run_context& run, const ir_signal& s);

}  // namespace vexlo
