/*
 * Measures one step of a drag over a filled map: a touch move dispatched to the board, then the
 * stage recorded into a frame. The snapshot has to be in KeshMapData before the board refreshes,
 * and the touch has to begin before the loop, so that each turn continues a drag already under
 * way.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "client/server/model/KeshMapData.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/screen/map/KeshMapBoard.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Stage.h"
#include "platform/host/StageCamera.h"
#include "protocol/MapSnapshot.h"

namespace brannoc {
namespace {

constexpr std::array BADGES{"wolf", "dragon", "eagle", "skull", "star", "tank"};

/// A full group: six clans that share the map between them, with its landmarks, a crown and a current target.
Value fullGroup(const Value& layout) {
    Value clans = Value::array();
    for (std::size_t clan = 1; clan <= BADGES.size(); ++clan) {
        // Ids start at 1 because an owner id of 0 stands for no clan in the sectors below. The
        // homes are entries 20, 40 and so on up to 120, so the layout has to be longer than that.
        clans.push(Value::object({{"id", clan},
                                  {"name", concat("Clan ", clan)},
                                  {"badge", BADGES[clan - 1]},
                                  {"active", true},
                                  {"originalHomeCode", layout[clan * 20]["code"]}}));
    }
    Value sectors = Value::array();
    for (std::size_t index = 0; index < layout.size(); ++index) {
        const Value& entry = layout[index];
        // Entries 7, 27, 47 and so on are radars. The owner runs from 0 to 6 and round again:
        // entry 27 belongs to clan 27 % 7 = 6, and entry 28 to nobody.
        sectors.push(Value::object({{"code", entry["code"]},
                                    {"q", entry["q"]},
                                    {"r", entry["r"]},
                                    {"type", index % 20 == 7 ? "radar" : "normal"},
                                    {"ownerClanId", index % (BADGES.size() + 1)}}));
    }
    // The player is in clan 1, and the target, entry 2, belongs to clan 2, so it lies on another
    // clan's land.
    return Value::object({{"success", true},
                          {"format", "clan_ladder_v1"},
                          {"season", Value::object({{"id", 1}, {"number", 1}, {"state", "active"}})},
                          {"group", Value::object({{"id", 1}, {"index", 1}, {"revision", 1}, {"clans", clans}})},
                          {"player", Value::object({{"clanId", 1},
                                                    {"targetMode", "manual"},
                                                    {"manualTargetCode", layout[2]["code"]},
                                                    {"legalTargetCodes", Value::array({layout[2]["code"]})},
                                                    {"priorityTargetCodes", Value::array({layout[3]["code"]})}})},
                          {"sectors", sectors}});
}

/// Our own share of a frame in which the whole map is dragged, which should stay below two milliseconds.
void panTerritoryMap(benchmark::State& state) {
    ThemedStage scene;
    const Value& sectors = assetsKesh().object("kesh_map_layout")["sectors"];
    KeshMapData::instance().setState(readLadderSnapshot(fullGroup(sectors)));
    const auto board = stage().addChild(make<KeshMapBoard>(1600, 620, 1.0));
    board->refresh(false);

    Touch finger;
    finger.phase = TouchPhase::Began;
    board->dispatch(TOUCH, finger);
    finger.phase = TouchPhase::Moved;
    // One frame serves the whole run, so after the loop it still holds the last recording, from
    // which the quads are counted.
    Frame frame;
    int step = 0;
    for (auto _ : state) {
        // The finger goes through 1, 2 and on to 199, then jumps back to 0 at step 200, so its
        // position differs on each turn and the map stays within a bounded stretch.
        finger.position.x = ++step % 200;
        board->dispatch(TOUCH, finger);
        stage().record(frame);
    }
    state.counters["sectors"] = static_cast<double>(sectors.size());
    // A quad is two triangles, which makes six indices.
    const std::size_t quads = frame.content.indices.size() / 6;
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(panTerritoryMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brannoc
