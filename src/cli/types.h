#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model.h"
#include "outcome.h"
#include "raw/ir_signal.h"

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
// and every line that says why it made none to answer(c, ...), in the order they belong in the
// output (a stream reads many). A writer makes the text of one value, or says why it cannot.
using read_fn = void (*)(conversion& c);
using write_fn = outcome (*)(const value& v);

enum operand_kind { OPERAND_CODE, OPERAND_NAME, OPERAND_SIGNAL };
enum type_role { SOURCE_AND_TARGET, SOURCE_ONLY, TARGET_ONLY };

// One row per type, in the order of the usage text; its reader and writer stand in read_as and
// write_as, by its position. The texts are character arrays rather than views, and the
// functions are named in a switch rather than held here, so that a position-independent binary
// has nothing of the table to relocate when it starts (bench/README.md).
struct type_row {
    char option[12];
    char usage[72];        // its description in the usage text
    model robot;           // the model its codes and names belong to; MODEL_NONE for a signal
    operand_kind operand;
    type_role role;
};

enum type_index {
    TYPE_V1HEX, TYPE_V2HEX, TYPE_V1CMD, TYPE_V2CMD, TYPE_UIRT, TYPE_PRONTO, TYPE_RAW, TYPE_BROADLINK, TYPE_FLIPPER, TYPE_SENDIR, TYPE_TUYA, TYPE_TASMOTA,
    TYPE_AUTO, TYPE_SVG,
};

inline constexpr type_row types[] = {
    // option       usage text                                                              model       operand         role
    {"-v1hex",     "sapien v1 hex code (8 bit)",                                            MODEL_V1,   OPERAND_CODE,   SOURCE_AND_TARGET},
    {"-v2hex",     "sapien v2 hex code (12 bit)",                                           MODEL_V2,   OPERAND_CODE,   SOURCE_AND_TARGET},
    {"-v1cmd",     "sapien v1 human-readable command string",                               MODEL_V1,   OPERAND_NAME,   SOURCE_AND_TARGET},
    {"-v2cmd",     "sapien v2 human-readable command string",                               MODEL_V2,   OPERAND_NAME,   SOURCE_AND_TARGET},
    {"-uirt",      "UIRT device specific format (UUIRTDRV_IRFMT_UUIRT)",                    MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-pronto",    "universal Pronto IR code format (UUIRTDRV_IRFMT_PRONTO)",               MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-raw",       "pulse and space durations in microseconds (ir-ctl, LIRC mode2)",       MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-broadlink", "Broadlink IR packet in base64 (Home Assistant remote.send_command)",   MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-flipper",   "Flipper Zero infrared file (.ir)",                                      MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-sendir",    "Global Cach\u00e9 sendir command (iTach)",                              MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-tuya",      "Tuya Zigbee IR code in base64 (Zigbee2MQTT ir_code_to_send)",           MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-tasmota",   "Tasmota IRsend command or received RawData line",                       MODEL_NONE, OPERAND_SIGNAL, SOURCE_AND_TARGET},
    {"-auto",      "any of the forms above, told by its form (a source only)",              MODEL_NONE, OPERAND_SIGNAL, SOURCE_ONLY},
    {"-svg",       "a timing diagram of the frames, an SVG picture (a target only)",        MODEL_NONE, OPERAND_SIGNAL, TARGET_ONLY},
};
static_assert(std::string_view(types[TYPE_PRONTO].option) == "-pronto" && std::size(types) == TYPE_SVG + 1);

[[nodiscard]] constexpr type_index index_of(const type_row& type) { return static_cast<type_index>(&type - types); }
[[nodiscard]] constexpr bool is_type(const type_row& type, type_index index) { return &type == &types[index]; }

// The first six types are the legacy ones: their rows keep every byte of the first tool's
// answers, its notes and refusals among them on standard output.
[[nodiscard]] constexpr bool is_legacy(const type_row& type) { return index_of(type) <= TYPE_PRONTO; }

// The reader and the writer of a type.
void read_as(const type_row& type, conversion& c);
[[nodiscard]] outcome write_as(const type_row& type, const value& v);

// The type -auto tells a text to be by its form, or nothing for none of the forms it reads:
// type_of_form("0000 006A ...") -> the row of -pronto.
[[nodiscard]] const type_row* type_of_form(std::string_view text);

// The writers' state of a run (a Flipper file's header is written once), made new for the next.
void start_writers();
void start_raw_lists();

void read_hex(conversion& c);
void read_name(conversion& c);
void read_uirt(conversion& c);
void read_pronto(conversion& c);
void read_raw(conversion& c);
void read_broadlink(conversion& c);
void read_flipper(conversion& c);
void read_sendir(conversion& c);
void read_tuya(conversion& c);
void read_tasmota(conversion& c);
void read_auto(conversion& c);
[[nodiscard]] outcome write_hex(const value& v, model robot);
[[nodiscard]] outcome write_v1cmd(const value& v);
[[nodiscard]] outcome write_v2cmd(const value& v);
[[nodiscard]] outcome write_uirt(const value& v);
[[nodiscard]] outcome write_pronto(const value& v);
[[nodiscard]] outcome write_raw(const value& v);
[[nodiscard]] outcome write_broadlink(const value& v);
[[nodiscard]] outcome write_flipper(const value& v);
[[nodiscard]] outcome write_sendir(const value& v);
[[nodiscard]] outcome write_tuya(const value& v);
[[nodiscard]] outcome write_tasmota(const value& v);

// The type an option names, matched whole and case-sensitively: "-v1hex" -> its row; "-V1HEX"
// and "-commands" -> nothing.
[[nodiscard]] constexpr const type_row* find_type(std::string_view option) {
    for (const type_row& row : types)
        if (std::string_view(row.option) == option) return &row;
    return nullptr;
}

// The operands that stand alone, and what each asks for.
enum sole_request { SOLE_V1_LISTING, SOLE_V2_LISTING, SOLE_LIRCD, SOLE_HELP, SOLE_VERSION };
struct sole_row {
    char option[12];
    sole_request request;
};
inline constexpr sole_row sole_operands[] = {
    {"-commands", SOLE_V1_LISTING}, {"-commandsv2", SOLE_V2_LISTING}, {"-lircd", SOLE_LIRCD},
    {"-h", SOLE_HELP},              {"--help", SOLE_HELP},             {"-?", SOLE_HELP},
    {"/?", SOLE_HELP},              {"-V", SOLE_VERSION},              {"--version", SOLE_VERSION},
};

// A pair converts unless it joins two models, or a type to itself, or its target has no writer.
[[nodiscard]] constexpr bool joins_models(const type_row& from, const type_row& to) {
    return from.robot != MODEL_NONE && to.robot != MODEL_NONE && from.robot != to.robot;
}
[[nodiscard]] constexpr bool converts(const type_row& from, const type_row& to) {
    return &from != &to && !joins_models(from, to) && from.role != TARGET_ONLY && to.role != SOURCE_ONLY;
}

}  // namespace vexlo
