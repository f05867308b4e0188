// The whole front end: the input, split at NUL bytes, is the argument vector, run as the
// command line runs it, in one run context written to the process's descriptors. Any argument
// vector ends in status 0 or 1, with no finding from the sanitizers.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "check.h"
#include "cli/vexlo.h"
#include "run/context.h"
#include "run/say.h"

// Standard input is empty, so that "-raw ... -" reads to its end at once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    const int empty = open("/dev/null", O_RDONLY);
    if (empty < 0 || dup2(empty, STDIN_FILENO) < 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    constexpr std::size_t most_operands = 6;
    std::vector<std::string> operands(1);
    for (const char c : input_text(data, size)) {
        if (c != '\0')
            operands.back() += c;
        else if (operands.size() < most_operands)
            operands.emplace_back();
    }
    std::vector<const char*> argv = {"vexlo"};
    for (const auto& op : operands) argv.push_back(op.c_str());
    argv.push_back(nullptr);

    static vexlo::run_context run;
    vexlo::start_run(run, {}, {}, {});
    const int status = vexlo::finish_run(run, vexlo::run_vexlo(run, static_cast<int>(argv.size() - 1), argv.data()));
    FUZZ_CHECK(status == 0 || status == 1);
    return 0;
}
