#pragma once

/// The steps of a battle that go through its scene, so that a tutorial or a replay can change them.

#include "battle/model/Battlefield.h"
#include "protocol/TurnState.h"

namespace brannoc {

struct BattleEmote;
struct BattleResult;

class BattleHooks {
public:
    /// The only way into a state.
    virtual void changeState(battle::BattleState state) = 0;
    virtual void startStateTimer() = 0;
    virtual void onServerUpdateWinner(const BattleResult& result) = 0;
    virtual void onBattleEmote(const BattleEmote& emote) = 0;
    /// For healths that come on their own, not in a state's snapshot.
    virtual void onServerUpdateHealth(const battle::ByID<double>& healths) = 0;
    /// The server has put the player's tank here.
    virtual void onMyAuthoritativePositionUpdated(double /*x*/) {}
    virtual bool shouldAutoSelectWeaponOnMoving(bool preserveReconnectSelection) { return !preserveReconnectSelection; }

protected:
    ~BattleHooks() = default;
};

}  // namespace brannoc
