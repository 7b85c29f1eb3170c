#pragma once

/// For debugger builds: over each other player's tank, the weapons that they may hold and their energy.

#include "battle/model/BattleRecords.h"
#include "battle/model/Battlefield.h"
#include "client/battle/view/console/BattleHandMemory.h"
#include "platform/core/Object.h"

namespace brannoc {

class BattlePresenter;
class Sprite;

namespace battle {
class TankManager;
}

struct HandMemorySetup {
    /// Everyone but the player.
    std::vector<int> playerIDs = {};
    int handSize = 0;
    battle::ByID<std::vector<std::string>> decks = {};
    battle::ByID<int> energies = {};
    int turn = 1;
};

/// Its rows hang in the tank views, and it refreshes them by itself. Dispose it before the battle's controller ends.
class BattleMemoryOverlay final : public Object {
public:
    struct ReplayState {
        battle::ByID<BattleHandMemory> memories;
        std::optional<int> lastShootingTurn;
    };

    BattleMemoryOverlay(const HandMemorySetup& setup, BattlePresenter& presenter, const battle::TankManager& units);

    /// Without a plan, every tank is taken to fire what it has loaded.
    void onShootingBegan(int turn, const battle::ShotPlan* plan);
    /// At the end of every change of state.
    void onStateChanged(battle::BattleState state, int turn);
    /// They count from the next change of state, when the turn's gain and cost are settled.
    void setPendingEnergies(battle::ByID<int> energies) { _pendingEnergies = std::move(energies); }

    ReplayState captureReplayState() const { return _state; }
    void restoreReplayState(const ReplayState& state);

protected:
    void onDispose() override;

private:
    struct Row {
        Ref<Sprite> sprite;
        /// What it shows.
        std::string signature = {};
    };

    void noticeTurn(int turn);
    void refresh();

    const battle::TankManager& _units;
    ReplayState _state;
    battle::ByID<Row> _rows;
    battle::ByID<int> _pendingEnergies;
};

}  // namespace brannoc
