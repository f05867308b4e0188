// Runs of the library in several threads at once give what they give one after the other: a run
// is a value, and nothing of one is shared with another. Run under ThreadSanitizer in CI (the
// preset "thread"), as under AddressSanitizer with the whole suite.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <vexlo/vexlo.h>

namespace {

struct run_case {
    std::vector<std::string> operands;
    std::string input;
};

// A code of each robot through every pair of the types that convert, and every whole remote:
// the rows and remotes taken from the tables, their texts from the library itself.
std::vector<run_case> every_row() {
    std::vector<run_case> cases;
    const std::vector<vexlo::type_entry> types = vexlo::list_types();
    for (const auto& [robot, name] : {std::pair{"-v1cmd", "walk_forward"}, std::pair{"-v2cmd", "D3_walking"}})
        for (const vexlo::type_entry& from : types) {
            if (!from.source) continue;
            const vexlo::reply text = vexlo::run({robot, from.option, name});
            const std::string operand = text.status == 0 ? text.output.substr(0, text.output.size() - 1) : name;
            for (const vexlo::type_entry& to : types)
                if (vexlo::converts(from.option, to.option)) {
                    cases.push_back({{std::string(from.option), std::string(to.option), operand}, ""});
                    cases.push_back({{std::string(from.option), std::string(to.option), "-"}, text.output + text.output});
                }
        }
    for (const vexlo::export_entry& e : vexlo::list_exports())
        for (const char* robot : {"v1", "v2"}) cases.push_back({{"-export", std::string(e.format), robot}, ""});
    return cases;
}

vexlo::reply run_of(const run_case& c) {
    const std::vector<std::string_view> operands(c.operands.begin(), c.operands.end());
    return vexlo::run(operands, c.input);
}

TEST(Threads, RunsAtOnceGiveWhatTheyGiveOneAfterTheOther) {
    const std::vector<run_case> cases = every_row();
    ASSERT_GT(cases.size(), 100u);
    std::vector<vexlo::reply> alone;
    for (const run_case& c : cases) alone.push_back(run_of(c));

    constexpr int threads = 4;
    std::vector<std::vector<std::string>> mismatches(threads);
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            // Each thread in its own order, so that different rows run side by side.
            for (std::size_t k = 0; k < cases.size(); ++k) {
                const std::size_t i = (k * (2 * t + 1) + static_cast<std::size_t>(t) * 7) % cases.size();
                const vexlo::reply r = run_of(cases[i]);
                if (r.output != alone[i].output || r.diagnostics != alone[i].diagnostics || r.status != alone[i].status ||
                    r.said.size() != alone[i].said.size())
                    mismatches[t].push_back(cases[i].operands[0] + " " + cases[i].operands[1] + " " + cases[i].operands.back().substr(0, 40));
            }
        });
    for (std::thread& t : running) t.join();
    for (int t = 0; t < threads; ++t) EXPECT_TRUE(mismatches[t].empty()) << "thread " << t << ": " << mismatches[t].front();
}

}  // namespace
