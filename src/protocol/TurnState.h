#pragma once

// The states that a turn passes through, by their names on the wire. The set is the battle's own, and the protocol's
// records name it as the battle does.

#include "protocol/WireNames.h"

namespace brannoc {

// Their names on the wire, which share a prefix.
inline constexpr char BATTLE_STATE_PREFIX[] = "val_battle_state_";
inline constexpr char VAL_BATTLE_STATE_MOVING[] = "val_battle_state_moving";
inline constexpr char VAL_BATTLE_STATE_AIMING[] = "val_battle_state_aiming";
inline constexpr char VAL_BATTLE_STATE_SHOOTING[] = "val_battle_state_shooting";
inline constexpr char VAL_BATTLE_STATE_SCORING[] = "val_battle_state_scoring";
inline constexpr char VAL_BATTLE_STATE_FINISHED[] = "val_battle_state_finished";

namespace battle {

/// `None` is the time before the first state, and any name that we do not know; its name is empty.
enum class BattleState { None, Moving, Aiming, Shooting, Scoring, Finished };

}  // namespace battle

template <>
struct WireNames<battle::BattleState> {
    using enum battle::BattleState;
    static constexpr auto NAMES =
        wireTable<Finished>("", VAL_BATTLE_STATE_MOVING, VAL_BATTLE_STATE_AIMING, VAL_BATTLE_STATE_SHOOTING,
                            VAL_BATTLE_STATE_SCORING, VAL_BATTLE_STATE_FINISHED);
};

}  // namespace brannoc
