#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexlo::testing {

struct run_result {
    std::string out;  // every byte written to standard output
    int status;       // the exit status, or 128 + signal when a signal ended the run
};

// Runs the vexlo binary with exactly these operands (no shell in between) and collects its
// standard output. VEXLO_TEST_WRAPPER, when set, is a command put before the binary, split at
// spaces ("valgrind -q --error-exitcode=99").
// With input, that text is the run's standard input; without, standard input is the test's own.
[[nodiscard]] run_result run_vexlo_binary(const std::vector<std::string>& operands,
                                          const std::optional<std::string>& input = std::nullopt);

// The operands joined with spaces, for naming a case in a failure message.
[[nodiscard]] std::string join(const std::vector<std::string>& operands);

}  // namespace vexlo::testing
