#include "battle/model/BattleState.h"

#include "battle/util/NameTable.h"
#include "protocol/Battle.h"

namespace brannoc::battle {
namespace {

constexpr Named<BattleState> STATES[] = {
    {BattleState::Moving, VAL_BATTLE_STATE_MOVING},     {BattleState::Aiming, VAL_BATTLE_STATE_AIMING},
    {BattleState::Shooting, VAL_BATTLE_STATE_SHOOTING}, {BattleState::Scoring, VAL_BATTLE_STATE_SCORING},
    {BattleState::Finished, VAL_BATTLE_STATE_FINISHED},
};

}  // namespace

BattleState parseBattleState(std::string_view wireName) {
    return valueNamed(STATES, wireName, BattleState::None);
}

std::string_view wireName(BattleState state) {
    return nameIn(STATES, state);
}

bool isMovementPreviewState(BattleState state) {
    return isAimingState(state) || state == BattleState::Scoring;
}

bool isAimingState(BattleState state) {
    return state == BattleState::Moving || state == BattleState::Aiming;
}

}  // namespace brannoc::battle
