// The benchmarks; with --probe, one of the measurements that need a fresh process.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/ProcessFigures.h"

int main(int argc, char** argv) {
    if (argc >= 5 && std::string_view(argv[1]) == "--probe") {
        return brannoc::answerProbe(argv[2], std::stod(argv[4]), {argv + 5, argv + argc});
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
