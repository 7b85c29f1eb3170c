#pragma once

// The world of a battle as the room tells it: the ground, each tank's aim, place, health, card, energy and deck, the
// turrets and mines, with the fuels and the bots' aims, as one record that the server writes and the client reads
// through the pair below, alone or in a change of state. A snapshot tells all of it, a refresh a part; what a message
// does not tell is absent. The readers take the message as a document, since a stored battle keeps each state as one
// and plays it through the same readers; what is absent or of another type reads as its fallback.

#include "platform/net/TypedObject.h"
#include "protocol/BattleState.h"
#include "protocol/Reading.h"
#include "protocol/StateHeading.h"
#include "protocol/StateSources.h"
#include "protocol/TankWeapon.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

// The members of a mine's blast.
inline constexpr char MINE_MAX_DAMAGE[] = "maxDamage";
inline constexpr char MINE_DAMAGE_RANGE[] = "damageRange";
inline constexpr char MINE_DESTRUCTION_RANGE[] = "destructionRange";
inline constexpr char MINE_DESTRUCTION_METHOD[] = "destructionMethod";

/// Whose a turret or a mine is, and where.
struct FieldPlacement {
    bool operator==(const FieldPlacement&) const = default;

    int ownerID = 0;
    int teamID = 0;
    std::optional<double> x;
    std::optional<double> y;
    int level = 0;
};

/// A turret on the field.
struct TurretPlacement : FieldPlacement {
    bool operator==(const TurretPlacement&) const = default;

    /// Which kind of turret it is.
    std::string kind;
    std::optional<double> health;
};

/// How a mine goes off.
struct MineBlast {
    bool operator==(const MineBlast&) const = default;

    double maxDamage = 0;
    int damageRange = 0;
    int destructionRange = 0;
    /// The battle's own numbering of the ways a blast cuts the ground.
    int destructionMethod = 0;
};

/// A mine under the ground.
struct MinePlacement : FieldPlacement {
    bool operator==(const MinePlacement&) const = default;

    std::string weaponID;
    std::optional<double> radius;
    std::optional<std::string> graphicName;
    std::optional<MineBlast> blast;
};

/// What a message tells of the world, each map by the ids of tanks, turrets or mines, in the order written.
struct WorldState {
    bool operator==(const WorldState&) const = default;

    /// The ground as the battle's terrain writes it.
    std::optional<std::string> terrain;
    std::optional<RecordsById<double>> angles;
    std::optional<RecordsById<double>> powers;
    std::optional<RecordsById<double>> locations;
    std::optional<RecordsById<double>> healths;
    std::optional<RecordsById<TurretPlacement>> turrets;
    std::optional<RecordsById<double>> turretHealths;
    std::optional<RecordsById<MinePlacement>> mines;
    std::optional<std::vector<int>> vanishedTankIds;
    std::optional<RecordsById<int>> energies;
    /// Each player's cards, in the order of the hand.
    std::optional<RecordsById<std::vector<std::string>>> decks;
    /// The last revision of the controls that the server took from each player.
    std::optional<RecordsById<int>> controlRevisions;
    std::optional<RecordsById<TankWeapon>> weapons;
    std::optional<BotAimTiming> botAimTiming;
    /// Written only where there is one.
    RecordsById<BotAimTurn> botAimTurns;
    /// Read where the message holds a fuels object.
    std::optional<FuelState> fuel;
};

/// A change of state as the room announces it: the state, the world as it stands, what happens in the state (the
/// battle's own words, which its readers take) and, near the match's time limit, the seconds left of it.
struct StateChange {
    StateHeading heading;
    WorldState world;
    TypedObject actions;
    std::optional<int> matchRemaining;
};

/// A change of state as it came.
struct StateChangeParts {
    StateHeading heading;
    StateSources sources;
    std::optional<int> matchRemaining;
};

/// What a change of state in the field form, or a refresh, says of the state itself beside its world and actions, each
/// absent where the message does not tell it.
struct StateFields {
    bool operator==(const StateFields&) const = default;

    /// As it came, for the logs; empty where the message names none.
    std::string stateName;
    /// `None` for a name of no known state.
    std::optional<battle::BattleState> state;
    /// Seconds.
    std::optional<int> duration;
    std::optional<int> matchRemaining;
    std::optional<int> movementEpoch;
    std::optional<std::vector<int>> vanishedTankIds;
};

/// A part that a change of state may hold, by its key: those of a whole change, then those of the world, the actions
/// and a result that a change in the field form, or a refresh, holds at the top.
enum class StateField {
    Turn,
    StateName,
    Duration,
    Snapshot,
    Actions,
    Terrain,
    Angles,
    Powers,
    Locations,
    Healths,
    Turrets,
    Mines,
    TurretHealths,
    Weapons,
    Energies,
    Fuels,
    Decks,
    HeroScores,
    FrozenTanks,
    AimScrambles,
    AddedStats,
    ChestResult
};
/// The key that holds the part.
std::string_view keyOf(StateField field);
/// Whether the message holds the part, of whatever type.
bool holds(const Value& message, StateField field);
/// The keys of those of `fields` that the message does not hold, in their order.
StringArray missingFields(const Value& message, std::initializer_list<StateField> fields);

TypedObject turretPlacementDocument(const TurretPlacement& turret);
TurretPlacement readTurretPlacement(const Value& record);

TypedObject minePlacementDocument(const MinePlacement& mine);
MinePlacement readMinePlacement(const Value& record);

TypedObject worldStateDocument(const WorldState& world);
/// From any message that tells of the world, beside what else it holds.
WorldState readWorldState(const Value& message);

TypedObject stateChangeDocument(const StateChange& change);
/// The same change with every part at the top, as older servers send it. It cannot carry a shot plan.
TypedObject inFieldForm(const TypedObject& change);
/// The same change with more told in its actions.
TypedObject withActions(const TypedObject& change, const TypedObject& more);
StateChangeParts readStateChange(const Value& message);
/// Of a change in the field form, as `inFieldForm` writes it.
StateFields readStateFields(const Value& message);

}  // namespace brannoc
