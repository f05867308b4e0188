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

// One row per type, in the order of the usage text. Every type is a source, and every type but
// the one that tells a source's form is a target (its writer is null).
// The texts are character arrays rather than views, so that a position-independent binary has
// nothing to relocate in them when it starts.
struct type_row {
    char option[12];
    char usage[72];        // its description in the usage text
    model robot;           // the model its codes and names belong to; MODEL_NONE for a signal
    operand_kind operand;
    read_fn read;
    write_fn write;
};

void read_hex(conversion& c);
void read_name(conversion& c);
void read_uirt(conversion& c);
void read_pronto(conversion& c);
void read_raw(conversion& c);
void read_broadlink(conversion& c);
void read_flipper(conversion& c);
void read_sendir(conversion& c);
void read_auto(conversion& c);
[[nodiscard]] outcome write_hex(const value& v);
[[nodiscard]] outcome write_v1cmd(const value& v);
[[nodiscard]] outcome write_v2cmd(const value& v);
[[nodiscard]] outcome write_uirt(const value& v);
[[nodiscard]] outcome write_pronto(const value& v);
[[nodiscard]] outcome write_raw(const value& v);
[[nodiscard]] outcome write_broadlink(const value& v);
[[nodiscard]] outcome write_flipper(const value& v);
[[nodiscard]] outcome write_sendir(const value& v);

// The rows by position, for the rules that name a type.
enum type_index { TYPE_V1HEX, TYPE_V2HEX, TYPE_V1CMD, TYPE_V2CMD, TYPE_UIRT, TYPE_PRONTO, TYPE_RAW, TYPE_BROADLINK, TYPE_FLIPPER, TYPE_SENDIR, TYPE_AUTO };

inline constexpr type_row types[] = {
    // option    usage text                                                              model      operand         reader       writer
    {"-v1hex",  "sapien v1 hex code (8 bit)",                                           MODEL_V1,   OPERAND_CODE,   read_hex,    write_hex},
    {"-v2hex",  "sapien v2 hex code (12 bit)",                                          MODEL_V2,   OPERAND_CODE,   read_hex,    write_hex},
    {"-v1cmd",  "sapien v1 human-readable command string",                              MODEL_V1,   OPERAND_NAME,   read_name,   write_v1cmd},
    {"-v2cmd",  "sapien v2 human-readable command string",                              MODEL_V2,   OPERAND_NAME,   read_name,   write_v2cmd},
    {"-uirt",   "UIRT device specific format (UUIRTDRV_IRFMT_UUIRT)",                   MODEL_NONE, OPERAND_SIGNAL, read_uirt,   write_uirt},
    {"-pronto", "universal Pronto IR code format (UUIRTDRV_IRFMT_PRONTO)",              MODEL_NONE, OPERAND_SIGNAL, read_pronto, write_pronto},
    {"-raw",    "pulse and space durations in microseconds (ir-ctl, LIRC mode2)",      MODEL_NONE, OPERAND_SIGNAL, read_raw,    write_raw},
    {"-broadlink", "Broadlink IR packet in base64 (Home Assistant remote.send_command)", MODEL_NONE, OPERAND_SIGNAL, read_broadlink, write_broadlink},
    {"-flipper", "Flipper Zero infrared file (.ir)",                                     MODEL_NONE, OPERAND_SIGNAL, read_flipper, write_flipper},
    {"-sendir", "Global Cach\u00e9 sendir command (iTach)",                                   MODEL_NONE, OPERAND_SIGNAL, read_sendir, write_sendir},
    {"-auto",   "any of the forms above, told by its form (a source only)",             MODEL_NONE, OPERAND_SIGNAL, read_auto,   nullptr},
};

static_assert(std::string_view(types[TYPE_PRONTO].option) == "-pronto" && std::size(types) == TYPE_AUTO + 1);

[[nodiscard]] constexpr bool is_type(const type_row& row, type_index index) { return &row == &types[index]; }

// The row an option names, matched whole and case-sensitively: "-v1hex" -> its row; "-V1HEX"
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
    return &from != &to && !joins_models(from, to) && to.write != nullptr;
}

}  // namespace vexlo
