/*
 * Writes the rotation of game modes to an answer's fields and reads it back under the same three
 * keys.
 */
#include "protocol/GameModes.h"

#include "platform/net/TypedObject.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"

namespace brannoc {

TypedObject gameModeRotationFields(const GameModeRotation& rotation) {
    return {{KEY_BATTLE_GAME_MODE, rotation.modes},
            {KEY_UPCOMING_BATTLE_GAME_MODE, rotation.upcomingModes},
            {KEY_REM_TIME, rotation.remainingTime}};
}

GameModeRotation readGameModeRotation(const TypedObject& answer) {
    // Filled by position: both lists have the same type, so their order must follow the struct's.
    return {answer.getStrings(KEY_BATTLE_GAME_MODE), answer.getStrings(KEY_UPCOMING_BATTLE_GAME_MODE),
            answer.getInt(KEY_REM_TIME)};
}

}  // namespace brannoc
