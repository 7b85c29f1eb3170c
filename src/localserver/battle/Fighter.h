#pragma once

// What the server keeps about one player of a running battle, besides the tank.

#include "battle/model/Weapon.h"
#include "localserver/battle/BattlePlan.h"
#include "localserver/battle/Drivetrain.h"

namespace brannoc::localserver {

enum class Departure {
    None,
    Surrendered,
    Retired,    // left after the tank was destroyed, and shares the team's result
    Withdrawn,  // never entered: a bot drives the tank, and nothing is won or lost
};

/// How clients turn the barrel to an aim that the server took for a fighter: from where it was, over a while.
struct AimTurn {
    int phaseSerial = 0;
    double fromAngle = 0;
    double targetAngle = 0;
    Millis startedAt = 0;
    Millis duration = 0;
};

struct Fighter {
    UserId id() const { return seat.user; }
    /// A person who still takes part, online or not.
    bool isPlaying() const { return !seat.isBot() && departure == Departure::None; }

    Seat seat;  // its deck is in the order of play: the hand, then the cards to come
    int team = 0;
    int energy = 0;
    Drivetrain drivetrain;

    battle::WeaponChoice weapon{battle::NO_WEAPON_ID};
    bool hasFired = false;
    int controlRevision = 0;
    /// Of the last aim that a bot took for it; nothing after one of its own.
    std::optional<AimTurn> aimTurn;
    /// Where a bot is driving to, so that the others keep clear of where it will stand.
    std::optional<double> destination;

    bool hasEntered = false;
    /// The state in the data from which the client is building its scene; nothing once the scene is up.
    std::optional<int> loadingState = 0;
    Departure departure = Departure::None;
    Millis emoteAllowedAt = 0;

    double damage = 0;
    int kills = 0;
    int shots = 0;
    int collisions = 0;  // of its bullets, with another team's in the air
    UserId lastAttacker = 0;
    int lastHurtTurn = 0;
    std::optional<int> medals;  // once they have been paid or taken
};

}  // namespace brannoc::localserver
