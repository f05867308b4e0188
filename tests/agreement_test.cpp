// The completions and the manual page, made from the tables when the tool is built, know exactly the types and the sole operands of the
// table: each completion offers every sole operand and type first, and after a type exactly
// the types it converts to; the manual page describes every type and shows every sole operand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "cli/export.h"
#include "cli/types.h"

namespace {

using words = std::set<std::string>;

words words_of(const std::string& text) {
    words w;
    std::string word;
    for (char c : text + "\n") {
        if (c == '\n') {
            if (!word.empty()) w.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return w;
}

std::string output_of(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The words a completion offers after the words typed, the last one empty.
words bash_offers(const std::string& typed) {
    return words_of(output_of("bash -c 'source " VEXLO_BUILD_DIR "/completion/vexlo.bash; COMP_WORDS=(vexlo " + typed +
                              " \"\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vexlo; printf \"%s\\n\" \"${COMPREPLY[@]}\"'"));
}
words zsh_offers(const std::string& typed) {
    return words_of(output_of("zsh -f -c 'compadd() { while [[ $1 == -* && $1 != -- ]]; do shift; done; [[ $1 == -- ]] && shift; "
                              "print -rl -- \"$@\"; }; words=(vexlo " + typed + " \"\"); CURRENT=${#words}; source " VEXLO_BUILD_DIR
                              "/completion/_vexlo'"));
}

words first_words() {
    words w;
    for (const auto& row : vexlo::types)
        if (row.role != vexlo::TARGET_ONLY) w.insert(std::string(row.option));
    for (const auto& row : vexlo::sole_operands) w.insert(std::string(row.option));
    w.insert("-export");
    return w;
}

words targets_of(const vexlo::type_row& from) {
    words w;
    for (const auto& to : vexlo::types)
        if (vexlo::converts(from, to)) w.insert(std::string(to.option));
    return w;
}

words export_words() {
    words w;
    for (const auto& format : vexlo::exports) w.insert(std::string(format.name));
    return w;
}

TEST(Agreement, BashCompletionOffersTheTable) {
    EXPECT_EQ(bash_offers(""), first_words());
    EXPECT_EQ(bash_offers("-export"), export_words());
    EXPECT_EQ(bash_offers("-export flipper"), words({"v1", "v2"}));
    for (const auto& from : vexlo::types) EXPECT_EQ(bash_offers(std::string(from.option)), targets_of(from)) << from.option;
}

TEST(Agreement, ZshCompletionOffersTheTable) {
    if (output_of("command -v zsh").empty()) {
        if (std::getenv("VEXLO_REQUIRE_PEERS")) FAIL() << "zsh is not installed";
        GTEST_SKIP() << "zsh is not installed";
    }
    EXPECT_EQ(zsh_offers(""), first_words());
    EXPECT_EQ(zsh_offers("-export"), export_words());
    EXPECT_EQ(zsh_offers("-export flipper"), words({"v1", "v2"}));
    for (const auto& from : vexlo::types) EXPECT_EQ(zsh_offers(std::string(from.option)), targets_of(from)) << from.option;
}

TEST(Agreement, ManualPageShowsTheTable) {
    std::ifstream in(VEXLO_BUILD_DIR "/doc/vexlo.1");
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string synopsis = page.substr(0, page.find(".SH DESCRIPTION"));
    auto roff = [](std::string_view option) {
        std::string out;
        for (char c : option) out += c == '-' ? std::string("\\-") : std::string(1, c);
        return out;
    };
    for (const auto& row : vexlo::types) EXPECT_NE(page.find(".B " + roff(row.option) + "\n"), std::string::npos) << row.option;
    for (const auto& row : vexlo::sole_operands) EXPECT_NE(synopsis.find(roff(row.option)), std::string::npos) << row.option;
    EXPECT_NE(synopsis.find("\\-export"), std::string::npos);
    for (const auto& format : vexlo::exports) EXPECT_NE(page.find(".B " + std::string(format.name) + "\n"), std::string::npos) << format.name;
}

}  // namespace
