#pragma once

namespace brannoc::battle {

/// How bullets meet shields. The server names a version for each battle, so old replays keep their rules.
enum class ShieldCollisionRules : int {
    Legacy = 1,        ///< the bullet's centre is tested against a ring after each move
    Continuous = 2,    ///< the move is swept against a ring, and the shield covers its owner's body too
    FilledSector = 3,  ///< the move is swept against a slice of a disc
};

/// What is fixed for the whole of one battle.
struct BattleRules {
    ShieldCollisionRules shieldCollisionVersion = ShieldCollisionRules::Legacy;
    bool hasFriendlyFire = true;
    bool isReplay = false;

    bool sweepsShields() const { return shieldCollisionVersion != ShieldCollisionRules::Legacy; }
};

}  // namespace brannoc::battle
