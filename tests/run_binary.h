#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexlo::testing {

struct run_result {
    std::string out;  // every byte written to standard output
    int status;       // the exit status, or 128 + signal when a signal ended the run
    std::string err;  // every byte written to standard error
};

// Runs the vexlo binary with exactly these operands (no shell in between) and collects its
// standard output and standard error apart. VEXLO_TEST_WRAPPER, when set, is a command put before the binary, split at
// spaces ("valgrind -q --error-exitcode=99").
// With input, that text is the run's standard input; without, standard input is the test's own.
[[nodiscard]] run_result run_vexlo_binary(const std::vector<std::string>& operands,
                                          const std::optional<std::string>& input = std::nullopt);

// The same run with standard output and standard error one pipe, in out: every line in the
// order the binary wrote it (err is empty).
[[nodiscard]] run_result run_vexlo_binary_one_stream(const std::vector<std::string>& operands,
                                                     const std::optional<std::string>& input = std::nullopt);

// The operands joined with spaces, for naming a case in a failure message.
[[nodiscard]] std::string join(const std::vector<std::string>& operands);

// A command line and what it must give: every byte of standard output, the exit status and
// every byte of standard error (none, unless given); with input, that text is its standard input.
struct cli_case {
    std::vector<std::string> args;
    std::string out;
    int status;
    std::optional<std::string> input = std::nullopt;
    std::string err = "";
};

// A run that answers nothing and says why on standard error, with status 1.
[[nodiscard]] cli_case refused(std::vector<std::string> args, std::string err, std::optional<std::string> input = std::nullopt);

// Runs a case (with input, that text is its standard input) and checks both outputs and the status.
void expect_run(const cli_case& c, const std::optional<std::string>& input = std::nullopt);
void expect_runs(const std::vector<cli_case>& cases);

}  // namespace vexlo::testing
