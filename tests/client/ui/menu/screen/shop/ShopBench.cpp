// The game's turns while the shop opens. Its pages and packs are made a few at a time, so that no turn stalls; the
// worst turn counts both ends, since the local server runs on the same thread.

#include "drive/Journey.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace brannoc {
namespace {

constexpr int TURNS_WHILE_OPENING = 4 * 60;

void ShopOpening(benchmark::State& state) {
    drive::Journey journey;
    journey.run("player level=8 gems=1000 tutorial=done\nwait scene SCENE_MENU\nwait 2s");
    double worstMs = 0;
    for ([[maybe_unused]] auto each : state) {
        state.PauseTiming();
        journey.run("screen dbattle\nwait 1s\ntap dock_icon_shop");
        state.ResumeTiming();
        for (int turn = 0; turn < TURNS_WHILE_OPENING; ++turn) {
            const auto start = std::chrono::steady_clock::now();
            journey.game().tick();
            worstMs = std::max(
                worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["worst_turn_ms"] = worstMs;
}
BENCHMARK(ShopOpening)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace brannoc
