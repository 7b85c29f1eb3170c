#pragma once

#include <string>
#include <vector>

#include "battle/model/BattleModel.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/BattleRules.h"
#include "battle/model/Loadout.h"
#include "battle/model/MineModel.h"

namespace brannoc::battle {

/// A tank at the moment when its battle is entered.
struct TankSetup {
    TankParts parts;
    double x = UNSET;
    Aim aim;
};

/// All that a battle's world is built from.
struct BattleSetup {
    BattleRules rules;
    std::string terrainData;
    std::vector<TeamModel> teams;
    ByID<TankSetup> tanks;  ///< one for every player
    ByID<TurretRecord> turrets;
    ByID<MineModel> mines;
    std::vector<int> botIDs;
};

}  // namespace brannoc::battle
