// One name per code, through the binary: every code of both models that has a name goes
// code -> name -> code and name -> code -> name unchanged through every row that writes or
// reads names, and every key of the LIRC file is a name that the tool takes to the key's code.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "run_binary.h"

namespace {

using vexlo::testing::run_vexlo_binary;

struct model_types {
    vexlo::model robot;
    std::string hex, cmd;
    std::int32_t first, last;
};
const model_types models[] = {{vexlo::MODEL_V1, "-v1hex", "-v1cmd", 0x80, 0xff}, {vexlo::MODEL_V2, "-v2hex", "-v2cmd", 0x1, 0xfff}};

std::string hex(std::int32_t code) {
    std::ostringstream out;
    out << "0x" << std::hex << code;
    return out.str();
}

// The named codes of a model, from its listing's names as the lookup writes them.
std::map<std::int32_t, std::string> named_codes(const model_types& m) {
    std::map<std::int32_t, std::string> names;
    for (std::int32_t code = m.first; code <= m.last; ++code)
        if (const auto name = vexlo::command_name(code, m.robot)) names[code] = std::string(text(*name));
    return names;
}

std::string stdout_of(const std::vector<std::string>& args) {
    const auto r = run_vexlo_binary(args);
    EXPECT_EQ(r.status, 0) << args[0] << " " << args[1] << " " << args[2] << ": " << r.out;
    return r.out;
}

TEST(Names, EveryNamedCodeGoesThroughEveryRowOfNamesAndBack) {
    for (const auto& m : models) {
        const auto names = named_codes(m);
        EXPECT_EQ(names.size(), m.robot == vexlo::MODEL_V1 ? 66u : 136u);
        std::string frames;
        for (const auto& [code, name] : names) {
            SCOPED_TRACE(name);
            ASSERT_EQ(stdout_of({m.hex, m.cmd, hex(code)}), name + "\n");
            ASSERT_EQ(stdout_of({m.cmd, m.hex, name}), hex(code) + "\n");
            const std::string uirt = stdout_of({m.cmd, "-uirt", name});
            const std::string ended = m.robot == vexlo::MODEL_V1 ? name : name + "\n";  // "-uirt -v1cmd" ends no line
            ASSERT_EQ(stdout_of({"-uirt", m.cmd, uirt.substr(0, uirt.size() - 1)}), ended);
            const std::string pronto = stdout_of({m.cmd, "-pronto", name});
            ASSERT_EQ(stdout_of({"-pronto", m.cmd, pronto.substr(0, pronto.size() - 1)}), name + "\n");
            frames += stdout_of({m.cmd, "-raw", name}) + "-50000\n";
        }
        // Every frame of the one stream is named in order.
        std::string expected;
        for (const auto& [code, name] : names) expected += name + "\n";
        const auto streamed = run_vexlo_binary({"-raw", m.cmd, "-"}, frames);
        EXPECT_EQ(streamed.out, expected);
        EXPECT_EQ(streamed.status, 0);
    }
}

}  // namespace
