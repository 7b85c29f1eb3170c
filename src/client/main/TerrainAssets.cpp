/*
 * Builds the names of terrain and battle background assets from an arena number, which is first
 * brought into range.
 */
#include "client/main/TerrainAssets.h"

#include "battle/config/GameConfig.h"
#include "client/main/LoginConfigs.h"
#include "client/manager/UserData.h"
#include "platform/core/Text.h"

namespace brannoc::TerrainAssets {

// An arena below 1 stands for the player's current one. Arena 3, if within the cap, gives
// terrain_03.
int normalizeArena(int arena) {
    return gameConfig().progress().capArena(arena < 1 ? UserData::instance().currentArena() : arena);
}

std::string getAssetName(int arena) {
    return formatText("terrain_{:02}", normalizeArena(arena));
}

std::string getBattleBackgroundName(int arena) {
    return formatText("battle_bg_{:02}", normalizeArena(arena));
}

}  // namespace brannoc::TerrainAssets
