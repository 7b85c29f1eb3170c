#pragma once

/// Takes the battle through the states that the server names, and decides which of the player's inputs count in each.
/// It refuses no order of states, and never moves on by itself.

#include <memory>
#include <optional>

#include "battle/model/BattleRecords.h"
#include "battle/model/SyncedRandoms.h"
#include "platform/core/Binding.h"
#include "platform/core/Event.h"

namespace brannoc {

class BattleSession;

struct StateChange {
    battle::BattleState from = battle::BattleState::None;
    battle::BattleState to = battle::BattleState::None;
};
/// Raised on the session once a state has been entered.
inline constexpr EventType<StateChange> STATE_ENTERED{"battleStateEntered"};

class TurnMachine {
public:
    /// What the next shooting phase is fired with.
    struct Volley {
        std::shared_ptr<battle::SyncedRandoms> randoms = std::make_shared<battle::SyncedRandoms>();
        /// Without a plan every unit fires; with an empty one nobody does.
        std::optional<battle::ShotPlan> shotPlan = battle::ShotPlan();
    };

    explicit TurnMachine(BattleSession& session) : _session(session) {}

    /// Starts to listen to the player's input.
    void connect();

    battle::BattleState state() const { return _state; }
    int turn() const { return _numTurns; }
    /// The turn of the state that is entered next. Without this, each moving state counts one on.
    void announceTurn(int turn, battle::BattleState nextState);
    /// For a replay that has put the world back: nothing is entered or left.
    void rewind(battle::BattleState state, int turn);
    Volley& volley() { return _volley; }
    void setRandomNumbers(std::vector<double> numbers);

    /// Call it through the session's hooks.
    void changeState(battle::BattleState state);
    /// Opens what the state allows, as far as controls may be sent.
    void openInput();
    /// The state's time is up. The server still decides what follows.
    void closeInput();

private:
    struct Accepted {
        bool move = false;
        bool aim = false;
        bool lock = false;
        bool weapon = false;
    };

    void enterMoving(bool isFirstState);
    void enterAiming();
    void enterShooting();
    void enterScoring();
    void enterFinished();
    void fireAll();
    void onAimMyTank(battle::Aim aim);
    void onAllBulletsExploded();

    BattleSession& _session;
    battle::BattleState _state = battle::BattleState::None;
    int _numTurns = 0;
    bool _isTurnAnnounced = false;
    bool _isFirstTurn = true;
    Accepted _accepted{.weapon = true};
    Volley _volley;
    Timer _explosionReport;
};

}  // namespace brannoc
