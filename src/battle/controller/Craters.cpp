/*
 * Digs a crater, then explodes the mines it exposes, each of which digs a crater of its own
 * through the same path. The methods call each other in a circle, and `_isResolvingMineChain`
 * stops the recursion: a nested `explodeMines` only adds to the queue, and the outermost call
 * works it off.
 */
#include "battle/controller/Craters.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/Damage.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/ShrapnelPool.h"
#include "battle/manager/TankManager.h"
#include "battle/util/BattleError.h"

namespace brannoc::battle {

void Craters::explodeTerrain(FieldPoint position, const Blast& blast) {
    const int area = _battle.terrain().explode(position, blast.destructionRange, blast.destructionMethod);
    _battle.shrapnel().addExplosionShrapnel(position, area);
    _battle.units().onTerrainChanged();
    explodeMines(_battle.mines().getExposedMines());
}

void Craters::explodeMines(const std::vector<int>& mineIds) {
    MineManager& mines = _battle.mines();
    std::vector<int>& pending = _pendingMineExplosionIds;
    for (const int id : mineIds) {
        // Mines still waiting stay exposed, so later craters name them again; each may be queued
        // just once.
        if (std::find(pending.begin(), pending.end(), id) == pending.end())
            pending.push_back(id);
    }
    mines.liftBuriedMines(pending);
    // If mine 3 lays bare 5 and 7, and 5 lays bare 9, the queue goes from 5, 7 to 7, 9: the nested
    // calls append, and the loop goes on at the front.
    if (!_isResolvingMineChain)
        resolveQueuedMineExplosions();
    mines.refreshSurfaceAlignment();
    mines.refreshPredictedTriggers(_battle.units().tanks());
}

void Craters::resolveQueuedMineExplosions() {
    _isResolvingMineChain = true;
    try {
        while (!_pendingMineExplosionIds.empty()) {
            const MineModel* mine = _battle.mines().getMineByID(_pendingMineExplosionIds.front());
            _pendingMineExplosionIds.erase(_pendingMineExplosionIds.begin());
            if (mine)
                resolveMineExplosion(*mine);
        }
    } catch (...) {
        // With the flag left set, later calls would queue their mines and never explode them.
        _isResolvingMineChain = false;
        throw;
    }
    _isResolvingMineChain = false;
}

// Taken by value, because the mine is removed from the manager while its data is still needed.
void Craters::resolveMineExplosion(MineModel mine) {
    if (!mine.properties)
        throw BattleError("Missing effective mine properties");
    // Removed before its crater is dug, or the search for exposed mines could find it again.
    // Damage is dealt before the digging, while the units still stand where the mine caught them.
    _battle.mines().removeMineByBattleID(mine.battleID);
    damageUnitsByMine(_battle.units(), mine);
    explodeTerrain(mine.position, *mine.properties);
    _battle.units().fixAllToSurface();
    applyMineHealthChanges(_battle.units());
}

void Craters::cancelChain() {
    _pendingMineExplosionIds.clear();
    _isResolvingMineChain = false;
}

}  // namespace brannoc::battle
