/*
 * Measures what a frame of a crowded stage costs, once for recording alone and once through to the
 * captured pixels. Both benchmarks build the same scene before the timed loop, then move it one
 * step and draw it in each iteration. The number of draw calls goes into the report, and the
 * recording benchmark fails when there are too many.
 */
#include <benchmark/benchmark.h>

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"
#include "platform/host/StageCamera.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

constexpr int SPRITES = 2000;
constexpr int LABELS = 100;
constexpr double SPRITE_SIDE = 32;
// 2000 sprites and 100 labels fit into this only by sharing calls, so the limit catches lost
// batching even when the timing still looks fine.
constexpr std::size_t MAX_DRAW_CALLS = 5;

/// Moving sprites of one page under labels that do not change.
class BusyScene : public TestRuntime {
public:
    BusyScene() {
        Bitmap bitmap(512, 512);
        std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 128);
        const Texture page = Texture::fromBitmap(std::move(bitmap));
        for (int i = 0; i < SPRITES; ++i) {
            // The 512 page holds 16 by 16 cells, which repeat after 256 sprites: 17 and 273 both
            // get the cell at (32, 32).
            const Rect region(i % 16 * SPRITE_SIDE, i / 16 % 16 * SPRITE_SIDE, SPRITE_SIDE, SPRITE_SIDE);
            _sprites.push_back(stage().addChild(make<Image>(page.part(region))));
        }
        for (int i = 0; i < LABELS; ++i) {
            auto label = stage().addChild(make<TextField>("Player " + std::to_string(i * 37), TextFormat{.size = 20}));
            const int row = i / 10;
            label->setPosition(i % 10 * 150, row * 70);
        }
    }

    void step() {
        ++_steps;
        for (int i = 0; i < SPRITES; ++i) {
            _sprites[i]->setPosition((i * 37 + _steps) % 1560, (i * 53 + _steps) % 680);
            _sprites[i]->setRotation((i + _steps) * 0.01);
        }
        tick();
    }

private:
    std::vector<Ref<Image>> _sprites;
    int _steps = 0;
};

/// Our own share of a frame, which should stay below a millisecond.
void recordBusyFrame(benchmark::State& state) {
    BusyScene scene;
    Frame frame;
    for (auto _ : state) {
        scene.step();
        stage().record(frame);
    }
    state.counters["drawCalls"] = static_cast<double>(frame.content.calls.size());
    if (frame.content.calls.size() > MAX_DRAW_CALLS)
        state.SkipWithError("Too many draw calls");
}
BENCHMARK(recordBusyFrame)->Unit(benchmark::kMillisecond);

/// The same with the driver's share, and reading the pixels back.
void drawBusyFrame(benchmark::State& state) {
    BusyScene scene;
    StageCamera camera;
    // Whatever only a first capture has to set up stays out of the timing.
    camera.capture();
    for (auto _ : state) {
        scene.step();
        benchmark::DoNotOptimize(camera.capture());
    }
    state.counters["drawCalls"] = camera.stats().drawCalls;
}
// Wall time, because the CPU time of this thread would leave out waiting for the driver.
BENCHMARK(drawBusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brannoc
