// Stepping through the replay of a 3v3 of twenty turns: on to its end by running ahead, and back by checkpoints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "client/battle/controller/BattleSession.h"
#include "client/battle/replay/ReplayPlayback.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

namespace brannoc::drive {
namespace {

// Runs the work once and gives its cost from std::clock, which on POSIX systems is processor time,
// so time spent asleep does not count. 2500 clocks at 1,000,000 a second give 2.5 ms.
double cpuMsOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Plays and opens the recorded battle before the measured loop, so that the benchmark's own time
// covers the stepping alone.
void stepThroughReplay(benchmark::State& state) {
    Journey journey;
    journey.run(R"(
        player tutorial=done level=10 cards=9 deck=cluster_bomb,hydra,gatling,air_strike,supernova,hornet_nest
        server rig skill=0 shoot=off health=20000 limit=2h deck=cluster_bomb,hydra,gatling,air_strike,supernova,hornet_nest
        wait scene SCENE_MENU
        search 3v3
        wait scene SCENE_BATTLE 120s
        repeat 20
          server tanks $me all energy=10 health=9000
          await-turn
          aim
          tap fire_btn
          wait state scoring 120s
        end
        server tanks $me enemies health=0
        wait continue_btn
        tap continue_btn
        wait scene SCENE_MENU
        tap settings_btn
        tap replays_btn
        tap watch_btn
        wait scene SCENE_BATTLE)");
    ReplayPlayback& playback = runningReplay();
    Frame frame;
    // The clock must move before the loop ticks, or the tick would find no time passed. The
    // picture is recorded but not rendered.
    const auto drawFrame = [&] {
        journey.game().clock().advance(TICK_MS);
        loop().tick();
        stage().record(frame);
    };

    std::vector<double> seekMs;
    std::vector<double> restoreMs;
    for (auto _ : state) {
        // The last frame would end the replay.
        while (playback.position() < playback.numFrames() - 2) {
            playback.seek(+1);
            // A step forward takes effect over several frames, and each is timed alone to find the
            // slowest.
            while (playback.isSeeking())
                seekMs.push_back(cpuMsOf(drawFrame));
        }
        // Read at the far end, before stepping back returns to earlier turns.
        state.counters["turns"] = runningBattle().turn();
        while (playback.position() > 0) {
            // The step back is timed together with the frame drawn after it, so one sample holds
            // the whole cost.
            restoreMs.push_back(cpuMsOf([&] {
                playback.seek(-1);
                drawFrame();
            }));
        }
    }
    state.counters["seekFrames"] = static_cast<double>(seekMs.size());
    // The maximum needs at least one sample, so the replay must have more than two frames.
    state.counters["seekFrameMaxMs"] = std::ranges::max(seekMs);
    state.counters["restoreMaxMs"] = std::ranges::max(restoreMs);
}
BENCHMARK(stepThroughReplay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace brannoc::drive
