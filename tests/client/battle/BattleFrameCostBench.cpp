// What a 3v3's frames cost in instructions, and what they show, frame by frame as a player's game plays them at 1600 by
// 720: the loop's tick, the recording and the software renderer's drawing, all threads. Time on a shared machine holds
// for little; instructions counted by valgrind's callgrind hold whatever else runs, and the game is seeded, so that two
// builds play the same frames. Run it with SDL_VIDEODRIVER=offscreen, as
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --instr-atstart=no brannoc-bench --benchmark_filter=countBattleFrames
// which counts the frames of the second shooting phase alone (COUNTED_FRAMES of them, from its COUNTED_FROM'th), drawn
// on the loop's thread: under valgrind the software renderer's own threads spend most of the run waiting busily. With
// BRANNOC_FRAME_SHOTS naming a folder, it writes there the pictures of a few frames of each phase, and with
// BRANNOC_FRAME_REFERENCE naming one written so by another build, it says how many of their pixels differ.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define RUNNING_ON_VALGRIND 0
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/battle/BusyBattle.h"
#include "client/battle/controller/BattleSession.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "localserver/Server.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"

namespace brannoc::drive {
namespace {

constexpr int NUM_PHASES = 3;
constexpr int COUNTED_PHASE = 1;
/// Under valgrind, which runs the game many times slower, the frames before the counted phase are played but not drawn,
/// those of the phase before COUNTED_FROM settle the renderer (they upload its pages and build its programs), and the
/// run ends with the counted frames.
constexpr int COUNTED_FROM = 30;
constexpr int COUNTED_FRAMES = 30;
/// The frames of each phase whose pictures are kept.
constexpr std::array SHOT_FRAMES{5, 30, 60, 120};

std::string folderOf(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder ? folder : "";
}

struct Difference {
    long pixels = 0;
    /// The most that a channel of a pixel differs by, in levels of 255.
    int most = 0;
};

/// How two pictures differ; in all their pixels if their sizes do.
Difference differenceOf(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height)
        return {static_cast<long>(a.width) * a.height, 255};
    Difference difference;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Color one = a.colorAt(x, y);
            const Color other = b.colorAt(x, y);
            if (one == other)
                continue;
            ++difference.pixels;
            for (const int shift : {0, 8, 16})
                difference.most = std::max(difference.most, std::abs(static_cast<int>(one >> shift & 0xFF) -
                                                                     static_cast<int>(other >> shift & 0xFF)));
        }
    }
    return difference;
}

/// Keeps the picture of the frame, and compares it with the reference's of the same name.
void keepShot(const Bitmap& shot, const std::string& name, const std::string& shots, const std::string& reference,
              long& differ) {
    if (!shots.empty())
        shot.savePng(joinPath(shots, name));
    if (reference.empty())
        return;
    const auto kept = Bitmap::decode(tryReadFile(joinPath(reference, name)).value_or(""));
    const Difference here =
        kept ? differenceOf(shot, *kept) : Difference{static_cast<long>(shot.width) * shot.height, 255};
    std::printf("%s: %ld px differ, by at most %d\n", name.c_str(), here.pixels, here.most);
    differ += here.pixels;
}

void countBattleFrames(benchmark::State& state) {
    const std::string shots = folderOf("BRANNOC_FRAME_SHOTS");
    const std::string reference = folderOf("BRANNOC_FRAME_REFERENCE");
    Journey journey;
    journey.run(BUSY_LOBBY);
    GlSurface surface("", stage().screenWidth(), stage().screenHeight());
    Frame frame;
    const bool slow = RUNNING_ON_VALGRIND != 0;
    enterBusyBattle(journey, [&] {
        if (slow)
            return;
        stage().record(frame);
        surface.renderer().render(frame);
    });
    int counted = 0;
    int triangles = 0;
    long differ = 0;
    for (auto _ : state) {
        // Under valgrind nothing is drawn after the counted frames.
        for (int phase = 0; phase < NUM_PHASES && !(slow && counted == COUNTED_FRAMES); ++phase) {
            journey.run(FIRE_ONCE);
            for (int index = 0;
                 runningBattle().state() == battle::BattleState::Shooting && !(slow && counted == COUNTED_FRAMES);
                 ++index) {
                const bool countsThis =
                    phase == COUNTED_PHASE && index >= COUNTED_FROM && index < COUNTED_FROM + COUNTED_FRAMES;
                journey.game().clock().advance(TICK_MS);
                journey.game().server().step();
                if (countsThis)
                    CALLGRIND_START_INSTRUMENTATION;
                loop().tick();
                if (slow && phase < COUNTED_PHASE)
                    continue;
                stage().record(frame);
                const bool shot = (!shots.empty() || !reference.empty()) &&
                                  std::ranges::find(SHOT_FRAMES, index) != SHOT_FRAMES.end();
                if (shot) {
                    keepShot(surface.renderer().capture(frame), concat("phase", phase + 1, "-frame", index, ".png"),
                             shots, reference, differ);
                } else {
                    surface.renderer().render(frame);
                }
                glFinish();
                if (countsThis) {
                    CALLGRIND_STOP_INSTRUMENTATION;
                    ++counted;
                    triangles += surface.renderer().stats().triangles;
                }
            }
        }
    }
    state.counters["countedFrames"] = counted;
    state.counters["trianglesPerFrame"] = counted > 0 ? static_cast<double>(triangles) / counted : 0;
    if (!reference.empty())
        state.counters["pixelsDiffer"] = static_cast<double>(differ);
}
BENCHMARK(countBattleFrames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace brannoc::drive
