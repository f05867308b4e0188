// Microbenchmarks of the converters and lookups, one call per iteration; the report goes to
// standard error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "irtext/pronto.h"
#include "irtext/uirt.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "said.h"

namespace {

// The runs the benchmarks write into; what they write is thrown away as it goes.
vexlo::testing::test_run& quiet_run() {
    static vexlo::testing::test_run run;
    run.out.clear();
    return run;
}
std::vector<char> area(vexlo::longest_pronto_from_uirt + vexlo::longest_uirt_from_pronto);

const std::string uirt_3aa(text(*vexlo::encode_uirt(0x3aa, vexlo::MODEL_V2)));
const std::string pronto_3aa(vexlo::uirt_to_pronto(uirt_3aa, area).text);

void encode_uirt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::encode_uirt(0x3aa, vexlo::MODEL_V2));
}
void decode_uirt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::decode_uirt(uirt_3aa));
}
void encode_pronto(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::encode_pronto(0x3aa, vexlo::MODEL_V2));
}
void uirt_to_pronto(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::uirt_to_pronto(uirt_3aa, area));
}
void pronto_to_uirt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::pronto_to_uirt(pronto_3aa, area));
}
void decode_pronto(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::decode_pronto(pronto_3aa, area));
}

std::string durations_of_3aa() {
    vexlo::testing::test_run& t = quiet_run();
    (void)vexlo::signal_list(t, vexlo::code_signal(t.run().code_frame, 0x3aa, vexlo::MODEL_V2));
    return t.written();
}
const std::string raw_3aa = durations_of_3aa();

void code_durations(benchmark::State& state) {
    vexlo::testing::test_run& t = quiet_run();
    for (auto _ : state) {
        t.run().list_written = false;
        t.run().out.size = 0;
        benchmark::DoNotOptimize(vexlo::signal_list(t, vexlo::code_signal(t.run().code_frame, 0x3aa, vexlo::MODEL_V2)));
    }
}
// Reading a frame's text and naming it, as each frame of a stream is.
void read_and_name_frame(benchmark::State& state) {
    static vexlo::raw_reader reader{};
    for (auto _ : state) {
        reader = vexlo::raw_reader{};
        vexlo::feed_frames(reader, raw_3aa, [](const vexlo::raw_frame&) { return true; });
        vexlo::finish_frames(reader, [](const vexlo::raw_frame& frame) {
            benchmark::DoNotOptimize(vexlo::read_robot_frame(frame));
            return true;
        });
    }
}

void find_command(benchmark::State& state, const char* name, vexlo::model robot) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::find_command(name, robot));
}

void command_name(benchmark::State& state, std::int32_t code) {
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::command_name(code, vexlo::MODEL_V2));
}

}  // namespace

BENCHMARK(encode_uirt);
BENCHMARK(decode_uirt);
BENCHMARK(encode_pronto);
BENCHMARK(uirt_to_pronto);
BENCHMARK(pronto_to_uirt);
BENCHMARK(decode_pronto);
BENCHMARK(code_durations);
BENCHMARK(read_and_name_frame);
BENCHMARK_CAPTURE(find_command, v1_first, "turn_right", vexlo::MODEL_V1);
BENCHMARK_CAPTURE(find_command, v1_last, "raise_arm_throw", vexlo::MODEL_V1);
BENCHMARK_CAPTURE(find_command, v1_unknown, "nosuch", vexlo::MODEL_V1);
BENCHMARK_CAPTURE(find_command, v2_first, "_walking", vexlo::MODEL_V2);
BENCHMARK_CAPTURE(find_command, v2_last, "_upper_body_only", vexlo::MODEL_V2);
BENCHMARK_CAPTURE(find_command, v2_direction, "D7_upper_body_only", vexlo::MODEL_V2);
BENCHMARK_CAPTURE(find_command, v2_unknown, "nosuch", vexlo::MODEL_V2);
BENCHMARK_CAPTURE(command_name, first, 0x300);
BENCHMARK_CAPTURE(command_name, direction_last_family, 0x31f);
BENCHMARK_CAPTURE(command_name, unknown, 0x308);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
