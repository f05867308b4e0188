#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cli/vexlo.h"
#include "run/context.h"
#include "run/say.h"
#include "run_binary.h"

// Every allocation of the process is counted while counting is on.
namespace {
bool counting = false;
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// g++ takes the pair for a mismatch, not seeing that new above takes its memory from malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The bytes of a run, kept in fixed areas so that taking them allocates nothing either.
struct fixed_channels {
    char bytes[2][1 << 20];
    std::size_t size[2];
};
fixed_channels channels;

void take(void* to, int fd, std::string_view piece) {
    auto& c = *static_cast<fixed_channels*>(to);
    const int i = fd == STDERR_FILENO ? 1 : 0;
    const std::size_t n = std::min(piece.size(), sizeof c.bytes[i] - c.size[i]);
    std::copy_n(piece.data(), n, c.bytes[i] + c.size[i]);
    c.size[i] += n;
}

// A whole run (start_run, run_vexlo, finish_run) allocates nothing, whatever the row, the answer
// or the refusal, standard input given as a text included; the bytes taken are the binary's, so
// the runs counted are whole ones. The context is made on the heap before counting starts, as the
// library makes one, and each run starts afresh in it: a picture's frames are not left for the next.
TEST(Allocation, NoRunAllocates) {
    const std::string pronto = vexlo::testing::run_vexlo_binary({"-v1cmd", "-pronto", "walk_forward"}).out;
    const std::string raw = vexlo::testing::run_vexlo_binary({"-v1cmd", "-raw", "walk_forward"}).out;
    const std::string flipper = vexlo::testing::run_vexlo_binary({"-v2cmd", "-flipper", "stop"}).out;
    const std::string broadlink = vexlo::testing::run_vexlo_binary({"-v1cmd", "-broadlink", "walk_forward"}).out;
    const std::string sendir = vexlo::testing::run_vexlo_binary({"-v2cmd", "-sendir", "stop"}).out;
    const struct {
        std::vector<std::string> operands;
        std::string input = "";
    } cases[] = {
        {{"-v1hex", "-v1cmd", "0x86"}}, {{"-v1hex", "-v1cmd", "86"}}, {{"-v2cmd", "-uirt", "D3_walking"}}, {{"-pronto", "-v1cmd", pronto}},
        {{"-pronto", "-raw", pronto}}, {{"-raw", "-v1cmd", raw}}, {{"-raw", "-svg", raw}}, {{"-v2cmd", "-svg", "stop"}},
        {{"-flipper", "-broadlink", flipper}}, {{"-broadlink", "-flipper", broadlink}}, {{"-sendir", "-pronto", sendir}},
        {{"-auto", "-sendir", pronto}}, {{"-auto", "-v1cmd", "-"}, raw}, {{"-raw", "-v1cmd", "-"}, raw}, {{"-v1cmd", "-v1hex", "walk_foward"}},
        {{"-commands"}}, {{"-lircd"}}, {{"-h"}}, {{"-export", "homeassistant", "remote.den"}}, {{"-export", "flipper", "v2"}}, {{"-nope", "-raw", "1"}},
    };
    const auto run = std::make_unique<vexlo::run_context>();
    for (const auto& [operands, input] : cases) {
        SCOPED_TRACE(vexlo::testing::join(operands));
        std::vector<const char*> argv = {"vexlo"};
        for (const auto& op : operands) argv.push_back(op.c_str());
        argv.push_back(nullptr);
        const auto want = vexlo::testing::run_vexlo_binary(operands, input);
        channels.size[0] = channels.size[1] = 0;
        allocations = 0;
        counting = true;
        vexlo::start_run(*run, vexlo::output_sink{take, &channels}, input, {});
        const int status = vexlo::finish_run(*run, vexlo::run_vexlo(*run, static_cast<int>(argv.size() - 1), argv.data()));
        counting = false;
        EXPECT_EQ(allocations, 0u);
        EXPECT_EQ(std::string(channels.bytes[0], channels.size[0]), want.out);
        EXPECT_EQ(std::string(channels.bytes[1], channels.size[1]), want.err);
        EXPECT_EQ(status, want.status);
    }
}

}  // namespace
