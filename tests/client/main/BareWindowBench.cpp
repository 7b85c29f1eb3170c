// The game against a bare window that shows one full-screen picture, on the same driver at 1600 by 720: how soon
// each shows its first frame, how much CPU a frame costs over all threads (the software renderer's included), and how
// much memory each holds. Each is measured in a fresh process: the bare window in a program of its own
// (BareWindowMain.cpp), and the game's start in one linked as the game is (StartProbeMain.cpp). Run it with
// SDL_VIDEODRIVER=offscreen.
//
// The game is seeded and draws the same frames every time, but the machine is shared, and what the software renderer
// spends on a frame drifts by a quarter within half an hour with what else runs, for the bare window and the game
// alike. So the two are measured in rounds, close together, and compared round by round: a round is the game's start
// and a 3v3 between two runs of the bare window, and the run after one round's 3v3 is also the one before the next. Its
// bare window is the mean of those two runs, which together draw as many frames as the 3v3, so a load that rises or
// falls during the round weighs on both sides alike. Each bound is held by the median of the rounds' ratios or
// differences. A frame's CPU runs from its start to the next frame's, the wait included, so whatever any thread does
// between frames counts too.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "client/battle/BusyBattle.h"
#include "client/battle/controller/BattleSession.h"
#include "client/scene/SceneTransition.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "localserver/Server.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"
#include "support/ProcessFigures.h"

namespace brannoc {
namespace {

constexpr int WIDTH = 1600;
constexpr int HEIGHT = 720;
constexpr int BATTLE_PHASES = 4;
constexpr double GIVE_UP_MS = 60'000;

constexpr double FIRST_FRAME_FACTOR = 1.5;
constexpr double LOBBY_BUDGET_S = 1;
constexpr double BATTLE_CPU_FACTOR = 2;
constexpr double BATTLE_MEMORY_MB = 100;
constexpr int ROUNDS = 3;

/// CPU a frame over all threads, each frame from its `start` to its `stop`, which follows the wait for the next.
class FrameCost {
public:
    void start() { _startMs = processCpuMs(); }
    void stop() {
        _cpuMs += processCpuMs() - _startMs;
        ++_frames;
    }
    int frames() const { return _frames; }
    double perFrameMs() const { return _frames > 0 ? _cpuMs / _frames : 0; }

private:
    double _startMs = 0;
    double _cpuMs = 0;
    int _frames = 0;
};

/// Off screen, a swap waits for nothing, so the frame is finished as a screen would need it.
void present(SDL_Window* window) {
    SDL_GL_SwapWindow(window);
    glFinish();
}

// The game in a 3v3 reached from the lobby, during the shooting phases, drawn 60 times a second.

Value measureBattle() {
    drive::Journey journey;
    journey.game().useSpeaker();
    journey.run(drive::BUSY_LOBBY);
    GlSurface surface("", stage().screenWidth(), stage().screenHeight());
    SDL_ShowWindow(surface.window());
    Frame frame;
    const auto draw = [&] {
        stage().record(frame);
        surface.renderer().render(frame);
        present(surface.window());
    };
    drive::enterBusyBattle(journey, draw);
    FramePace pace;
    FrameCost cost;
    int blueFirstCalls = 0;
    for (int phase = 0; phase < BATTLE_PHASES; ++phase) {
        journey.run(drive::FIRE_ONCE);
        pace.start();
        while (drive::runningBattle().state() == battle::BattleState::Shooting) {
            cost.start();
            journey.game().clock().advance(TICK_MS);
            journey.game().server().step();
            loop().tick();
            draw();
            blueFirstCalls += surface.renderer().stats().blueFirstCalls;
            pace.wait();
            cost.stop();
        }
    }
    return Value::object({{"cpuPerFrameMs", cost.perFrameMs()},
                          {"residentMb", residentMegabytes()},
                          {"frames", cost.frames()},
                          {"late", pace.late()},
                          {"blueFirstCallsPerFrame", static_cast<double>(blueFirstCalls) / cost.frames()}});
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// A probe's figures, and the machine's load over the last minute when it ended, most of which it ran in.
struct Measured {
    Value figures;
    double load = 0;

    double operator[](std::string_view figure) const { return figures[figure].asNumber(); }
};

Measured measure(const std::string& probe, const std::vector<std::string>& extra = {},
                 const std::string& program = {}) {
    Value figures = parseJson(runProbe(probe, extra, program));
    return {std::move(figures), machineLoad()};
}

/// The bare window is a program of its own, so that it holds and loads none of the game's libraries.
Measured measureBareWindow() {
    const std::string picture = joinPath(defaultPackageFolder(), "asset/images/start_picture.png");
    return measure("bare-window", {picture}, besideThisProgram("brannoc-bare-window"));
}

/// A returning player's start, in a program linked as the game is: this one also loads the benchmark's libraries.
Measured measureStart(const std::string& deviceFolder, const std::string& serverFolder) {
    return measure("start", {deviceFolder, serverFolder}, besideThisProgram("brannoc-start-probe"));
}

/// One row of the table: the figure, its bound if it has one, and the machine's load when it was measured.
void printRow(const std::string& what, double figure, const char* unit, double bound, double load) {
    if (bound > 0) {
        std::printf("%-62s %8.3f %-3s %8.3f %-3s  %-5s  %5.1f\n", what.c_str(), figure, unit, bound, unit,
                    figure <= bound ? "held" : "MISS", load);
    } else {
        std::printf("%-62s %8.3f %-3s %12s  %-5s  %5.1f\n", what.c_str(), figure, unit, "", "", load);
    }
}

void compareWithBareWindow(benchmark::State& state) {
    drive::Game accounts;
    accounts.createPlayer("Ann", "tutorial=done level=10 cards=9");
    const std::string deviceFolder = accounts.device().dataFolder;
    const std::string serverFolder = accounts.serverOptions().dataFolder;
    accounts.killServer();

    for (auto _ : state) {
        // bare[round] and bare[round + 1] stand either side of the round's start and 3v3.
        std::vector<Measured> bare{measureBareWindow()};
        std::vector<Measured> starts;
        std::vector<Measured> battles;
        for (int round = 0; round < ROUNDS; ++round) {
            starts.push_back(measureStart(deviceFolder, serverFolder));
            battles.push_back(measure("battle"));
            bare.push_back(measureBareWindow());
        }
        const auto bareOf = [&](int round, std::string_view figure) {
            return (bare[round][figure] + bare[round + 1][figure]) / 2;
        };
        const auto overRounds = [](const auto& figureOf) {
            std::vector<double> values;
            for (int round = 0; round < ROUNDS; ++round) {
                values.push_back(figureOf(round));
            }
            return median(values);
        };
        const auto firstFrameRatio = [&](int round) {
            return starts[round]["firstFrameS"] / bareOf(round, "firstFrameS");
        };
        const auto cpuRatio = [&](int round) {
            return battles[round]["cpuPerFrameMs"] / bareOf(round, "cpuPerFrameMs");
        };
        const auto lobbyCpuRatio = [&](int round) {
            return starts[round]["lobbyCpuPerFrameMs"] / bareOf(round, "cpuPerFrameMs");
        };

        std::printf("\nDrawn by %s at %d by %d, in %d rounds\n%-5s %34s %9s %6s  %30s %8s %6s  %5s\n",
                    bare[0].figures["renderer"].asText().c_str(), WIDTH, HEIGHT, ROUNDS, "round",
                    "CPU a frame: bare window", "3v3", "times", "first frame: bare window", "game", "times", "load");
        for (int round = 0; round < ROUNDS; ++round) {
            std::printf("%-5d %24.2f, %5.2f ms %6.2f ms %6.3f  %21.3f, %5.3f s %6.3f s %6.3f  %5.1f\n", round + 1,
                        bare[round]["cpuPerFrameMs"], bare[round + 1]["cpuPerFrameMs"], battles[round]["cpuPerFrameMs"],
                        cpuRatio(round), bare[round]["firstFrameS"], bare[round + 1]["firstFrameS"],
                        starts[round]["firstFrameS"], firstFrameRatio(round), battles[round].load);
        }
        std::printf("\n");

        const double fixedS = SceneTransition::CLOSE_SECONDS + SceneTransition::SETTLE_SECONDS +
                              SceneTransition::OPEN_DELAY_SECONDS + SceneTransition::OPEN_SECONDS;
        const double bareLoad = overRounds([&](int round) { return bare[round + 1].load; });
        const double startLoad = overRounds([&](int round) { return starts[round].load; });
        const double battleLoad = overRounds([&](int round) { return battles[round].load; });
        const auto overStarts = [&](std::string_view figure) {
            return overRounds([&](int round) { return starts[round][figure]; });
        };
        const auto overBattles = [&](std::string_view figure) {
            return overRounds([&](int round) { return battles[round][figure]; });
        };
        const double firstFrameTimes = overRounds(firstFrameRatio);
        const double lobbyOpenS = overStarts("lobbyOpenS");
        const double cpuTimes = overRounds(cpuRatio);
        const double memoryAboveMb =
            overRounds([&](int round) { return battles[round]["residentMb"] - bareOf(round, "residentMb"); });

        std::printf("%-62s %12s %12s  %-5s  %5s\n", "median of the rounds", "figure", "bound", "", "load");
        printRow("bare window: first frame", overRounds([&](int round) { return bareOf(round, "firstFrameS"); }), "s",
                 0, bareLoad);
        printRow("bare window: CPU a frame, all threads",
                 overRounds([&](int round) { return bareOf(round, "cpuPerFrameMs"); }), "ms", 0, bareLoad);
        printRow("bare window: memory", overRounds([&](int round) { return bareOf(round, "residentMb"); }), "MB", 0,
                 bareLoad);
        printRow("game: first frame", overStarts("firstFrameS"), "s", 0, startLoad);
        printRow("game: first frame, times the bare window's", firstFrameTimes, "x", FIRST_FRAME_FACTOR, startLoad);
        printRow("returning player: the cover starts to close", overStarts("coverS"), "s", 0, startLoad);
        printRow("returning player: lobby scene begins", overStarts("lobbySceneS"), "s", 0, startLoad);
        printRow(concat("returning player: lobby open (1 s + ", fixedS, " s cover)"), lobbyOpenS, "s",
                 LOBBY_BUDGET_S + fixedS, startLoad);
        printRow("returning player's lobby: CPU a frame, all threads", overStarts("lobbyCpuPerFrameMs"), "ms", 0,
                 startLoad);
        printRow("returning player's lobby: CPU a frame, times the bare window's", overRounds(lobbyCpuRatio), "x", 0,
                 startLoad);
        printRow("3v3: CPU a frame, all threads", overBattles("cpuPerFrameMs"), "ms", 0, battleLoad);
        printRow("3v3: CPU a frame, times the bare window's", cpuTimes, "x", BATTLE_CPU_FACTOR, battleLoad);
        printRow("3v3: memory", overBattles("residentMb"), "MB", 0, battleLoad);
        printRow("3v3: memory above the bare window's", memoryAboveMb, "MB", BATTLE_MEMORY_MB, battleLoad);
        std::printf(
            "3v3: %.0f frames drawn, %.0f of them took longer than a 60th of a second; %.1f calls a frame read a "
            "page held blue-first\n\n",
            overBattles("frames"), overBattles("late"), overBattles("blueFirstCallsPerFrame"));

        const bool held = firstFrameTimes <= FIRST_FRAME_FACTOR && lobbyOpenS <= LOBBY_BUDGET_S + fixedS &&
                          cpuTimes <= BATTLE_CPU_FACTOR && memoryAboveMb <= BATTLE_MEMORY_MB;
        state.counters["firstFrameTimes"] = firstFrameTimes;
        state.counters["lobbyS"] = lobbyOpenS;
        state.counters["lobbyCpuTimes"] = overRounds(lobbyCpuRatio);
        state.counters["battleCpuMs"] = overBattles("cpuPerFrameMs");
        state.counters["battleCpuTimes"] = cpuTimes;
        state.counters["battleMb"] = overBattles("residentMb");
        state.SetLabel(held ? "within budget" : "OVER BUDGET");
    }
}
BENCHMARK(compareWithBareWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int answerProbe(const std::string& name, double /*spawnedMs*/, const std::vector<std::string>& /*extra*/) {
    try {
        Value figures;
        if (name == "battle") {
            figures = measureBattle();
        } else {
            std::fprintf(stderr, "there is no probe %s\n", name.c_str());
            return 2;
        }
        printFigures(toJson(figures));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return 1;
    }
}

}  // namespace brannoc
