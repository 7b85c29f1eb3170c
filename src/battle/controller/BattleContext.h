#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "battle/controller/BattleEnvironment.h"
#include "battle/interfaces/IBattleListener.h"
#include "battle/interfaces/IBattlePresenter.h"
#include "battle/model/BattleRules.h"
#include "battle/util/BattleLog.h"
#include "protocol/TurnState.h"

namespace brannoc {
class Value;
}

namespace brannoc::battle {

/// Where a battle stands, as far as its owner has said. The simulation has no turn logic of its own.
struct TurnInfo {
    BattleState state = BattleState::None;
    int battleTurnNum = 0;
    int shootingTurnNum = 0;  ///< of the last shooting phase
};

using DiagnosticEventListener = std::function<void(std::string_view type, const Value& data, int turn)>;

/// What every piece of one battle shares: its rules, its turn, and its ways out to the display, the owner and the log.
class BattleContext {
public:
    BattleContext(BattleEnvironment environment, BattleRules rules);

    const GameConfig& config() const { return *_environment.config; }
    const BattleRules& rules() const { return _rules; }
    std::optional<int> myDatabaseID() const { return _environment.myDatabaseID; }
    TurnInfo& turn() { return _turn; }

    bool hasPresenter() const { return _environment.presenter != nullptr; }
    IBattlePresenter& presenter() { return hasPresenter() ? *_environment.presenter : _noPresenter; }
    IBattleListener& listener() { return _environment.listener ? *_environment.listener : _noListener; }
    BattleLog& log() { return _log; }

    void playOneOf(std::span<const std::string> sounds);
    /// Plays one of the sounds "<stem>1" to "<stem><count>".
    void playVariantOf(std::string_view stem, int count);
    /// The effect with its sound.
    void addUnitExplosionEffect(FieldPoint position, UnitExplosionSize size);
    void addAbsorbEffect(const HitEffect& effect, bool isOurs);

    void setDiagnosticEventListener(DiagnosticEventListener listener) {
        _diagnosticEventListener = std::move(listener);
    }
    /// Ask before building the data of an event.
    bool wantsDiagnostics() const { return _diagnosticEventListener != nullptr; }
    void emitDiagnosticEvent(std::string_view type, const Value& data) const;

private:
    int cosmeticIndex(std::size_t count);

    BattleEnvironment _environment;
    BattleRules _rules;
    TurnInfo _turn;
    BattleLog _log;
    DiagnosticEventListener _diagnosticEventListener;
    IBattlePresenter _noPresenter;
    IBattleListener _noListener;
};

}  // namespace brannoc::battle
