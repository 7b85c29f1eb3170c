#pragma once

#include <optional>

#include "battle/controller/BattleContext.h"
#include "battle/controller/HeroDirector.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleModel.h"
#include "battle/model/SyncedRandoms.h"

namespace brannoc::battle {

/// A battle between two shooting phases, as a plain value that is cheap to take, to copy and to go back to.
struct BattleCheckpoint {
    ShieldCollisionRules shieldCollisionVersion;
    TurnInfo turn;
    TerrainModel terrain;
    TankManager::State units;
    MineManager::State mines;
    BattleModel model;
    HeroDirector::Memory heroes;
    std::optional<SyncedRandoms> randoms;
    int myMoveDirection = 0;

    /// About how much memory it holds, for a store with a budget.
    std::size_t byteSize() const;
};

}  // namespace brannoc::battle
