#include <vexlo/vexlo.h>

#include <memory>
#include <new>

#include "cli/vexlo.h"
#include "faults/lines.h"
#include "run/context.h"
#include "run/say.h"

namespace vexlo {
namespace {

void take(void* to, int fd, std::string_view bytes) {
    reply& r = *static_cast<reply*>(to);
    (fd == STDERR_FILENO ? r.diagnostics : r.output).append(bytes);
}

// A piece of a diagnostic's line, its control characters written out as standard error shows them.
void append(void* to, std::string_view piece) {
    put_pieces_without_controls([to](std::string_view part) { static_cast<std::string*>(to)->append(part); }, piece);
}

// Every fault said, as a diagnostic: its line made again into the diagnostic's text.
void heard(void* to, const fault& f, const fault_place& at) {
    reply& r = *static_cast<reply*>(to);
    diagnostic d{f.kind, kind_name(f.kind), severity_of(f.kind), {f.figures[0], f.figures[1], f.figures[2]}, f.value,
                 std::string(f.word), std::string(f.name), field_name(f.field), at.line, f.frame, at.signal, std::string(at.signal_name), {}};
    fault_line(f, at, {append, &d.text});
    r.said.push_back(std::move(d));
}

// The memory a thread's runs are made in, one after another: each run's context is made new in
// it, and ended with the run. Its areas (some 70 MB, most of them a library file's) are taken
// once a thread, not mapped and unmapped again for every run.
struct alignas(run_context) context_room {
    unsigned char bytes[sizeof(run_context)];
};
struct context_end {
    void operator()(run_context* context) const { context->~run_context(); }
};
using made_context = std::unique_ptr<run_context, context_end>;
made_context new_context() {
    thread_local const std::unique_ptr<context_room> room(new context_room);
    return made_context(::new (static_cast<void*>(room->bytes)) run_context);
}

}  // namespace

// The tool's argv: its name, then the operands, each a C string in one text.
reply run(std::span<const std::string_view> operands, std::string_view input) {
    reply r{{}, {}, 0, {}};
    const made_context context = new_context();
    run_context& run = *context;
    start_run(run, output_sink{take, &r}, input, fault_listener{heard, &r}, NOTES_APART);
    for (const std::string_view op : operands)
        if (const std::size_t nul = op.find('\0'); nul != std::string_view::npos) {
            say(run, {FAULT_OPERAND_NUL, 0, {nul + 1}});
            r.status = finish_run(run, 1);
            return r;
        }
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
    r.status = finish_run(run, run_vexlo(run, static_cast<int>(starts.size()), argv.data()));
    return r;
}

reply run(std::initializer_list<std::string_view> operands, std::string_view input) {
    return run(std::span<const std::string_view>(operands.begin(), operands.size()), input);
}

reply convert(std::string_view from, std::string_view to, std::string_view text) { return run({from, to, text}); }

}  // namespace vexlo
