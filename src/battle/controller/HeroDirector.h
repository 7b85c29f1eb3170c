#pragma once

#include <string_view>
#include <vector>

#include "battle/model/BattleRecords.h"

namespace brannoc::battle {

class BattleController;
class TankController;
struct HeroAction;

/// Lets the heroes act as the turn goes from state to state, and shows what the server says they did.
class HeroDirector {
public:
    struct EnergyGain {
        int energyDelta = 0;
        int turn = 0;
    };

    /// What has been shown, and what waits to be.
    struct Memory {
        BattleState previewState = BattleState::None;
        int previewTurn = -1;
        int lastIceDamagePreviewTurn = -1;
        ByID<EnergyGain> pendingEnergyGains;
        ByID<int> lastEnergyGainTurns;
    };

    explicit HeroDirector(BattleController& battle) : _battle(battle) {}

    /// Vanishing and speed.
    void proceedHeroesMoveAction(int turn);
    void proceedHeroesAimAction();
    /// Right after the phase has been started: drops the heroes' weapons, one random number each, and reveals
    /// everybody.
    void proceedHeroesShootAction(int turn);
    /// Freezes enemies, one random number each, and thaws the rest.
    void proceedHeroesScoreAction(int turn);

    /// Pops up the heroes that have something to say in this state. It changes nothing.
    void previewHeroActions(BattleState state, int turn);
    /// Revivals and energy gains. A revived tank's health comes with the server's healths.
    void showHeroesScoreAction(const std::vector<HeroScoreAction>& actions, std::string_view source = "unknown");
    /// At most once a turn.
    void previewHeroIceDamage(const std::vector<IceDamageAction>& actions, int turn);

    /// Exactly these tanks are vanished, except that with `deferReveal` nobody reappears yet.
    void applyVanishedTankIds(const std::vector<int>& tankIds, bool animate = true, bool deferReveal = false);
    std::vector<int> getVanishedTankIds() const;
    /// Exactly these tanks show the jammed mark.
    void setAimScrambledTankIDs(const std::vector<int>& tankIds);

    const Memory& memory() const { return _memory; }
    /// After the tanks have been restored.
    void restore(const Memory& memory);

private:
    bool isOpponent(const TankController& tank) const;
    void applyStealthVisual(TankController& tank, bool animate) const;
    void dropWeapon(const TankController& tank, const HeroAction& action);
    void terminateMoveActions();
    bool isPreviewed(const TankController& tank, BattleState state, int turn) const;
    void applyScoreAction(TankController& tank, const HeroScoreAction& action);
    void acceptEnergyGain(const TankController& tank, const HeroScoreAction& action);
    void deliverEnergyGains();
    void reportScoreActions(const std::vector<HeroScoreAction>& actions, std::string_view source, bool applied) const;

    BattleController& _battle;
    Memory _memory;
};

}  // namespace brannoc::battle
