#include <cstring>

#include "context.h"
#include "say.h"

namespace vexlo {
namespace {

void heard(const run_context& run, const fault& f, const fault_place& at) {
    if (run.listener.heard != nullptr) run.listener.heard(run.listener.to, f, at);
}

// A piece of a line on standard error, its control characters written out.
void put_escaped(void* to, std::string_view piece) { put_without_controls(*static_cast<channel*>(to), piece); }

void put_piece(void* to, std::string_view piece) { put(*static_cast<channel*>(to), piece); }

}  // namespace

void say(run_context& run, const fault& f, const fault_place& at) {
    heard(run, f, at);
    flush(run.out);
    fault_line(f, at, {put_escaped, &run.err});
    put_char(run.err, '\n');
    flush(run.err);
}

void say_among_answers(run_context& run, const fault& f, const fault_place& at) {
    if (run.notes == NOTES_APART) return say(run, f, at);
    heard(run, f, at);
    fault_line(f, at, {put_piece, &run.out});
    put_char(run.out, '\n');
}

void say_bare(run_context& run, const fault& f) {
    if (run.notes == NOTES_APART) return say(run, f);
    heard(run, f, {});
    fault_reason(f, {put_piece, &run.out});
    put_char(run.out, '\n');
}

int finish_run(run_context& run, int status) {
    if (flush(run.out)) return status;
    if (run.out.error != EPIPE) say(run, {.kind = FAULT_WRITE_ERROR, .word = std::strerror(run.out.error)});
    return 1;
}

}  // namespace vexlo
