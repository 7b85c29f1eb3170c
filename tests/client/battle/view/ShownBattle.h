// A battle with its real views on the stage, moved on by hand as the scene would.
#pragma once

#include <memory>

#include "battle/controller/BattleController.h"
#include "battle/controller/TankController.h"
#include "battle/model/Loadout.h"
#include "client/battle/view/BattlePresenter.h"
#include "client/battle/view/BattleView.h"
#include "client/ui/theme/ThemedStage.h"

namespace brannoc {

/// Players count from 1, the left team first; player 1 is the local one.
class ShownBattle : public ThemedStage {
public:
    ShownBattle();

    /// Replaces the battle with a new one. Every tank has other parts, and the hero given.
    void begin(int arena, int teamSize = 1, const std::string& hero = "hero_none");
    /// Tears the battle down as the scene does, leaving its views' container on the stage.
    void end() { _world.reset(); }

    battle::BattleController& world() { return *_world; }
    BattlePresenter& presenter() { return *_presenter; }
    BattleView& field() { return *_field; }
    battle::TankController& tank(int playerID);

    void enter(battle::BattleState state);
    /// Picks a weapon, and the aim with which a shell would come down on another tank.
    void arm(int playerID, const std::string& weaponID, int targetID);
    void fire();
    bool isShooting();
    void play(int ticks = 1);

private:
    Ref<BattleView> _field;
    std::unique_ptr<BattlePresenter> _presenter;
    std::unique_ptr<battle::BattleController> _world;
};

}  // namespace brannoc
