/*
 * Writes a state's heading under three keys and reads it back by the same ones; the reader fills
 * `StateHeading` by position, so its arguments must follow the struct's member order.
 */
#include "protocol/StateHeading.h"

#include "platform/core/Value.h"
#include "protocol/Battle.h"
#include "protocol/Reading.h"

namespace brannoc {

TypedObject stateHeadingDocument(const StateHeading& heading) {
    return {{KEY_TURN_NO, heading.turn},
            {KEY_BATTLE_STATE_NAME, wireName(heading.state)},
            {KEY_BATTLE_STATE_TIME, heading.duration}};
}

StateHeading readStateHeading(const Value& message) {
    return {message[KEY_TURN_NO].asInt(),
            readWireName<battle::BattleState>(message[KEY_BATTLE_STATE_NAME]).value_or(battle::BattleState::None),
            message[KEY_BATTLE_STATE_TIME].asInt()};
}

}  // namespace brannoc
