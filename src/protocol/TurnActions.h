#pragma once

// What a battle's state does beside its world, as the room tells it in the state's actions: the shots of a shooting
// state with the numbers that they draw, the damage that the heroes' ice deals as the moving begins, and what the
// heroes do as a turn is scored. The server writes each and the client reads it through the pair below it, from the
// room or from a stored battle's frame; the readers take the actions as a document for the latter. A list that is
// absent or no list reads as nothing, and its entries that cannot be used are left out.

#include "platform/net/TypedObject.h"
#include "protocol/TurnState.h"
#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

// The members of an ice damage.
inline constexpr char ICE_OWNER_ID[] = "ownerID";
inline constexpr char ICE_TARGET_ID[] = "targetID";
inline constexpr char ICE_DAMAGE[] = "damage";
inline constexpr char ICE_HEALTH_BEFORE[] = "healthBefore";

// The members of a hero's energy gain, beside its owner and whether it saved its tank.
inline constexpr char SCORE_ENERGY_DELTA[] = "energyDelta";
inline constexpr char SCORE_TURN[] = "turnNum";
inline constexpr char SCORE_STATE[] = "state";

/// What fires: a tank, or a turret on the field.
enum class Shooter { Tank, Turret };
template <>
struct WireNames<Shooter> {
    static constexpr auto NAMES = wireTable<Shooter::Turret>("tank", "turret");
};

/// An aim that replaces a turret's own.
struct ShotAim {
    bool operator==(const ShotAim&) const = default;

    double angle = 0;
    double power = 0;
};

/// One unit that fires in a shooting state.
struct PlannedShot {
    bool operator==(const PlannedShot&) const = default;

    /// Any shooter but a turret reads as a tank.
    Shooter shooter = Shooter::Tank;
    /// The tank's player, or the turret's own id.
    int shooterID = 0;
    /// Read only where both of its numbers are finite.
    std::optional<ShotAim> aim;
    /// The card that a tank fires.
    std::optional<std::string> cartridgeID;
};

/// The shots of a shooting state, in the order of the plan, and the numbers that the shots draw from.
struct ShotVolley {
    bool operator==(const ShotVolley&) const = default;

    /// As drawn: not yet rounded.
    std::optional<std::vector<double>> randoms;
    /// A shot that names no shooter is left out.
    std::optional<std::vector<PlannedShot>> shots;
};

/// The damage that a hero's ice dealt to a frozen enemy.
struct IceDamage {
    bool operator==(const IceDamage&) const = default;

    int ownerID = 0;
    int targetID = 0;
    /// Not a number where the record holds none, as the battle reads it.
    double damage = 0;
    double healthBefore = 0;
};

/// What a hero did as a turn was scored: it saved its tank, or gained its owner energy.
struct HeroScore {
    bool operator==(const HeroScore&) const = default;

    int tankID = 0;
    bool savedTank = false;
    // A gain's; they go as whole numbers, and are read as sent for the battle to check. A delta that is there but no
    // number reads as not a number.
    std::optional<double> energyDelta;
    std::optional<double> turn;
    /// Absent, or a name that the battle does not know, reads as none.
    battle::BattleState state = battle::BattleState::None;
};

/// Either list is written where it is set.
TypedObject shotVolleyDocument(const ShotVolley& volley);
ShotVolley readShotVolley(const Value& actions);

TypedObject iceDamagesDocument(const std::vector<IceDamage>& damages);
/// A damage that names no owner or no target is left out.
std::optional<std::vector<IceDamage>> readIceDamages(const Value& actions);

TypedObject heroScoresDocument(const std::vector<HeroScore>& scores);
/// What is no record is left out.
std::optional<std::vector<HeroScore>> readHeroScores(const Value& actions);

}  // namespace brannoc
