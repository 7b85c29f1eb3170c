#include <benchmark/benchmark.h>

#include "client/main/Assets.h"
#include "client/manager/map/KeshMapData.h"
#include "client/ui/menu/screen/map/KeshMapBoard.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Stage.h"
#include "platform/host/StageCamera.h"

namespace brannoc {
namespace {

/// Our own share of a frame in which the whole map is dragged, which should stay below two milliseconds.
void panTerritoryMap(benchmark::State& state) {
    ThemedStage scene;
    const Value& sectors = assetsKesh().object("kesh_map_layout")["sectors"];
    KeshMapData::instance().setState(LadderSnapshot::read(Value::object({{"success", true}, {"sectors", sectors}})));
    const auto board = stage().addChild(make<KeshMapBoard>(1600, 620, 1.0));
    board->refresh(false);

    Touch finger;
    finger.phase = TouchPhase::Began;
    board->dispatch(TOUCH, finger);
    finger.phase = TouchPhase::Moved;
    Frame frame;
    int step = 0;
    for (auto _ : state) {
        finger.position.x = ++step % 200;
        board->dispatch(TOUCH, finger);
        stage().record(frame);
    }
    state.counters["sectors"] = static_cast<double>(sectors.size());
}
BENCHMARK(panTerritoryMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brannoc
