// Frames of a grid with every weapon in it: while it fills, when it is made anew at once, and while it scrolls.

#include "client/ui/menu/component/cartridge/CardStage.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace brannoc {
namespace {

class CollectionFrames : public CardStage {
public:
    CollectionFrames() { grid->resizeViewport(800, 720); }

    /// One frame, with what the player's action does in it.
    void run(const std::function<void()>& action = {}) {
        const auto start = std::chrono::steady_clock::now();
        if (action) {
            action();
        }
        tick();
        stage().record(_frame);
        worstMs = std::max(worstMs,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    Ref<CartridgeCollection> grid = stage().addChild(make<CartridgeCollection>());
    double worstMs = 0;

private:
    Frame _frame;
};

void CollectionOpening(benchmark::State& state) {
    CollectionFrames frames;
    for ([[maybe_unused]] auto each : state) {
        if (!frames.grid->isBuilding()) {
            frames.grid->updateData(frames.weapons(), {.recreate = true, .incremental = true});
        }
        frames.run();
    }
    state.counters["worst_ms"] = frames.worstMs;
}
BENCHMARK(CollectionOpening)->Unit(benchmark::kMillisecond);

// As the garage does when the filter changes, and the weaponry when a section does.
void CollectionRebuilding(benchmark::State& state) {
    CollectionFrames frames;
    for ([[maybe_unused]] auto each : state) {
        frames.run([&] { frames.grid->updateData(frames.weapons(), {.recreate = true}); });
    }
    state.counters["worst_ms"] = frames.worstMs;
}
BENCHMARK(CollectionRebuilding)->Unit(benchmark::kMillisecond);

void CollectionScrolling(benchmark::State& state) {
    CollectionFrames frames;
    frames.grid->updateData(frames.weapons());
    const int range = static_cast<int>(frames.grid->maxVerticalScrollPosition());
    int position = 0;
    for ([[maybe_unused]] auto each : state) {
        frames.grid->setVerticalScrollPosition((position += 15) % range);
        frames.run();
    }
    state.counters["worst_ms"] = frames.worstMs;
}
BENCHMARK(CollectionScrolling)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brannoc
