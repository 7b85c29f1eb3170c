#pragma once

#include <vector>

#include "battle/model/WeaponProperties.h"

namespace brannoc::battle {

class BattleController;
struct MineModel;

/// Digs the craters, and sets off the mines that they lay bare, whose craters may lay bare more.
/// A whole chain goes off within the call that starts it, breadth first and by ascending id.
class Craters {
public:
    explicit Craters(BattleController& battle) : _battle(battle) {}

    void explodeTerrain(FieldPoint position, const Blast& blast);
    /// Sets these mines off, and whatever follows. Every mine that explodes commits all pending damage.
    /// Throws for a mine whose properties are unknown.
    void explodeMines(const std::vector<int>& mineIds);

    bool isIdle() const { return !_isResolvingMineChain && _pendingMineExplosionIds.empty(); }
    void cancelChain();

private:
    void resolveQueuedMineExplosions();
    void resolveMineExplosion(MineModel mine);

    BattleController& _battle;
    std::vector<int> _pendingMineExplosionIds;
    bool _isResolvingMineChain = false;
};

}  // namespace brannoc::battle
