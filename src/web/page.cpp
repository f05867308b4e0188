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
// "command", robot, name, code; "export", format, field, its default, one robot, extension.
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
