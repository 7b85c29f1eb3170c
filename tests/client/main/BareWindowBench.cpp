// The game against a bare window that shows one full-screen picture, on the same driver at 1600 by 720: how soon
// each shows its first frame, how much CPU a frame costs over all threads (the software renderer's included), and how
// much memory each holds at its peak. Each is measured in a fresh process, and watched from outside through /proc: the
// bare window in a program of its own (BareWindowMain.cpp), and the game's start in one linked as the game is
// (StartProbeMain.cpp). Each times its own frames, and says when; what they cost is read of it from outside. Run it
// with SDL_VIDEODRIVER=offscreen, and with BRANNOC_PROBE_DISPLAY naming an X display for the probes to draw in real
// windows there (./check bench starts one).
//
// The game is seeded and draws the same frames every time, but the machine is shared, and what the software renderer
// spends on a frame drifts by a quarter within half an hour with what else runs, for the bare window and the game
// alike. So the two are measured in rounds, close together, and compared round by round: a round is the game's start
// and a 3v3 between two runs of the bare window, and the run after one round's 3v3 is also the one before the next. Its
// bare window is the mean of those two runs, which together draw as many frames as the 3v3, so a load that rises or
// falls during the round weighs on both sides alike. Each bound is held by the median of the rounds' ratios or
// differences. A frame's CPU runs from its start to the next frame's, the wait included, so whatever any thread does
// between frames counts too. A first frame comes a tenth of a second or so after the start, where a moment's load
// weighs much, so a round's first frames are those of several more starts of each, in turn, that end once they have
// shown it.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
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

// What the game aims at, against the bare window measured in the same run. Nothing fails on them: they are printed.
constexpr double FIRST_FRAME_FACTOR = 1.2;
constexpr double LOBBY_BUDGET_S = 1.5;
constexpr double CPU_FACTOR = 1.5;
constexpr double MEMORY_ABOVE_MB = 45;
/// From the mode's choice to the battle's first frame, past the search and what the game holds by design on the way:
/// the versus screen and the cover.
constexpr double ENTRY_BEYOND_HOLDS_S = 1;
constexpr int ROUNDS = 3;
/// How many starts of each a round's first frames are the median of.
constexpr int FIRST_FRAME_STARTS = 5;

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
    const drive::BattleEntryTimes entry = drive::enterBusyBattle(journey, draw);
    // Each phase's frames are timed here, from the start of the first to the end of the wait after the last, and what
    // they cost is read from outside.
    FramePace pace;
    Value spans = Value::array();
    int frames = 0;
    int blueFirstCalls = 0;
    // What the loop's own thread spends of each frame on the server that stands in for the game's, on the game's tick,
    // and on recording and handing the frame to the renderer; the renderer's threads draw it.
    double serverMs = 0;
    double tickMs = 0;
    double drawMs = 0;
    std::size_t heldCalls = 0;
    for (int phase = 0; phase < BATTLE_PHASES; ++phase) {
        journey.run(drive::FIRE_ONCE);
        pace.start();
        const double fromMs = monotonicMs();
        const int framesBefore = frames;
        while (drive::runningBattle().state() == battle::BattleState::Shooting) {
            journey.game().clock().advance(TICK_MS);
            const double serverFromMs = threadCpuMs();
            journey.game().server().step();
            const double tickFromMs = threadCpuMs();
            loop().tick();
            const double drawFromMs = threadCpuMs();
            draw();
            serverMs += tickFromMs - serverFromMs;
            tickMs += drawFromMs - tickFromMs;
            drawMs += threadCpuMs() - drawFromMs;
            blueFirstCalls += surface.renderer().stats().blueFirstCalls;
            heldCalls += stage().backdrop().heldCalls();
            pace.wait();
            ++frames;
        }
        spans.push(Value::array({fromMs, monotonicMs(), frames - framesBefore}));
    }
    return Value::object({{"frameSpans", spans},
                          {"frames", frames},
                          {"late", pace.late()},
                          {"blueFirstCallsPerFrame", static_cast<double>(blueFirstCalls) / frames},
                          {"heldCallsPerFrame", static_cast<double>(heldCalls) / frames},
                          {"serverCpuMs", serverMs / frames},
                          {"tickCpuMs", tickMs / frames},
                          {"drawCpuMs", drawMs / frames},
                          {"searchS", entry.searchS},
                          {"versusShownS", entry.versusShownS},
                          {"teamsInS", entry.teamsInS},
                          {"versusDoneS", entry.versusDoneS},
                          {"coveredS", entry.coveredS},
                          {"setUpS", entry.setUpS},
                          {"openingS", entry.openingS},
                          {"toBattleS", entry.toBattleS},
                          {"versusHoldS", entry.versusHoldS()},
                          {"coverClosingS", entry.coverClosingS()},
                          {"coverOpeningS", entry.coverOpeningS()},
                          {"designedHoldsS", entry.designedHoldsS()},
                          {"beyondHoldsS", entry.beyondHoldsS()},
                          {"searchWallS", entry.searchWallS},
                          {"toBattleWallS", entry.toBattleWallS}});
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

/// Adds what was read of the probe from outside: the CPU of all its threads a frame, over the frames that it timed, and
/// the most memory that it held resident at any moment of its run.
Measured measure(const std::string& probe, const std::vector<std::string>& extra = {},
                 const std::string& program = {}) {
    const ProbeRun run = runProbe(probe, extra, program);
    Value figures = parseJson(run.figures);
    double cpuMs = 0;
    double frames = 0;
    for (const Value& span : figures["frameSpans"].items()) {
        cpuMs += run.cpuMsBetween(span[0].asNumber(), span[1].asNumber());
        frames += span[2].asNumber();
    }
    figures.set("cpuPerFrameMs", cpuMs / frames);
    figures.set("peakMb", run.peakMb);
    figures.set("ownMb", run.atMostSeen.anonymousMb);
    figures.set("filesMb", run.atMostSeen.filesMb);
    figures.set("sharedMb", run.atMostSeen.sharedMb);
    figures.set("peakAtS", (run.mostResidentAtMs() - run.samples.front().atMs) / 1000);
    return {std::move(figures), machineLoad()};
}

/// What the bare window shows, the game's start picture.
std::string barePicture() {
    return joinPath(defaultPackageFolder(), "asset/images/start_picture.png");
}

/// The bare window is a program of its own, so that it holds and loads none of the game's libraries.
Measured measureBareWindow() {
    return measure("bare-window", {barePicture()}, besideThisProgram("brannoc-bare-window"));
}

/// A returning player's start, in a program linked as the game is: this one also loads the benchmark's libraries.
Measured measureStart(const std::string& deviceFolder, const std::string& serverFolder) {
    return measure("start", {deviceFolder, serverFolder}, besideThisProgram("brannoc-start-probe"));
}

/// The medians of a round's first frames, in seconds after each start.
struct FirstFrames {
    double bareS = 0;
    double gameS = 0;
};

/// The bare window and the returning player's start, each started again and again, in turn and either first half the
/// time, and ended once it has shown its first frame.
FirstFrames measureFirstFrames(const std::string& deviceFolder, const std::string& serverFolder) {
    std::vector<double> bare;
    std::vector<double> game;
    const auto firstFrameOf = [](const std::vector<std::string>& operands, const std::string& program) {
        return parseJson(runProbe("first-frame", operands, besideThisProgram(program)).figures)["firstFrameS"]
            .asNumber();
    };
    const auto bareOnce = [&] { bare.push_back(firstFrameOf({barePicture()}, "brannoc-bare-window")); };
    const auto gameOnce = [&] { game.push_back(firstFrameOf({deviceFolder, serverFolder}, "brannoc-start-probe")); };
    for (int start = 0; start < FIRST_FRAME_STARTS; ++start) {
        if (start % 2 == 0) {
            bareOnce();
            gameOnce();
        } else {
            gameOnce();
            bareOnce();
        }
    }
    return {median(bare), median(game)};
}

/// One row of the table: a figure of the bare window, and of the lobby and the 3v3 with their ratios to it and the
/// bound on those.
void printRow(const char* what, double bare, double lobby, double battle, double bound, const char* boundUnit) {
    const auto ratio = [&](double game) { return bare > 0 ? game / bare : 0; };
    std::printf("%-22s %9.3f  %9.3f %6.2fx  %9.3f %6.2fx", what, bare, lobby, ratio(lobby), battle, ratio(battle));
    if (bound > 0) {
        const bool held = std::string_view(boundUnit) == "x" ? ratio(lobby) <= bound && ratio(battle) <= bound
                                                             : lobby - bare <= bound && battle - bare <= bound;
        std::printf("   %s%.2f %s  %s", std::string_view(boundUnit) == "x" ? "" : "+", bound, boundUnit,
                    held ? "held" : "MISS");
    }
    std::printf("\n");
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
        std::vector<FirstFrames> firstFrames;
        std::vector<Measured> battles;
        for (int round = 0; round < ROUNDS; ++round) {
            starts.push_back(measureStart(deviceFolder, serverFolder));
            firstFrames.push_back(measureFirstFrames(deviceFolder, serverFolder));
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
        // Each ratio and difference is taken round by round, against that round's bare window, and then its median.
        const auto ratioOf = [&](const std::vector<Measured>& game, std::string_view figure) {
            return overRounds([&](int round) { return game[round][figure] / bareOf(round, figure); });
        };
        const auto aboveOf = [&](const std::vector<Measured>& game, std::string_view figure) {
            return overRounds([&](int round) { return game[round][figure] - bareOf(round, figure); });
        };
        const auto medianOf = [&](const std::vector<Measured>& game, std::string_view figure) {
            return overRounds([&](int round) { return game[round][figure]; });
        };
        const auto bareMedian = [&](std::string_view figure) {
            return overRounds([&](int round) { return bareOf(round, figure); });
        };

        std::printf("\nDrawn by %s at %d by %d in %s, %d rounds\n", bare[0].figures["renderer"].asText().c_str(), WIDTH,
                    HEIGHT, std::getenv("BRANNOC_PROBE_DISPLAY") ? "a real window" : "an offscreen window", ROUNDS);
        std::printf("%-5s %-38s %-38s %-28s %s\n", "round", "CPU a frame, ms: bare, lobby, 3v3",
                    "peak memory, MB: bare, lobby, 3v3", "first frame, s: bare, game", "load");
        for (int round = 0; round < ROUNDS; ++round) {
            std::printf("%-5d %7.2f %7.2f %7.2f %14s %7.1f %7.1f %7.1f %14s %7.3f %7.3f %13s %4.1f\n", round + 1,
                        bareOf(round, "cpuPerFrameMs"), starts[round]["cpuPerFrameMs"], battles[round]["cpuPerFrameMs"],
                        "", bareOf(round, "peakMb"), starts[round]["peakMb"], battles[round]["peakMb"], "",
                        firstFrames[round].bareS, firstFrames[round].gameS, "", battles[round].load);
        }

        std::printf("\n%-22s %9s  %9s %7s  %9s %7s   %s\n", "median of the rounds", "bare", "lobby", "times", "3v3",
                    "times", "bound");
        const double lobbyCpuTimes = ratioOf(starts, "cpuPerFrameMs");
        const double battleCpuTimes = ratioOf(battles, "cpuPerFrameMs");
        printRow("CPU a frame, ms", bareMedian("cpuPerFrameMs"), medianOf(starts, "cpuPerFrameMs"),
                 medianOf(battles, "cpuPerFrameMs"), CPU_FACTOR, "x");
        const double lobbyAboveMb = aboveOf(starts, "peakMb");
        const double battleAboveMb = aboveOf(battles, "peakMb");
        printRow("peak memory, MB", bareMedian("peakMb"), medianOf(starts, "peakMb"), medianOf(battles, "peakMb"),
                 MEMORY_ABOVE_MB, "MB");
        const auto kinds = [&](std::string_view figure) {
            return std::array{bareMedian(figure), medianOf(starts, figure), medianOf(battles, figure)};
        };
        const auto [bareOwn, lobbyOwn, battleOwn] = kinds("ownMb");
        const auto [bareFiles, lobbyFiles, battleFiles] = kinds("filesMb");
        const auto [bareShared, lobbyShared, battleShared] = kinds("sharedMb");
        std::printf(
            "(what each held when it was seen to hold the most, MB, bare, lobby and 3v3: of its own, the heap, the "
            "textures and the driver's shaders among it, %.1f, %.1f, %.1f; of the files that it maps, its code, the "
            "libraries' and fonts, %.1f, %.1f, %.1f; shared, the window's image among it, %.1f, %.1f, %.1f)\n",
            bareOwn, lobbyOwn, battleOwn, bareFiles, lobbyFiles, battleFiles, bareShared, lobbyShared, battleShared);
        const double firstFrameTimes =
            overRounds([&](int round) { return firstFrames[round].gameS / firstFrames[round].bareS; });
        std::printf("%-22s %9.3f  %9.3f %6.2fx %21s   %.2f x  %s\n", "first frame, s",
                    overRounds([&](int round) { return firstFrames[round].bareS; }),
                    overRounds([&](int round) { return firstFrames[round].gameS; }), firstFrameTimes, "",
                    FIRST_FRAME_FACTOR, firstFrameTimes <= FIRST_FRAME_FACTOR ? "held" : "MISS");
        std::printf("(a round's first frames are the medians of %d starts of each that end once it is shown)\n",
                    FIRST_FRAME_STARTS);
        // The lobby takes a tap once its battle panel's button can be touched, which the cover's shutters allow as they
        // open, before they are gone.
        const double lobbyTapS = medianOf(starts, "lobbyTapS");
        std::printf("%-22s %9s  %9.3f %29s   %.2f s  %s\n", "lobby takes a tap, s", "", lobbyTapS, "", LOBBY_BUDGET_S,
                    lobbyTapS <= LOBBY_BUDGET_S ? "held" : "MISS");
        // What the game holds by design on the way in, the versus screen and the cover, is measured from its own
        // marks; the bound is on the rest, what the game itself spends beside the search.
        const double toBattleS = medianOf(battles, "toBattleS");
        const double beyondHoldsS = medianOf(battles, "beyondHoldsS");
        std::printf("%-22s %9s  %9.3f %29s   search + holds + %.2f s  %s\n", "mode to 3v3's frame, s", "", toBattleS,
                    "", ENTRY_BEYOND_HOLDS_S, beyondHoldsS <= ENTRY_BEYOND_HOLDS_S ? "held" : "MISS");
        const auto betweenOf = [&](std::string_view from, std::string_view to) {
            return overRounds([&](int round) { return battles[round][to] - battles[round][from]; });
        };
        std::printf(
            "(from the mode's choice, in the game's seconds: %.3f s in all, of which the server's search %.3f s and "
            "what the game holds by design %.3f s: the versus screen %.3f s from its first team frame to its call for "
            "the battle (the teams' entrance %.3f s and the rest after it %.3f s), the cover's closing %.3f s and its "
            "opening %.3f s; beyond those %.3f s, which the bound holds to %.2f s: the versus screen began %.3f s "
            "after "
            "the match was found, and the battle was set up %.3f s after the cover closed, which was told to open %.3f "
            "s after that; on the wall clock, with every frame drawn, the search took %.3f s and the whole way %.3f "
            "s)\n",
            toBattleS, medianOf(battles, "searchS"), medianOf(battles, "designedHoldsS"),
            medianOf(battles, "versusHoldS"), betweenOf("versusShownS", "teamsInS"),
            betweenOf("teamsInS", "versusDoneS"), medianOf(battles, "coverClosingS"),
            medianOf(battles, "coverOpeningS"), beyondHoldsS, ENTRY_BEYOND_HOLDS_S,
            betweenOf("searchS", "versusShownS"), betweenOf("coveredS", "setUpS"), betweenOf("setUpS", "openingS"),
            medianOf(battles, "searchWallS"), medianOf(battles, "toBattleWallS"));
        const double coverS = SceneTransition::CLOSE_SECONDS + SceneTransition::SETTLE_SECONDS +
                              SceneTransition::OPEN_DELAY_SECONDS + SceneTransition::OPEN_SECONDS;
        std::printf(
            "(the returning player's start: the cover starts to close at %.3f s and is closed at %.3f s, the lobby's "
            "first frame is shown at %.3f s as the cover begins to open, its battle panel can be touched at %.3f s and "
            "the cover is gone at %.3f s; beside the cover's %.1f s, it closed in %.3f s, the lobby's first frame came "
            "%.3f s after, and the cover opened %.3f s after that; it holds the most memory %.1f s after it was "
            "started, the 3v3 %.1f s)\n",
            medianOf(starts, "coverS"), medianOf(starts, "coverClosedS"), medianOf(starts, "lobbySceneS"), lobbyTapS,
            medianOf(starts, "lobbyOpenS"), coverS,
            overRounds([&](int round) { return starts[round]["coverClosedS"] - starts[round]["coverS"]; }),
            overRounds([&](int round) { return starts[round]["lobbySceneS"] - starts[round]["coverClosedS"]; }),
            overRounds([&](int round) { return starts[round]["lobbyOpenS"] - starts[round]["lobbySceneS"]; }),
            medianOf(starts, "peakAtS"), medianOf(battles, "peakAtS"));
        std::printf(
            "(3v3's CPU a frame on the loop's thread: %.2f ms on the server that stands in for the game's, %.2f ms "
            "on the game's tick, %.2f ms on recording and handing the frame over; the rest on the renderer's)\n",
            medianOf(battles, "serverCpuMs"), medianOf(battles, "tickCpuMs"), medianOf(battles, "drawCpuMs"));
        std::printf(
            "(3v3: %.0f frames drawn, %.0f of them late, %.1f calls a frame read a page held blue-first; calls drawn "
            "from the picture of what frames begin with alike, a frame: %.1f in the 3v3, %.1f in the lobby)\n"
            "load at the end: %.1f\n\n",
            medianOf(battles, "frames"), medianOf(battles, "late"), medianOf(battles, "blueFirstCallsPerFrame"),
            medianOf(battles, "heldCallsPerFrame"), medianOf(starts, "heldCallsPerFrame"), machineLoad());

        state.counters["firstFrameTimes"] = firstFrameTimes;
        state.counters["lobbyS"] = lobbyTapS;
        state.counters["lobbyCpuTimes"] = lobbyCpuTimes;
        state.counters["battleCpuTimes"] = battleCpuTimes;
        state.counters["lobbyAboveMb"] = lobbyAboveMb;
        state.counters["battleAboveMb"] = battleAboveMb;
        state.counters["entryBeyondHoldsS"] = beyondHoldsS;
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
