/*
 * Builds the two-digit asset names for an arena and holds one shared terrain name for the battle.
 * Both builders pass their number through `normalizeArena`, so they agree on the arena.
 */
#include "client/manager/TerrainAssets.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/server/model/PlayerProgress.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc::TerrainAssets {
namespace {

struct BattleTerrain {
    std::string assetName;
};

}  // namespace

int normalizeArena(int arena) {
    // With 0 or less the current arena is looked up first, then capped like a given one.
    return gameConfig().progress().capArena(arena < 1 ? PlayerProgress::currentArena() : arena);
}

std::string getAssetName(int arena) {
    return formatText("terrain_{:02}", normalizeArena(arena));
}

std::string getBattleBackgroundName(int arena) {
    return formatText("battle_bg_{:02}", normalizeArena(arena));
}

const std::string& battleTerrainAssetName() {
    return service<BattleTerrain>().assetName;
}

void setBattleTerrainAssetName(std::string name) {
    service<BattleTerrain>().assetName = std::move(name);
}

}  // namespace brannoc::TerrainAssets
