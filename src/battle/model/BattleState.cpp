/*
 * Translates states to and from their wire names and groups them by what players may do.
 */
#include "battle/model/BattleState.h"

namespace brannoc::battle {

BattleState parseBattleState(std::string_view wireName) {
    return fromWireName<BattleState>(wireName).value_or(BattleState::None);
}

std::string_view wireName(BattleState state) {
    // Qualified, because the bare name would find this function again.
    return brannoc::wireName(state);
}

bool isMovementPreviewState(BattleState state) {
    return isAimingState(state) || state == BattleState::Scoring;
}

bool isAimingState(BattleState state) {
    return state == BattleState::Moving || state == BattleState::Aiming;
}

}  // namespace brannoc::battle
