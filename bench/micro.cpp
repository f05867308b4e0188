// Microbenchmarks of the converters and lookups, one call per iteration; the report goes to
// standard error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "irtext/pronto.h"
#include "json/json.h"
#include "json_same.h"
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

// A SmartIR climate file of Broadlink codes, laid out as the writer lays it out: 8 modes, 6 fan
// speeds, 4 swings and 16 temperatures, each a code of 816 base64 digits (about 2.8 MB).
std::string smartir_climate_file() {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* const modes[] = {"auto", "cool", "heat", "dry", "fan_only", "heat_cool", "eco", "sleep"};
    const char* const fans[] = {"auto", "quiet", "low", "medium", "high", "highest"};
    const char* const swings[] = {"off", "vertical", "horizontal", "both"};
    std::uint32_t seed = 1;
    std::string code(816, 'A');
    vexlo::testing::gathered g;
    vexlo::json_writer w{g.out.get()};
    begin_object(w);
    key(w, "manufacturer");
    put_string(w, "Mitsubishi Electric");
    key(w, "supportedController");
    put_string(w, "Broadlink");
    key(w, "commandsEncoding");
    put_string(w, "Base64");
    key(w, "minTemperature");
    put_number(w, 16);
    key(w, "maxTemperature");
    put_number(w, 31);
    key(w, "commands");
    begin_object(w);
    for (const char* mode : modes) {
        key(w, mode);
        begin_object(w);
        for (const char* fan : fans) {
            key(w, fan);
            begin_object(w);
            for (const char* swing : swings) {
                key(w, swing);
                begin_object(w);
                for (int temperature = 16; temperature < 32; ++temperature) {
                    for (char& c : code) c = digits[(seed = seed * 1664525u + 1013904223u) >> 26];
                    key(w, std::to_string(temperature));
                    put_string(w, "JgBMAm" + code + "==");
                }
                end_object(w);
            }
            end_object(w);
        }
        end_object(w);
    }
    end_object(w);
    end_object(w);
    return g.taken();
}
const std::string smartir_climate = smartir_climate_file();

// The checker over the whole file, in bytes a second.
void json_check_smartir(benchmark::State& state) {
    static const std::unique_ptr<vexlo::json_check_area> area(new vexlo::json_check_area);
    for (auto _ : state) benchmark::DoNotOptimize(vexlo::json_check(smartir_climate, *area));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * smartir_climate.size()));
    state.SetLabel(std::to_string(smartir_climate.size()) + " bytes");
}

}  // namespace

BENCHMARK(json_check_smartir)->Unit(benchmark::kMillisecond);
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
