// A conversion's time through the library in a native process, to set beside the page's: the
// mean of many runs of the same operands, in microseconds.
// Usage: vexlo_library_bench RUNS OPERAND...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <vexlo/vexlo.h>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const long runs = std::strtol(argv[1], nullptr, 10);
    const std::vector<std::string_view> operands(argv + 2, argv + argc);
    std::size_t bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < runs; ++i) bytes += vexlo::run(operands).output.size();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", spent.count() / static_cast<double>(runs));
    return bytes == 0;
}
