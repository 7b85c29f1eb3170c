#pragma once

#include <string_view>

namespace brannoc::battle {

/// The states that a turn passes through. `None` is the time before the first one, and any name that we do not know.
enum class BattleState { None, Moving, Aiming, Shooting, Scoring, Finished };

BattleState parseBattleState(std::string_view wireName);
/// The state's name on the wire; empty for `None`.
std::string_view wireName(BattleState state);

/// Whether tanks may drive in the state.
bool isMovementPreviewState(BattleState state);
/// Whether players choose their aim in the state.
bool isAimingState(BattleState state);

}  // namespace brannoc::battle
