#pragma once

// Lets a feature stage a battle, as a lesson does. Every method has the effect of an ordinary battle until overridden.

#include <optional>

#include "battle/controller/HeadlessBattle.h"
#include "localserver/frame/Types.h"

namespace brannoc {
class TypedObject;
}

namespace brannoc::localserver {

struct Fighter;
class Match;

class BattleScript {
public:
    virtual ~BattleScript() = default;

    /// Adds to the data with which a client enters or resumes the battle.
    virtual void describe(Match&, TypedObject& /*data*/) {}
    /// A person's scene is up: for the first time, or again after a reconnection.
    virtual void onArrived(Match&, Fighter&) {}

    /// Before a state is announced, so that what it changes is in the snapshot. In the scoring state the damage has
    /// been dealt.
    virtual void beforeState(Match&) {}
    virtual void afterState(Match&) {}
    /// While this is true the moving, aiming or scoring state goes on, whatever the clock or the players do.
    virtual bool holdsState(Match&) { return false; }
    /// Ends the moving or aiming state although people have not fired.
    virtual bool endsState(Match&) { return false; }

    virtual bool allowsWeapon(Match&, const Fighter&, const std::string& /*weapon*/) { return true; }
    virtual bool allowsFire(Match&, const Fighter&) { return true; }
    virtual void onWeaponSelected(Match&, Fighter&) {}
    virtual void onMoved(Match&, Fighter&) {}
    virtual void onFired(Match&, Fighter&) {}

    /// Where a bot drives in this turn, instead of where it would like to.
    virtual std::optional<double> botDestination(Match&, const Fighter&) { return {}; }
    /// What a bot fires in this turn, whatever its hand and energy. `Gunner` finds aims.
    virtual std::optional<battle::Shot> botShot(Match&, const Fighter&) { return {}; }
};

}  // namespace brannoc::localserver
