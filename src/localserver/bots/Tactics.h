#pragma once

// A bot's decisions: where to drive, whom to attack, with which card, and by how much it misses.

#include "localserver/battle/Match.h"
#include "localserver/bots/Gunner.h"

namespace brannoc::localserver {

/// The power of a shot meant to miss by a share of its range beyond the mark, or short of it for a negative share.
/// Beyond full power a shot carries no farther, however far it was meant to: it comes down as far short instead, so
/// that a miss is never turned into a hit on a far mark.
double missPower(double power, double share);

class Tactics {
public:
    Tactics(Match& match, const Fighter& fighter);

    /// Remembers where the enemies stand, for when one vanishes.
    void lookAround();
    double chooseDestination();
    battle::Shot chooseShot();

private:
    struct Option {
        battle::Shot shot;
        double worth = 0;  // in health
        double markX = 0;
    };

    /// Where the last shot was aimed from and at.
    struct Ranging {
        UserId target = 0;
        double fromX = 0;
        double markX = 0;
        int shots = 0;
    };

    double skill() const { return _fighter.seat.bot.value().skill; }
    double bySkill(double novice, double master) const;
    double appealOf(double x);
    double seenX(const Fighter& enemy) const;
    const Fighter& chooseTarget(const std::vector<Fighter*>& enemies);
    double spreadAgainst(const Fighter& target);
    Option consider(const battle::WeaponChoice& card, const Fighter& target, double spread);
    Option considerAttack(const battle::WeaponChoice& card, const Fighter& target, double spread);
    battle::Aim shifted(const Option& option, double pixels) const;
    battle::Aim missed(const Option& option, double pixels) const;
    battle::Aim shifted(const Option& option, double pixels, double (*power)(double, double)) const;
    battle::Aim erred(const Option& option);
    double healthPerEnergy() const;
    double bellCurve();

    Match& _match;
    const Fighter& _fighter;
    const battle::TankController& _tank;
    Gunner _gunner;
    std::map<UserId, double> _seenAt;
    Ranging _ranging;
};

}  // namespace brannoc::localserver
