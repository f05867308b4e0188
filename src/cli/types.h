#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/sendir.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "files/hajson.h"
#include "files/library.h"
#include "faults/fault.h"
#include "irtext/signals.h"
#include "model.h"
#include "raw/ir_signal.h"
#include "raw/reader.h"
#include "raw/writer.h"

namespace vexlo {

struct run_context;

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
// and every fault that says why it made none to refuse_with(c, ...), in the order they belong in
// the output (a stream reads many). A writer writes the text of one value into the run's
// answers, or says why it cannot, having written nothing. Most signal types are their format's
// own functions: a reader of one text or line, a writer of a signal, and a test of the form of a
// first line for -auto.
using read_fn = void (*)(conversion& c);
using write_fn = fault (*)(run_context& run, const value& v);
using text_reader = signal_reading (*)(run_context& run, std::string_view text);
using next_reader = signal_reading (*)(run_context& run);  // the text's next code, where it holds more
using signal_writer = fault (*)(run_context& run, const ir_signal& s);
using tell_fn = bool (*)(std::string_view line);

enum operand_kind { OPERAND_CODE, OPERAND_NAME, OPERAND_SIGNAL };
enum type_role { SOURCE_AND_TARGET, SOURCE_ONLY, TARGET_ONLY };

// What "-" alone as operand 3 reads: nothing (it is the operand), a text a line of standard
// input, each read as operand 3 would be, or standard input whole, by the reader itself.
enum stream_kind { STREAM_NONE, STREAM_TEXTS, STREAM_INPUT };

// How -auto tells the type: never, by the form of the first line (the types' tests are tried in
// the table's order), by what the start of a file holds (a library's mark), or as what a text
// with a digit, or standard input, is when it has none of the forms. A robot's code or name is
// read as the target's robot where the target has one, and otherwise as the one robot whose form
// the line has; a line of both robots' forms is told as neither.
enum tell_rule { TOLD_NEVER, TOLD_BY_FORM, TOLD_BY_CONTENT, TOLD_OTHERWISE };

// What becomes of a library's names in a target: they stay behind, or are written as its signals'
// names (a Flipper file's, a list's comment, a picture's titles, a library's own), or before
// each answer ("tv/power: walk_forward").
enum names_kept { NAMES_LEFT, NAMES_KEPT, NAMES_LABELLED };

// The readers and writers of the conversion path that the rows name.
void read_hex(conversion& c);     // a code of the row's model
void read_name(conversion& c);    // a name of the row's model
void read_text(conversion& c);    // operand 3 as one text, by the row's text reader
void read_codes(conversion& c);   // a code a line, each by the row's text reader
void read_raw(conversion& c);     // durations, of the operands or standard input
void read_flipper(conversion& c); // a Flipper file
void read_auto(conversion& c);    // any of the forms, told by the rows' tests
void read_hajson(conversion& c);  // Home Assistant's and Zigbee2MQTT's JSON lines
void read_library(conversion& c); // a library file of the row's kind
void read_commands(conversion& c); // names or codes of the row's model, one a line, as -auto reads them
[[nodiscard]] fault write_v1hex(run_context& run, const value& v);
[[nodiscard]] fault write_v2hex(run_context& run, const value& v);
[[nodiscard]] fault write_v1cmd(run_context& run, const value& v);
[[nodiscard]] fault write_v2cmd(run_context& run, const value& v);

// The forms of a robot's codes and names, as -auto tells them: a line that begins with "0x" is a
// code, of whichever robot; a name is one of the model's commands. has_code_form("0x86") -> true;
// is_v1_name("walk_forward") -> true; is_v2_name("walk_forward") -> false.
[[nodiscard]] bool has_code_form(std::string_view line);
[[nodiscard]] bool is_v1_name(std::string_view line);
[[nodiscard]] bool is_v2_name(std::string_view line);

// A type is one row: its option and usage text, the name of its form where -auto lists the forms
// it reads, the model its codes and names belong to (MODEL_NONE for a signal), what its operand
// is, whether it is a source, a target or both, whether it is one of the first tool's six (whose
// rows among themselves are that tool's own, cli/first_tool.h), what "-" reads, how -auto tells
// it, its reader (and the text reader it calls, and the reader of the text's next code where
// one text may hold several) and its writer of values, or the writer of
// signals that writes its values; none for a target only or a source only. Then what becomes of
// a library's names in it, the form a library holds its codes in, and, for a library, its kind.
// The rows stand in the order of the usage text. The -svg target and the libraries have no
// writer: the picture is drawn, and a library written, once the source has been read
// (convert.cpp).
struct type_row {
    char option[12];
    char usage[72];  // its description in the usage text
    char form[12];   // the form's name in -auto's list, "" for a type -auto does not tell
    model robot;
    operand_kind operand;
    type_role role;
    bool legacy;
    stream_kind stream;
    tell_rule told;
    tell_fn tells;
    read_fn read;
    text_reader read_one;
    next_reader read_next;
    write_fn write;
    signal_writer write_signal;
    names_kept names;
    code_form held_as;
    library_kind library;
};

inline constexpr type_row types[] = {
    // option       usage text                                                              form          model       operand         role               legacy  "-" reads      -auto           form test            reader         text reader       next                   writer         signal writer  names           held as               library
    {"-v1hex",     "sapien v1 hex code (8 bit)",                                            "v1 code",    MODEL_V1,   OPERAND_CODE,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_BY_FORM,   has_code_form,       read_hex,      nullptr,          nullptr,                write_v1hex,   nullptr, NAMES_LABELLED, FORM_NONE,             LIBRARY_NONE},
    {"-v2hex",     "sapien v2 hex code (12 bit)",                                           "v2 code",    MODEL_V2,   OPERAND_CODE,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_BY_FORM,   has_code_form,       read_hex,      nullptr,          nullptr,                write_v2hex,   nullptr, NAMES_LABELLED, FORM_NONE,             LIBRARY_NONE},
    {"-v1cmd",     "sapien v1 human-readable command string",                               "v1 command", MODEL_V1,   OPERAND_NAME,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_BY_FORM,   is_v1_name,          read_name,     nullptr,          nullptr,                write_v1cmd,   nullptr, NAMES_LABELLED, FORM_NONE,             LIBRARY_NONE},
    {"-v2cmd",     "sapien v2 human-readable command string",                               "v2 command", MODEL_V2,   OPERAND_NAME,   SOURCE_AND_TARGET, true,   STREAM_NONE,   TOLD_BY_FORM,   is_v2_name,          read_name,     nullptr,          nullptr,                write_v2cmd,   nullptr, NAMES_LABELLED, FORM_NONE,             LIBRARY_NONE},
    {"-uirt",      "UIRT device specific format (UUIRTDRV_IRFMT_UUIRT)",                    "UIRT",       MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, true,   STREAM_TEXTS,  TOLD_BY_FORM,   has_uirt_form,       read_text,     uirt_signal,      nullptr,                nullptr,       signal_uirt, NAMES_LEFT,     FORM_NONE,             LIBRARY_NONE},
    {"-pronto",    "universal Pronto IR code format (UUIRTDRV_IRFMT_PRONTO)",               "Pronto",     MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, true,   STREAM_TEXTS,  TOLD_BY_FORM,   has_pronto_form,     read_text,     pronto_signal,    nullptr,                nullptr,       signal_pronto, NAMES_LEFT,     FORM_PRONTO,           LIBRARY_NONE},
    {"-raw",       "pulse and space durations in microseconds (ir-ctl, LIRC mode2)",       "durations",  MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_OTHERWISE, has_digit,           read_raw,      nullptr,          nullptr,                nullptr,       signal_list, NAMES_KEPT,     FORM_NONE,             LIBRARY_NONE},
    {"-broadlink", "Broadlink IR packet in base64 (Home Assistant remote.send_command)",   "Broadlink",  MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_broadlink_form,  read_codes,    broadlink_signal, broadlink_next_signal,  nullptr,       signal_broadlink, NAMES_LEFT,     FORM_BROADLINK_BASE64, LIBRARY_NONE},
    {"-flipper",   "Flipper Zero infrared file (.ir)",                                      "Flipper",    MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_flipper_form,    read_flipper,  nullptr,          nullptr,                nullptr,       signal_flipper, NAMES_KEPT,     FORM_NONE,             LIBRARY_NONE},
    {"-sendir",    "Global Cach\u00e9 sendir command (iTach)",                              "sendir",     MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_sendir_form,     read_codes,    sendir_signal,    nullptr,                nullptr,       signal_sendir, NAMES_LEFT,     FORM_NONE,             LIBRARY_NONE},
    {"-tuya",      "Tuya Zigbee IR code in base64 (Zigbee2MQTT ir_code_to_send)",           "Tuya",       MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_tuya_form,       read_codes,    tuya_signal,      nullptr,                nullptr,       signal_tuya, NAMES_LEFT,     FORM_TUYA,             LIBRARY_NONE},
    {"-tasmota",   "Tasmota IRsend command or received RawData line",                       "Tasmota",    MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_tasmota_form,    read_codes,    tasmota_signal,   nullptr,                nullptr,       signal_tasmota, NAMES_LEFT,     FORM_TASMOTA,          LIBRARY_NONE},
    {"-hajson",    "Home Assistant or Zigbee2MQTT JSON line of a code (MQTT)",             "HA JSON",    MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_FORM,   has_hajson_form,     read_hajson,   hajson_signal,    nullptr,                nullptr,       signal_hajson,    NAMES_LEFT,     FORM_NONE,             LIBRARY_NONE},
    {"-hastore",   "Home Assistant Broadlink codes store (.storage), every code named",     "HA store",   MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_CONTENT, has_hastore_form,   read_library,  nullptr,          nullptr,                nullptr,       nullptr,          NAMES_KEPT,     FORM_NONE,             LIBRARY_HASTORE},
    {"-smartir",   "SmartIR device file (JSON), every code named by its path",              "SmartIR",    MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_CONTENT, has_smartir_form,   read_library,  nullptr,          nullptr,                nullptr,       nullptr,          NAMES_KEPT,     FORM_NONE,             LIBRARY_SMARTIR},
    {"-wig",       "HAIR wig for Home Assistant's infrared platform (hair-wig/3)",          "HAIR wig",   MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET, false,  STREAM_INPUT,  TOLD_BY_CONTENT, has_wig_form,       read_library,  nullptr,          nullptr,                nullptr,       nullptr,          NAMES_KEPT,     FORM_NONE,             LIBRARY_WIG},
    {"-auto",      "any of the forms above, told by its form (a source only)",              "",           MODEL_NONE, OPERAND_SIGNAL, SOURCE_ONLY,       false,  STREAM_INPUT,  TOLD_NEVER,     nullptr,             read_auto,     nullptr,          nullptr,                nullptr,       nullptr, NAMES_LEFT,     FORM_NONE,             LIBRARY_NONE},
    {"-svg",       "a timing diagram of the frames, an SVG picture (a target only)",        "",           MODEL_NONE, OPERAND_SIGNAL, TARGET_ONLY,       false,  STREAM_NONE,   TOLD_NEVER,     nullptr,             nullptr,       nullptr,          nullptr,                nullptr,       nullptr, NAMES_KEPT,     FORM_NONE,             LIBRARY_NONE},
};

// The type an option names, matched whole and case-sensitively: "-v1hex" -> its row; "-V1HEX"
// and "-commands" -> nothing.
[[nodiscard]] constexpr const type_row* find_type(std::string_view option) {
    for (const type_row& row : types)
        if (std::string_view(row.option) == option) return &row;
    return nullptr;
}

// The rows that the conversion path treats apart: Pronto texts, gathered over lines from
// standard input, -auto, which hands its text on to the conversion of the type it told, and the
// picture.
inline constexpr const type_row& pronto_type = *find_type("-pronto");
inline constexpr const type_row& auto_type = *find_type("-auto");
inline constexpr const type_row& svg_type = *find_type("-svg");

[[nodiscard]] constexpr bool is_legacy(const type_row& type) { return type.legacy; }

// The reader and the writer of a type.
void read_as(const type_row& type, conversion& c);
[[nodiscard]] fault write_as(const type_row& type, run_context& run, const value& v);

// The type -auto tells a text to be by the form of its first line that is no blank or comment
// line, converted to a target of a robot's model (MODEL_NONE for a target of signals):
// type_of_form("0000 006A ...") -> the row of -pronto; type_of_form("stop", MODEL_V1) -> the row
// of -v1cmd. Where the line has the form of both robots' codes or names and the target names
// neither robot, the type is the first robot's and also the other's: type_of_form("0x86") ->
// {-v1hex, -v2hex}. For none of the forms -auto reads, nothing.
struct told_form {
    const type_row* type;
    const type_row* also;  // the other robot's row the line is as much, or nullptr
};
[[nodiscard]] told_form type_of_form(std::string_view text, model target = MODEL_NONE);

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

// A pair converts unless it joins two models, or a type to itself (but for a library, which is
// written again with its codes as its writer writes them), or its target has no writer.
[[nodiscard]] constexpr bool joins_models(const type_row& from, const type_row& to) {
    return from.robot != MODEL_NONE && to.robot != MODEL_NONE && from.robot != to.robot;
}
[[nodiscard]] constexpr bool converts(const type_row& from, const type_row& to) {
    return (&from != &to || from.library != LIBRARY_NONE) && !joins_models(from, to) && from.role != TARGET_ONLY && to.role != SOURCE_ONLY;
}

}  // namespace vexlo
