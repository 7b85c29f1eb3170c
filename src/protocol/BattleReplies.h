#pragma once

// What the room answers a player's aim, shot and driving, and what it tells a team of a mate's pick, as records: the
// server writes each and the client reads it through the pair below it. Aims and positions travel with single
// precision.

#include "platform/net/TypedObject.h"
#include "protocol/BattleState.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>

namespace brannoc {

/// Whether the room took a shot, for which turn, and why not.
struct FireVerdict {
    bool operator==(const FireVerdict&) const = default;

    bool accepted = false;
    int turn = 0;
    /// Empty where the shot was taken, else one of `FireObjection`.
    std::string reason;
};

/// Why the room does not take a shot: it is for another turn, the player may not fire now, the weapon is not the one
/// held, or the aim is none.
enum class FireObjection { WrongTurn, NotAllowed, WeaponMismatch, InvalidAim };
template <>
struct WireNames<FireObjection> {
    static constexpr auto NAMES =
        wireTable<FireObjection::InvalidAim>("wrong_turn", "not_allowed", "weapon_mismatch", "invalid_aim");
};

/// The aim that the room holds for a player, which it tells the others whenever it changes and the player of a shot.
struct ControlSync {
    bool operator==(const ControlSync&) const = default;

    int userID = 0;
    std::optional<double> angle;
    std::optional<double> power;
    /// The last control that the room took from the player.
    int revision = 0;
    /// A bot's barrel on its way to `angle`.
    std::optional<BotAimTurn> rotation;
    /// The card that the shot went with.
    std::optional<std::string> weapon;
    std::optional<FireVerdict> fire;
};

/// The room's answer to the player's driving: where the tank stands and the fuel that it has left.
struct MovementAck {
    bool operator==(const MovementAck&) const = default;

    /// The player's own; its accepted sequence is the sample answered, its correction reason why the tank was moved.
    FuelBaseline baseline;
    int epoch = 0;
    double location = 0;
    std::optional<int> fuelRevision;
    /// -1 where the answer names none.
    int fuel = -1;
    int maxFuel = 0;
    bool corrected = false;
    /// Every player's, where the answer sends them along.
    std::optional<RecordsById<FuelBaseline>> baselines;
};

TypedObject controlSyncDocument(const ControlSync& sync);
/// A rotation that is no object reads as absent.
ControlSync readControlSync(const TypedObject& params);
/// The keys, of those without which a sync tells nothing, that `params` lacks: the player's.
StringArray controlSyncGaps(const TypedObject& params);

TypedObject movementAckDocument(const MovementAck& ack);
MovementAck readMovementAck(const TypedObject& params);
/// The keys, of those without which an answer tells nothing, that `params` lacks: the epoch, the sample answered and
/// the position.
StringArray movementAckGaps(const TypedObject& params);

/// The cards that teammates have picked, by player.
TypedObject teammateWeaponsDocument(const RecordsById<std::string>& weapons);
RecordsById<std::string> readTeammateWeapons(const TypedObject& params);

}  // namespace brannoc
