// The page's side of the library: the functions its script calls, each taking and giving texts
// as bytes in the module's memory. One reply is kept, until the next run.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <vexlo/vexlo.h>

namespace {

vexlo::reply last{{}, {}, 0, {}};
std::string listing;
std::string form;
std::string said;

// The page's words for the types, in the order its rows of forms stand. A target of the tool's
// table that has no row here is shown after them by its description; a type with two rows is
// shown twice, the second time with its prefix before each line of the answer.
struct form_row {
    char option[12];     // the type: "-broadlink"
    char label[40];      // what a user calls it: "Broadlink (Home Assistant)"
    char prefix[8];      // written before each line of the answer: "b64:", or ""
    char extension[12];  // how the name of its file ends, or "" for a code copied
    bool remote;         // a file of a whole device, named after the robots ("sapien.wig.json"), not after its signal
};
constexpr form_row forms[] = {
    // type        label                                prefix  extension    remote
    {"-v1cmd",     "Sapien v1 command",                 "",     "",          false},
    {"-v1hex",     "Sapien v1 code",                    "",     "",          false},
    {"-v2cmd",     "Sapien v2 command",                 "",     "",          false},
    {"-v2hex",     "Sapien v2 code",                    "",     "",          false},
    {"-pronto",    "Pronto hex",                        "",     "",          false},
    {"-broadlink", "Broadlink (base64)",                "",     "",          false},
    {"-broadlink", "Broadlink (Home Assistant)",        "b64:", "",          false},
    {"-tuya",      "Tuya (Zigbee2MQTT)",                "",     "",          false},
    {"-tasmota",   "Tasmota IRsend",                    "",     "",          false},
    {"-sendir",    "Global Caché sendir",               "",     "",          false},
    {"-uirt",      "USB-UIRT",                          "",     "",          false},
    {"-raw",       "Durations in µs (ir-ctl, mode2)",   "",     "",          false},
    {"-hajson",    "Home Assistant infrared JSON",      "",     "",          false},
    {"-flipper",   "Flipper Zero file",                 "",     ".ir",       false},
    {"-wig",       "HAIR wig (Home Assistant)",         "",     ".wig.json", true},
    {"-hastore",   "Home Assistant Broadlink store",    "",     "_codes",    true},
    {"-smartir",   "SmartIR device file",               "",     ".json",     true},
    {"-svg",       "Picture (SVG)",                     "",     ".svg",      false},
    {"-auto",      "What its form says",                "",     "",          false},
};

// The page's words for the whole remotes; a format missing here is shown by its name.
struct remote_row {
    char format[16];
    char label[56];
};
constexpr remote_row remotes[] = {
    {"flipper",       "Flipper Zero remote"},
    {"esphome",       "ESPHome package"},
    {"arduino",       "Arduino header (IRremote)"},
    {"homeassistant", "Home Assistant scripts for Broadlink"},
    {"lircd",         "LIRC remote definitions"},
    {"zigbee2mqtt",   "Home Assistant scripts for a Tuya blaster (Zigbee2MQTT)"},
    {"tasmota",       "Home Assistant scripts for a Tasmota IR device"},
    {"wig",           "HAIR wig (Home Assistant infrared)"},
    {"hastore",       "Home Assistant Broadlink store"},
};

// The operands in text, each its length (four bytes, little-endian) and its bytes.
std::vector<std::string_view> operands_of(const char* text, int size) {
    std::vector<std::string_view> operands;
    const std::string_view all(text, static_cast<std::size_t>(size));
    for (std::size_t at = 0; all.size() - at >= 4;) {
        std::size_t length = 0;
        for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(all[at + static_cast<std::size_t>(i)]);
        at += 4;
        length = std::min(length, all.size() - at);
        operands.push_back(all.substr(at, length));
        at += length;
    }
    return operands;
}

// One line a row, its fields apart by tabs: "type", option, description, source, target, robot;
// "command", robot, name, code; "export", format, field, its default, one robot, extension;
// "form", option, label, prefix, extension, remote; "remote", format, label; "version".
std::string catalogue() {
    std::string text;
    auto line = [&text](std::initializer_list<std::string_view> fields) {
        for (std::string_view field : fields) (text += field) += '\t';
        text.back() = '\n';
    };
    for (const vexlo::type_entry& t : vexlo::list_types())
        line({"type", t.option, t.description, t.source ? "1" : "0", t.target ? "1" : "0", std::to_string(t.robot)});
    for (int robot = 1; robot <= 2; ++robot)
        for (const vexlo::command_entry& c : vexlo::list_commands(robot)) line({"command", std::to_string(robot), c.name, std::to_string(c.code)});
    for (const vexlo::export_entry& e : vexlo::list_exports())
        line({"export", e.format, e.field, e.field_default, e.one_robot ? "1" : "0", e.extension});
    for (const form_row& f : forms) line({"form", f.option, f.label, f.prefix, f.extension, f.remote ? "1" : "0"});
    for (const remote_row& r : remotes) line({"remote", r.format, r.label});
    line({"version", vexlo::version()});
    return text;
}

}  // namespace

extern "C" {

// A run of the operands (each its length and its bytes), with input as standard input.
EMSCRIPTEN_KEEPALIVE void vexlo_run(const char* operands, int size, const char* input, int input_size) {
    const std::vector<std::string_view> list = operands_of(operands, size);
    last = vexlo::run(list, std::string_view(input, static_cast<std::size_t>(input_size)));
}
EMSCRIPTEN_KEEPALIVE const char* vexlo_output() { return last.output.data(); }
EMSCRIPTEN_KEEPALIVE int vexlo_output_size() { return static_cast<int>(last.output.size()); }
EMSCRIPTEN_KEEPALIVE const char* vexlo_diagnostics() { return last.diagnostics.data(); }
EMSCRIPTEN_KEEPALIVE int vexlo_diagnostics_size() { return static_cast<int>(last.diagnostics.size()); }
EMSCRIPTEN_KEEPALIVE int vexlo_status() { return last.status; }

// What the last run said, a line each, its fields apart by tabs: the kind's name, its severity
// (0 a note, 1 a warning, 2 a refusal), the signal from 1 or 0, and the line standard error shows.
EMSCRIPTEN_KEEPALIVE const char* vexlo_said() {
    said.clear();
    for (const vexlo::diagnostic& d : last.said) {
        std::string text = d.text;
        std::replace(text.begin(), text.end(), '\t', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        ((((said += d.kind_name) += '\t') += std::to_string(d.severity)) += '\t') += std::to_string(d.signal);
        ((said += '\t') += text) += '\n';
    }
    return said.c_str();
}

// Whether a type converts into another: 1 or 0.
EMSCRIPTEN_KEEPALIVE int vexlo_converts(const char* from, const char* to) { return vexlo::converts(from, to) ? 1 : 0; }

// The type a text is told to be, as -auto tells it, or "".
EMSCRIPTEN_KEEPALIVE const char* vexlo_form(const char* text, int size) {
    form = vexlo::type_of_text(std::string_view(text, static_cast<std::size_t>(size)));
    return form.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vexlo_catalogue() {
    if (listing.empty()) listing = catalogue();
    return listing.c_str();
}

}  // extern "C"

int main() { return 0; }
