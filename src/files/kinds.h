#pragma once

#include <string_view>

#include "library.h"

namespace vexlo {

// SmartIR's controllers and the encodings of their codes whose form vexlo reads, as a device
// file names them ("supportedController", "commandsEncoding"). A form that several hold is
// written under the first of them, unless the file's own controller holds it.
struct smartir_encoding {
    char controller[12];
    char encoding[8];
    code_form form;
};
inline constexpr smartir_encoding smartir_encodings[] = {
    // controller    encoding   form
    {"Broadlink",   "Base64",  FORM_BROADLINK_BASE64},
    {"Broadlink",   "Hex",     FORM_BROADLINK_HEX},
    {"Broadlink",   "Pronto",  FORM_PRONTO},
    {"Xiaomi",      "Pronto",  FORM_PRONTO},
    {"LOOKin",      "Pronto",  FORM_PRONTO},
    {"ESPHome",     "Raw",     FORM_ESPHOME},
    {"MQTT",        "Raw",     FORM_TASMOTA},
    {"UFOR11",      "Raw",     FORM_TUYA},
};

// Each kind of library: what a refusal calls a file of it, and the form it writes the codes of
// another source in.
struct library_row {
    library_kind kind;
    char title[36];
    code_form own;
};
inline constexpr library_row library_rows[] = {
    {LIBRARY_HASTORE, "a Home Assistant Broadlink store", FORM_BROADLINK_BASE64},
    {LIBRARY_SMARTIR, "a SmartIR device file",            FORM_BROADLINK_BASE64},
    {LIBRARY_WIG,     "a HAIR wig",                       FORM_PRONTO},
};

[[nodiscard]] constexpr const library_row& library_of(library_kind kind) {
    for (const library_row& row : library_rows)
        if (row.kind == kind) return row;
    return library_rows[0];
}

// The encoding a SmartIR file writes a form under, given its own controller ("" for none).
[[nodiscard]] constexpr const smartir_encoding* smartir_encoding_of(code_form form, std::string_view controller) {
    const smartir_encoding* first = nullptr;
    for (const smartir_encoding& e : smartir_encodings) {
        if (e.form != form) continue;
        if (std::string_view(e.controller) == controller) return &e;
        if (first == nullptr) first = &e;
    }
    return first;
}

// A climate device's fields, as a SmartIR file and a wig's climate block name them.
struct climate_field {
    json_value climate_header::*field;
    char smartir[16];
    char wig[12];
};
inline constexpr climate_field climate_fields[] = {
    {&climate_header::min,         "minTemperature", "min_temp"},
    {&climate_header::max,         "maxTemperature", "max_temp"},
    {&climate_header::precision,   "precision",      "precision"},
    {&climate_header::modes,       "operationModes", "modes"},
    {&climate_header::fan_modes,   "fanModes",       "fan_modes"},
    {&climate_header::swing_modes, "swingModes",     "swing_modes"},
};

// The HAIR wig formats read, and the one written.
inline constexpr unsigned wig_oldest_format = 1, wig_newest_format = 3;
inline constexpr std::string_view wig_format_prefix = "hair-wig/";
// A wig signal's counts: send_count from 1 to 10, ditto_count from 0 to 20, as HAIR keeps them.
inline constexpr unsigned wig_most_sends = 10, wig_most_dittos = 20;

// A store's key where its source gave none.
inline constexpr std::string_view hastore_default_key = "broadlink_remote_vexlo_codes";
inline constexpr std::string_view hastore_key_prefix = "broadlink_remote_";
// The device a store files a code under whose name has no "/".
inline constexpr std::string_view hastore_default_device = "vexlo";

}  // namespace vexlo
