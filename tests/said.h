#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "cli/vexlo.h"
#include "faults/lines.h"
#include "run/context.h"

namespace vexlo::testing {

// The line that says a fault, as standard error shows it (without its newline), and its reason
// alone: said({FAULT_RAW_BIT_COUNT, 1, {7}}) -> "vexlo: frame 1: 7 bits, where the robots send 8 or 12".
inline std::string said(const fault& f, const fault_place& at = {}) {
    std::string line;
    fault_line(f, at, {[](void* to, std::string_view piece) { static_cast<std::string*>(to)->append(piece); }, &line});
    return line;
}
inline std::string reason(const fault& f) {
    std::string text;
    fault_reason(f, {[](void* to, std::string_view piece) { static_cast<std::string*>(to)->append(piece); }, &text});
    return text;
}

// A run of the tests' own: a context made for it, its answers and diagnostics gathered apart, as
// the library gathers them.
struct test_run {
    std::unique_ptr<run_context> context{new run_context};
    std::string out, err;

    test_run() { start(); }
    void start() {
        out.clear();
        err.clear();
        start_run(*context, output_sink{take, this}, {}, {});
    }
    run_context& run() { return *context; }
    operator run_context&() { return *context; }

    // What the run has written into its answers so far, handed over and taken away.
    std::string written() {
        flush(context->out);
        return std::exchange(out, {});
    }

    // What a writer wrote into the answers, or the line of the fault that refused it.
    std::string said_by(const fault& written_with) {
        const std::string text = written();
        return failed(written_with) ? said(written_with) : text;
    }

private:
    static void take(void* to, int fd, std::string_view bytes) {
        test_run& t = *static_cast<test_run*>(to);
        (fd == STDERR_FILENO ? t.err : t.out).append(bytes);
    }
};

}  // namespace vexlo::testing
