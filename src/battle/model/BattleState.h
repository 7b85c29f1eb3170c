#pragma once

#include "protocol/TurnState.h"

#include <string_view>

namespace brannoc::battle {

BattleState parseBattleState(std::string_view wireName);
/// The state's name on the wire; empty for `None`.
std::string_view wireName(BattleState state);

/// Whether tanks may drive in the state.
bool isMovementPreviewState(BattleState state);
/// Whether players choose their aim in the state.
bool isAimingState(BattleState state);

}  // namespace brannoc::battle
