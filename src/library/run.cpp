#include <vexlo/vexlo.h>

#include "cli/print.h"
#include "cli/vexlo.h"
#include "output.h"

namespace vexlo {
namespace {

void take(void* to, int fd, std::string_view bytes) {
    reply& r = *static_cast<reply*>(to);
    (fd == STDERR_FILENO ? r.diagnostics : r.output).append(bytes);
}

}  // namespace

// The tool's argv: its name, then the operands, each a C string in one text. An operand that
// holds a NUL ends there, as it would on a command line.
reply run(std::span<const std::string_view> operands, std::string_view input) {
    std::string text("vexlo", 6);
    std::vector<std::size_t> starts{0};
    for (std::string_view op : operands) {
        starts.push_back(text.size());
        text.append(op);
        text.push_back('\0');
    }
    std::vector<const char*> argv;
    for (std::size_t at : starts) argv.push_back(text.data() + at);
    argv.push_back(nullptr);
    reply r{{}, {}, 0};
    sink = output_sink{take, &r, input};
    r.status = finish_output(run_vexlo(static_cast<int>(starts.size()), argv.data()));
    sink = output_sink{};
    return r;
}

reply run(std::initializer_list<std::string_view> operands, std::string_view input) {
    return run(std::span<const std::string_view>(operands.begin(), operands.size()), input);
}

reply convert(std::string_view from, std::string_view to, std::string_view text) { return run({from, to, text}); }

}  // namespace vexlo
