#pragma once

// What the hub tells of a running battle.

#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/model/BattleAccess.h"
#include "protocol/BattleMoves.h"
#include "protocol/BattleReplies.h"

#include <variant>

namespace brannoc {

/// What a change of state in pieces says of the state itself.
struct BattleStateRecord {
    battle::BattleState state = battle::BattleState::None;
    std::optional<int> matchRemaining;
    std::optional<std::vector<int>> vanishedTankIds;
    std::optional<int> movementEpoch;
};

/// A change of state whose parts come loose in the message, as a refresh within a state and a fuel sync do too. It
/// holds only what is to be applied: of a refresh, what may change within a state, and nothing that could not be read.
/// What only a whole change may carry (the level range, control revisions, bot aims, shot plan, ice damage and the
/// snapshot's own randoms and vanished tanks) is dropped even where the message holds it: the randoms are the actions',
/// and what it says of the state itself is in `change`.
struct BattleStatePieces {
    /// Seconds.
    std::optional<int> duration;
    BattleSnapshot world;
    BattleActions actions;
    /// Entered after everything else has been applied. A change without a state's name, or a refresh, has none.
    std::optional<BattleStateRecord> change;
};

/// A battle state as the server tells it: whole, with a snapshot and actions of its own, or in pieces. Either is put
/// into the battle by one order, SnapshotApplier's.
using BattleStateMessage = std::variant<BattleStatePayload, BattleStatePieces>;
inline constexpr EventType<BattleStateMessage> UPDATE_BATTLE_STATE{"UPDATE_BATTLE_STATE"};

inline constexpr EventType<StartCountdown> BATTLE_START_COUNTDOWN{"BATTLE_START_COUNTDOWN"};

// Within a state

/// It holds an angle, a power or a verdict, at least.
struct ControlUpdate {
    int playerID = 0;
    std::optional<double> angle;
    std::optional<double> power;
    /// A bot's turn towards `angle`.
    std::optional<BotAimRotation> rotation;
    std::optional<std::string> weapon;
    int revision = 0;
    std::optional<FireVerdict> fire;
};
inline constexpr EventType<ControlUpdate> UPDATE_BATTLE_CONTROL{"UPDATE_BATTLE_CONTROL"};

/// The server accepted or corrected the player's own driving.
inline constexpr EventType<MovementAck> BATTLE_MOVEMENT_ACK{"BATTLE_MOVEMENT_ACK"};

inline constexpr EventType<PositionsDelta> UPDATE_BATTLE_POSITIONS_DELTA{"UPDATE_BATTLE_POSITIONS_DELTA"};

inline constexpr EventType<battle::ByID<std::string>> UPDATE_BATTLE_TEAMMATE_WEAPON{"UPDATE_BATTLE_TEAMMATE_WEAPON"};

inline constexpr EventType<WeaponSelection> BATTLE_WEAPON_SELECTED{"BATTLE_WEAPON_SELECTED"};

inline constexpr EventType<BattleEmote> RECEIVE_BATTLE_EMOTE{"RECEIVE_BATTLE_EMOTE"};

/// The player's own block is in `UserData` by then.
inline constexpr EventType<BattleSurrender> RECEIVE_BATTLE_SURRENDER{"RECEIVE_BATTLE_SURRENDER"};

// In tutorial battles

inline constexpr EventType<TutorialStepState> TUTORIAL_STEP_STATE{"TUTORIAL_STEP_STATE"};

inline constexpr EventType<TutorialStepResult> TUTORIAL_STEP_RESULT{"TUTORIAL_STEP_RESULT"};

}  // namespace brannoc
