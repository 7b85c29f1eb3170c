#pragma once

// What the hub tells of a running battle.

#include "client/server/battle/BattleData.h"
#include "client/server/model/BattleAccess.h"

namespace brannoc {

// A change of state comes whole,
inline constexpr EventType<BattleStatePayload> UPDATE_BATTLE_STATE_PAYLOAD{"UPDATE_BATTLE_STATE_PAYLOAD"};

// or piece by piece in this order, with UPDATE_BATTLE_STATE last. A refresh within a state uses some of the same
// events.

/// Values that the player may be in the middle of choosing, with the state that is being entered, if any.
template <class T>
struct ControlValues {
    battle::ByID<T> values;
    std::optional<battle::BattleState> state;
};

/// A record with the value that it was read from, for the recorder and for telling what has changed.
template <class T>
struct Sourced {
    T records;
    Value source;
};

struct BattleStateRecord {
    battle::BattleState state = battle::BattleState::None;
    std::optional<int> matchRemaining;
    std::optional<std::vector<int>> vanishedTankIds;
    std::optional<int> movementEpoch;
};

inline constexpr EventType<std::vector<double>> UPDATE_RANDOM_NUMBER_ARRAY{"UPDATE_RANDOM_NUMBER_ARRAY"};
/// In seconds.
inline constexpr EventType<int> UPDATE_BATTLE_STATE_DURATION{"UPDATE_BATTLE_STATE_DURATION"};
inline constexpr EventType<std::string> UPDATE_TERRAIN{"UPDATE_TERRAIN"};
inline constexpr EventType<ControlValues<double>> UPDATE_BATTLE_AIM_ANGLES{"UPDATE_BATTLE_AIM_ANGLES"};
inline constexpr EventType<ControlValues<double>> UPDATE_BATTLE_AIM_POWERS{"UPDATE_BATTLE_AIM_POWERS"};
inline constexpr EventType<battle::ByID<double>> UPDATE_BATTLE_LOCATIONS{"UPDATE_BATTLE_LOCATIONS"};
inline constexpr EventType<battle::ByID<double>> UPDATE_BATTLE_HEALTHS{"UPDATE_BATTLE_HEALTHS"};
inline constexpr EventType<Sourced<battle::ByID<battle::TurretRecord>>> UPDATE_BATTLE_TURRETS{"UPDATE_BATTLE_TURRETS"};
inline constexpr EventType<Sourced<battle::ByID<battle::MineModel>>> UPDATE_BATTLE_MINES{"UPDATE_BATTLE_MINES"};
inline constexpr EventType<battle::ByID<double>> UPDATE_BATTLE_TURRET_HEALTHS{"UPDATE_BATTLE_TURRET_HEALTHS"};
inline constexpr EventType<Sourced<std::vector<battle::HeroScoreAction>>> HERO_SCORE_ACTION{"HERO_SCORE_ACTION"};
inline constexpr EventType<std::vector<int>> UPDATE_BATTLE_FROZEN_TANK_IDS{"UPDATE_BATTLE_FROZEN_TANK_IDS"};
/// With the ids of the scrambled tanks.
inline constexpr EventType<Sourced<std::vector<int>>> UPDATE_BATTLE_AIM_SCRAMBLES{"UPDATE_BATTLE_AIM_SCRAMBLES"};
inline constexpr EventType<ControlValues<battle::WeaponChoice>> UPDATE_BATTLE_WEAPONS{"UPDATE_BATTLE_WEAPONS"};
inline constexpr EventType<battle::ByID<int>> UPDATE_BATTLE_ENERGIES{"UPDATE_BATTLE_ENERGIES"};
inline constexpr EventType<FuelUpdate> UPDATE_BATTLE_FUELS{"UPDATE_BATTLE_FUELS"};
inline constexpr EventType<UserDecks> UPDATE_BATTLE_USER_DECKS{"UPDATE_BATTLE_USER_DECKS"};
inline constexpr EventType<BattleResult> UPDATE_BATTLE_WINNER{"UPDATE_BATTLE_WINNER"};
inline constexpr EventType<BattleStateRecord> UPDATE_BATTLE_STATE{"UPDATE_BATTLE_STATE"};

inline constexpr EventType<StartCountdown> BATTLE_START_COUNTDOWN{"BATTLE_START_COUNTDOWN"};

// Within a state

struct FireVerdict {
    bool accepted = false;
    int turn = 0;
    std::string reason;
};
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
struct MovementAck {
    int epoch = 0;
    int sequence = 0;
    double location = 0;
    int fuel = -1;
    int maxFuel = 0;
    bool corrected = false;
    std::string reason;
    std::optional<int> fuelRevision;
    /// The player's own, with `reason` as its correction reason.
    FuelBaseline baseline;
    /// Every player's, when the server sends them along.
    std::optional<battle::ByID<FuelBaseline>> baselines;
};
inline constexpr EventType<MovementAck> BATTLE_MOVEMENT_ACK{"BATTLE_MOVEMENT_ACK"};

/// Where the others have driven. The lists are parallel, but their lengths are not checked.
struct PositionsDelta {
    int epoch = 0;
    std::vector<int> playerIDs;
    std::vector<int> sequences;
    std::vector<double> positions;
};
inline constexpr EventType<PositionsDelta> UPDATE_BATTLE_POSITIONS_DELTA{"UPDATE_BATTLE_POSITIONS_DELTA"};

inline constexpr EventType<battle::ByID<std::string>> UPDATE_BATTLE_TEAMMATE_WEAPON{"UPDATE_BATTLE_TEAMMATE_WEAPON"};

struct WeaponSelection {
    bool success = false;
    std::optional<int> userID;
    std::optional<std::string> cartridgeID;
    std::optional<int> level;
    /// A locale key.
    std::optional<std::string> reason;
};
inline constexpr EventType<WeaponSelection> BATTLE_WEAPON_SELECTED{"BATTLE_WEAPON_SELECTED"};

struct BattleEmote {
    int userID = 0;
    std::string emoteID;
};
inline constexpr EventType<BattleEmote> RECEIVE_BATTLE_EMOTE{"RECEIVE_BATTLE_EMOTE"};

struct BattleSurrender {
    int userID = 0;
    BattleAccess battleAccess;
    bool penaltyApplied = false;
};
/// The player's own block is in `UserData` by then.
inline constexpr EventType<BattleSurrender> RECEIVE_BATTLE_SURRENDER{"RECEIVE_BATTLE_SURRENDER"};

// In tutorial battles

inline constexpr EventType<TutorialStepState> TUTORIAL_STEP_STATE{"TUTORIAL_STEP_STATE"};

struct TutorialStepResult {
    std::string requestID;
    bool success = false;
    std::string reason;
    std::optional<std::string> stepId;
    std::optional<std::string> activationId;
};
inline constexpr EventType<TutorialStepResult> TUTORIAL_STEP_RESULT{"TUTORIAL_STEP_RESULT"};

}  // namespace brannoc
