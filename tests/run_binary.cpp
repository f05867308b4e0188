#include <gtest/gtest.h>

#include "run_binary.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace vexlo::testing {
namespace {

// Unset or blank gives an empty list, so the binary itself becomes the first word. Quotes get no
// special treatment.
std::vector<std::string> wrapper_words() {
    std::vector<std::string> words;
    if (const char* wrapper = std::getenv("VEXLO_TEST_WRAPPER")) {
        std::istringstream in(wrapper);
        for (std::string word; in >> word;) words.push_back(word);
    }
    return words;
}

// A run of the binary; with one_stream, standard error is the pipe of standard output.
run_result run(const std::vector<std::string>& operands, const std::optional<std::string>& input, bool one_stream) {
    std::vector<std::string> words = wrapper_words();
    words.emplace_back(VEXLO_BINARY);
    words.insert(words.end(), operands.begin(), operands.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int out[2], err[2], in[2] = {-1, -1};
    if (pipe(out) != 0 || pipe(err) != 0 || (input && pipe(in) != 0)) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, one_stream ? out[1] : err[1], STDERR_FILENO);
    for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    if (input) {
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[0]);
        posix_spawn_file_actions_addclose(&actions, in[1]);
    }
    pid_t pid;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (input) close(in[0]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        if (input) close(in[1]);
        throw std::runtime_error("cannot start " + words.front());
    }

    // The input is written while the output is read, so that neither pipe can fill and stall.
    std::thread writer;
    if (input) {
        writer = std::thread([fd = in[1], &input] {
            std::signal(SIGPIPE, SIG_IGN);
            for (std::size_t at = 0; at < input->size();) {
                const ssize_t n = write(fd, input->data() + at, input->size() - at);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                at += static_cast<std::size_t>(n);
            }
            close(fd);
        });
    }

    // Standard error is read beside standard output, for the same reason.
    run_result result{{}, -1, {}};
    auto drain = [](int fd, std::string& into) {
        char buffer[65536];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            into.append(buffer, static_cast<std::size_t>(n));
        }
        close(fd);
    };
    std::thread errors(drain, err[0], std::ref(result.err));
    drain(out[0], result.out);
    errors.join();
    if (writer.joinable()) writer.join();
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}

}  // namespace

run_result run_vexlo_binary(const std::vector<std::string>& operands, const std::optional<std::string>& input) {
    return run(operands, input, false);
}

run_result run_vexlo_binary_one_stream(const std::vector<std::string>& operands, const std::optional<std::string>& input) {
    return run(operands, input, true);
}

std::string join(const std::vector<std::string>& operands) {
    std::string joined;
    for (const auto& op : operands) joined += (joined.empty() ? "" : " ") + op;
    return joined;
}

void expect_run(const cli_case& c, const std::optional<std::string>& input) {
    SCOPED_TRACE("vexlo " + join(c.args));
    // An input passed here takes precedence over the case's own.
    const auto result = run_vexlo_binary(c.args, input ? input : c.input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
}

// The values follow the field order of cli_case: the empty string is the expected output, 1 the
// status.
cli_case refused(std::vector<std::string> args, std::string err, std::optional<std::string> input) {
    return {std::move(args), "", 1, std::move(input), std::move(err)};
}

// A mismatch does not stop the later cases, but an exception from a failed start does.
void expect_runs(const std::vector<cli_case>& cases) {
    for (const auto& c : cases) expect_run(c);
}

}  // namespace vexlo::testing
