// The whole game during the shooting phases of a 3v3 at 1600 by 720, console and traffic included.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "client/battle/BusyBattle.h"
#include "client/battle/controller/BattleSession.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "localserver/Server.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"

namespace brannoc::drive {
namespace {

constexpr int NUM_PHASES = 4;
constexpr double OWN_BUDGET_MS = 2;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60;
constexpr int MAX_DRAW_CALLS = 40;

// CPU time of the calling thread alone, so neither the work of other threads nor time spent
// waiting is in it.
double threadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Sorts a copy, so the caller's order stays. The index is rounded down: of 200 times, the 99th
// percentile is times[198]. It needs at least one time and a percent below 100.
double percentile(std::vector<double> times, int percent) {
    std::ranges::sort(times);
    return times[times.size() * percent / 100];
}

/// Run it with SDL_VIDEODRIVER=offscreen.
void playBattleScene(benchmark::State& state) {
    Journey journey;
    journey.run(BUSY_LOBBY);
    GlSurface surface("", stage().screenWidth(), stage().screenHeight());
    Frame frame;
    enterBusyBattle(journey, [&] {
        stage().record(frame);
        surface.renderer().render(frame);
    });
    // Filled across all iterations, so the percentiles are taken over the frames of all the phases
    // together.
    std::vector<double> ownMs;
    std::vector<double> drawMs;
    std::vector<double> totalMs;
    int drawCalls = 0;
    int blueFirstCalls = 0;

    for (auto _ : state) {
        journey.run(FIRE_ONCE);
        while (runningBattle().state() == battle::BattleState::Shooting) {
            // In the game the server has a thread of its own.
            journey.game().clock().advance(TICK_MS);
            journey.game().server().step();
            // Both clocks start after the server's step, which therefore counts in no measurement.
            // The CPU time covers the tick and the recording and ends before the drawing; the wall
            // time runs to the end of the frame.
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuMs();
            loop().tick();
            stage().record(frame);
            ownMs.push_back(threadCpuMs() - cpuStart);
            const auto drawStart = std::chrono::steady_clock::now();
            surface.renderer().render(frame);
            // Waits until the frame is really drawn; otherwise the draw time could hold little
            // more than handing over the commands.
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            drawMs.push_back(std::chrono::duration<double, std::milli>(end - drawStart).count());
            totalMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            // Draw calls are judged by the worst frame, while the blue-first calls are summed and
            // averaged over the frames at the end.
            drawCalls = std::max(drawCalls, surface.renderer().stats().drawCalls);
            blueFirstCalls += surface.renderer().stats().blueFirstCalls;
        }
    }
    const double ownP99 = percentile(ownMs, 99);
    const double totalP99 = percentile(totalMs, 99);
    state.counters["frames"] = static_cast<double>(ownMs.size());
    state.counters["ownP99Ms"] = ownP99;
    state.counters["drawMedianMs"] = percentile(drawMs, 50);
    state.counters["totalMedianMs"] = percentile(totalMs, 50);
    state.counters["totalP99Ms"] = totalP99;
    state.counters["drawCalls"] = drawCalls;
    state.counters["blueFirstCalls"] = static_cast<double>(blueFirstCalls) / static_cast<double>(ownMs.size());
    // Going over a budget changes the label and does not fail the run.
    const bool within = ownP99 <= OWN_BUDGET_MS && totalP99 <= FRAME_BUDGET_MS && drawCalls <= MAX_DRAW_CALLS;
    state.SetLabel(within ? "within budget" : "OVER BUDGET");
}
// An iteration is a whole shooting phase, so their number is fixed rather than left to the
// library.
BENCHMARK(playBattleScene)->Unit(benchmark::kMillisecond)->Iterations(NUM_PHASES)->UseRealTime();

}  // namespace
}  // namespace brannoc::drive
