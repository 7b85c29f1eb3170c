#pragma once

// Finds aims for one tank by trying shots on a copy of the world.

#include "battle/controller/HeadlessBattle.h"

namespace brannoc::localserver {

class Gunner {
public:
    struct Solution {
        battle::Aim aim;
        double harm = 0;  // to enemies, less the harm to friends; healing counts the other way round
        double miss = 0;  // how far beyond the mark the shot came down
    };

    /// The elevation, in degrees, that people seldom stray far from: the barrel starts at 45.
    static constexpr double USUAL_ELEVATION = 42;

    /// Of two equally good aims, one at `firstElevation` is taken.
    Gunner(battle::HeadlessBattle& field, int playerId, double firstElevation = USUAL_ELEVATION)
        : _field(field), _playerId(playerId), _firstElevation(firstElevation) {}

    /// The aim that does the most harm near a point, or else comes down nearest to it.
    Solution attack(const battle::WeaponChoice& weapon, battle::FieldPoint mark);
    /// The aim that comes down nearest to the ground at an x.
    Solution lob(const battle::WeaponChoice& weapon, double x);
    Solution assess(const battle::WeaponChoice& weapon, battle::Aim aim, double markX);
    /// The angle that points toward an x, this many degrees above the horizon.
    double angleToward(double x, double degrees);

private:
    using Merit = double (*)(const Solution&);

    Solution search(const battle::WeaponChoice& weapon, battle::FieldPoint mark, Merit merit);
    Solution findRange(const battle::WeaponChoice& weapon, battle::FieldPoint mark, double angle, Merit merit);
    double ballisticPower(battle::FieldPoint mark, double angle);
    double harmOf(const battle::ShootingOutcome& outcome);

    battle::HeadlessBattle& _field;
    int _playerId;
    double _firstElevation;
};

}  // namespace brannoc::localserver
