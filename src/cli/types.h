#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model.h"
#include "outcome.h"
#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "irtext/signals.h"
#include "raw/ir_signal.h"
#include "raw/reader.h"
#include "raw/writer.h"

namespace vexlo {

// What a reader makes and a writer takes: a command code of a model, or a signal.
enum value_kind { VALUE_CODE, VALUE_SIGNAL };
struct value {
    value_kind kind;
    std::int32_t code;  // VALUE_CODE: the code, of robot's model (MODEL_NONE when a text decoder gave it)
    model robot;
    ir_signal frames;  // VALUE_SIGNAL
};

struct conversion;

// A reader takes operand 3 on (c.operands) and hands every value it makes to deliver(c, ...),
// and every fault that says why it made none to answer(c, ...), in the order they belong in the
// output (a stream reads many). A writer makes the text of one value, or says why it cannot.
// Most signal types are their format's own functions: a reader of one text or line, a writer of
// a signal, and a test of the form for -auto.
using read_fn = void (*)(conversion& c);
using write_fn = outcome (*)(const value& v);
using text_reader = signal_reading (*)(std::string_view text);
using signal_writer = outcome (*)(const ir_signal& s);
using tell_fn = bool (*)(std::string_view text);

enum operand_kind { OPERAND_CODE, OPERAND_NAME, OPERAND_SIGNAL };
enum type_role { SOURCE_AND_TARGET, SOURCE_ONLY, TARGET_ONLY };

// What "-" alone as operand 3 reads: nothing (it is the operand), a text a line of standard
// input, each read as operand 3 would be, or standard input whole, by the reader itself.
enum stream_kind { STREAM_NONE, STREAM_TEXTS, STREAM_INPUT };

// How -auto tells the type: never, by its form (the types' tests are tried in the table's
// order), or as what a text with a digit, or standard input, is when it has none of the forms.
enum tell_rule { TOLD_NEVER, TOLD_BY_FORM, TOLD_OTHERWISE };

// The readers and writers of the conversion path that the rows name.
void read_hex(conversion& c);     // a code of the row's model
void read_name(conversion& c);    // a name of the row's model
void read_text(conversion& c);    // operand 3 as one text, by the row's text reader
void read_codes(conversion& c);   // a code a line, each by the row's text reader
void read_raw(conversion& c);     // durations, of the operands or standard input
void read_flipper(conversion& c); // a Flipper file
void read_auto(conversion& c);    // any of the forms, told by the rows' tests
[[nodiscard]] outcome write_v1hex(const value& v);
[[nodiscard]] outcome write_v2hex(const value& v);
[[nodiscard]] outcome write_v1cmd(const value& v);
[[nodiscard]] outcome write_v2cmd(const value& v);
[[nodiscard]] outcome write_raw(const value& v);      // lists of a run stand apart
[[nodiscard]] outcome write_flipper(const value& v);  // a run's signals are one file

// A type is one row: its option and usage text, the model its codes and names belong to
// (MODEL_NONE for a signal), what its operand is, whether it is a source, a target or both,
// whether it is one of the first tool's six (whose rows keep every byte of its answers, its
// notes and refusals among them on standard output), what "-" reads, how -auto tells it, its
// reader (and the text reader it calls) and its writer of values, or the writer of signals
// that writes its values; none for a target only or a source only. The rows stand in the
// order of the usage text. The -svg target has no writer: the picture is drawn once the source
// has been read (convert.cpp).
struct type_row {
    char option[12];
    char usage[72];  // its description in the usage text
    model robot;
    operand_kind operand;
    type_role role;
    bool legacy;
    stream_kind stream;
    tell_rule told;
    tell_fn tells;
    read_fn read;
    text_reader read_one;
    write_fn write;
    signal_writer write_signal;
};

inline constexpr type_row types[] = {
    // option       usage text                                                              model       operand         role               legacy  "-" reads      -auto           form test            reader         text reader       writer         signal writer
    {"-v1hex",     "sapien v1 hex code (8 bit)",                                            MODEL_V1,   OPERAND_CODE,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_NEVER,     nullptr,             read_hex,      nullptr,          write_v1hex,   nullptr},
    {"-v2hex",     "sapien v2 hex code (12 bit)",                                           MODEL_V2,   OPERAND_CODE,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_NEVER,     nullptr,             read_hex,      nullptr,          write_v2hex,   nullptr},
    {"-v1cmd",     "sapien v1 human-readable command string",                               MODEL_V1,   OPERAND_NAME,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_NEVER,     nullptr,             read_name,     nullptr,          write_v1cmd,   nullptr},
    {"-v2cmd",     "sapien v2 human-readable command string",                               MODEL_V2,   OPERAND_NAME,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_NEVER,     nullptr,             read_name,     nullptr,          write_v2cmd,   nullptr},
    {"-uirt",      "UIRT device specific format (UUIRTDRV_IRFMT_UUIRT)",                    MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, true,   STREAM_TEXTS,  TOLD_BY_FORM,   has_uirt_form,       read_text,     uirt_signal,      nullptr,       signal_uirt},
    {"-pronto",    "universal Pronto IR code format (UUIRTDRV_IRFMT_PRONTO)",               MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, true,   STREAM_TEXTS,  TOLD_BY_FORM,   has_pronto_form,     read_text,     pronto_signal,    nullptr,       signal_pronto},
    {"-raw",       "pulse and space durations in microseconds (ir-ctl, LIRC mode2)",       MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_OTHERWISE, has_digit,           read_raw,      nullptr,          write_raw,     nullptr},
    {"-broadlink", "Broadlink IR packet in base64 (Home Assistant remote.send_command)",   MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_broadlink_form,  read_codes,    broadlink_signal, nullptr,       signal_broadlink},
    {"-flipper",   "Flipper Zero infrared file (.ir)",                                      MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_flipper_form,    read_flipper,  nullptr,          write_flipper, nullptr},
    {"-sendir",    "Global Cach\u00e9 sendir command (iTach)",                              MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_sendir_form,     read_codes,    sendir_signal,    nullptr,       signal_sendir},
    {"-tuya",      "Tuya Zigbee IR code in base64 (Zigbee2MQTT ir_code_to_send)",           MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_tuya_form,       read_codes,    tuya_signal,      nullptr,       signal_tuya},
    {"-tasmota",   "Tasmota IRsend command or received RawData line",                       MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_tasmota_form,    read_codes,    tasmota_signal,   nullptr,       signal_tasmota},
    {"-auto",      "any of the forms above, told by its form (a source only)",              MODEL_NONE, OPERAND_SIGNAL, SOURCE_ONLY,       false,  STREAM_INPUT,  TOLD_NEVER,     nullptr,             read_auto,     nullptr,          nullptr,       nullptr},
    {"-svg",       "a timing diagram of the frames, an SVG picture (a target only)",        MODEL_NONE, OPERAND_SIGNAL, TARGET_ONLY,       false,  STREAM_NONE,   TOLD_NEVER,     nullptr,             nullptr,       nullptr,          nullptr,       nullptr},
};

// The type an option names, matched whole and case-sensitively: "-v1hex" -> its row; "-V1HEX"
// and "-commands" -> nothing.
[[nodiscard]] constexpr const type_row* find_type(std::string_view option) {
    for (const type_row& row : types)
        if (std::string_view(row.option) == option) return &row;
    return nullptr;
}

// The rows that the conversion path treats apart: the first tool's texts, whose rows keep its
// own readers and writers (legacy_rows.h), -auto, which hands its text on to the conversion of
// the type it told, and the picture.
inline constexpr const type_row& v1hex_type = *find_type("-v1hex");
inline constexpr const type_row& v1cmd_type = *find_type("-v1cmd");
inline constexpr const type_row& uirt_type = *find_type("-uirt");
inline constexpr const type_row& pronto_type = *find_type("-pronto");
inline constexpr const type_row& auto_type = *find_type("-auto");
inline constexpr const type_row& svg_type = *find_type("-svg");

[[nodiscard]] constexpr bool is_legacy(const type_row& type) { return type.legacy; }

// The reader and the writer of a type.
void read_as(const type_row& type, conversion& c);
[[nodiscard]] outcome write_as(const type_row& type, const value& v);

// The type -auto tells a text to be by its form, or nothing for none of the forms it reads:
// type_of_form("0000 006A ...") -> the row of -pronto.
[[nodiscard]] const type_row* type_of_form(std::string_view text);

// The writers' state of a run (a Flipper file's header is written once), made new for the next.
void start_writers();
void start_raw_lists();

// The operands that ask for something other than a conversion, and what each asks for: a
// listing, the LIRC file, the help and the version stand alone; -export takes its format and
// what follows.
enum sole_request { SOLE_V1_LISTING, SOLE_V2_LISTING, SOLE_LIRCD, SOLE_EXPORT, SOLE_HELP, SOLE_VERSION };
struct sole_row {
    char option[12];
    sole_request request;
};
inline constexpr sole_row sole_operands[] = {
    {"-commands", SOLE_V1_LISTING}, {"-commandsv2", SOLE_V2_LISTING}, {"-lircd", SOLE_LIRCD},
    {"-export", SOLE_EXPORT},       {"-h", SOLE_HELP},                 {"--help", SOLE_HELP},
    {"-?", SOLE_HELP},              {"/?", SOLE_HELP},                 {"-V", SOLE_VERSION},
    {"--version", SOLE_VERSION},
};

[[nodiscard]] constexpr const sole_row* find_sole(std::string_view option) {
    for (const sole_row& row : sole_operands)
        if (std::string_view(row.option) == option) return &row;
    return nullptr;
}

// A pair converts unless it joins two models, or a type to itself, or its target has no writer.
[[nodiscard]] constexpr bool joins_models(const type_row& from, const type_row& to) {
    return from.robot != MODEL_NONE && to.robot != MODEL_NONE && from.robot != to.robot;
}
[[nodiscard]] constexpr bool converts(const type_row& from, const type_row& to) {
    return &from != &to && !joins_models(from, to) && from.role != TARGET_ONLY && to.role != SOURCE_ONLY;
}

}  // namespace vexlo
