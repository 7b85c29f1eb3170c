// The frames of a shooting phase in which six tanks fire the busiest weapons, at 1600 by 720.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "client/battle/view/ShownBattle.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"

namespace brannoc {
namespace {

constexpr int NUM_PHASES = 5;
constexpr double OWN_BUDGET_MS = 2;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60;
constexpr int MAX_DRAW_CALLS = 40;

/// `draw` ends each frame, and gives its draw calls.
void measurePhases(benchmark::State& state, ShownBattle& battle, double budgetMs, const std::function<int()>& draw) {
    const char* weapons[] = {"cluster_bomb", "hydra", "gatling", "air_strike", "supernova", "hornet_nest"};
    std::vector<double> frames;
    int drawCalls = 0;
    for (auto _ : state) {
        battle.begin(1, 3);
        for (int id = 1; id <= 6; ++id)
            battle.arm(id, weapons[id - 1], id <= 3 ? id + 3 : 7 - id);
        battle.play(60);
        draw();

        battle.fire();
        while (battle.isShooting()) {
            const auto start = std::chrono::steady_clock::now();
            battle.play();
            drawCalls = std::max(drawCalls, draw());
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    const double slow = frames[frames.size() * 99 / 100];
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["medianMs"] = frames[frames.size() / 2];
    state.counters["p99Ms"] = slow;
    state.counters["drawCalls"] = drawCalls;
    state.SetLabel(slow <= budgetMs && drawCalls <= MAX_DRAW_CALLS ? "within budget" : "OVER BUDGET");
}

/// Our own share: the simulation, the animations and the recording of the picture.
void recordBattleFrames(benchmark::State& state) {
    ShownBattle battle;
    Frame frame;
    measurePhases(state, battle, OWN_BUDGET_MS, [&] {
        stage().record(frame);
        return static_cast<int>(frame.content.calls.size());
    });
}
BENCHMARK(recordBattleFrames)->Unit(benchmark::kMillisecond)->Iterations(NUM_PHASES);

/// The same with the driver's share. Run it with SDL_VIDEODRIVER=offscreen.
void drawBattleFrames(benchmark::State& state) {
    ShownBattle battle;
    GlSurface surface("", stage().screenWidth(), stage().screenHeight());
    Frame frame;
    measurePhases(state, battle, FRAME_BUDGET_MS, [&] {
        stage().record(frame);
        surface.renderer().render(frame);
        glFinish();
        return surface.renderer().stats().drawCalls;
    });
}
BENCHMARK(drawBattleFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace brannoc
