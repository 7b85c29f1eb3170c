/*
 * Numbers a battle room's log lines by turn and by place within the turn; state changes move the
 * turn on, and each label taken moves the index on.
 */
#include "client/server/battle/BattleLogSequence.h"

#include "client/util/SaveRoomLog.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/TurnState.h"

namespace brannoc {

BattleLogSequence& BattleLogSequence::instance() {
    return service<BattleLogSequence>();
}

void BattleLogSequence::applyStateTransition(std::string_view state) {
    constexpr std::string_view MOVING = "moving";
    if (state.starts_with(BATTLE_STATE_PREFIX))
        state.remove_prefix(std::string_view(BATTLE_STATE_PREFIX).size());
    if (state.empty())
        return;
    // Only the entry counts: moving, moving, aiming, moving makes two turns, not three. The first
    // label after an entry has idx=1.
    if (state == MOVING && _state != MOVING) {
        ++_turn;
        _index = 0;
    }
    _state = state;
}

std::string BattleLogSequence::nextLabel() {
    return concat("turn=", _turn, ",idx=", ++_index, ",state=", _state);
}

void logIndexed(std::string_view message) {
    Save::roomLog(concat("[", BattleLogSequence::instance().nextLabel(), "] ", message));
}

}  // namespace brannoc
