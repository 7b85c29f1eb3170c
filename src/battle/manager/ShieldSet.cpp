/*
 * Finds where a bullet's step first meets one of the raised shields, either the shield itself or
 * the body of an owner that it covers. `mayReach` is the quick test without unit contacts, and
 * `findShieldContact` the full search that needs them. Both pass over shields that the bullet
 * ignores and both judge the owner through `coversOwner`, so a new condition in one has to hold in
 * the other too, or the quick test would drop real contacts.
 */
#include "battle/manager/ShieldSet.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/BulletController.h"
#include "battle/controller/TankController.h"

namespace brannoc::battle {
namespace {

using ShieldCollision::TIME_EPSILON;

// Times no further apart than TIME_EPSILON count as a tie. Two contacts of one owner at the same
// time are neither better than the other, so the one offered first stays.
bool isBetter(const ShieldContact& candidate, const ShieldContact& best) {
    if (std::abs(candidate.time - best.time) <= TIME_EPSILON)
        return candidate.shield->ownerID() < best.shield->ownerID();
    return candidate.time < best.time;
}

/// The direction that a bullet comes from. One that has not moved yet comes from behind its heading.
double incomingBearing(const BulletController& bullet, FieldPoint step) {
    // Without a step there is no direction to read, so the velocity stands in, and the heading
    // after that. The vector is turned round at the end: a step of (3, 0) gives the bearing of
    // (-3, 0).
    if (step == FieldPoint{})
        step = bullet.model().velocity();
    if (step == FieldPoint{})
        step = heading(bullet.model().angle());
    return bearing(step * -1);
}

}  // namespace

void ShieldSet::remove(const ShieldController& shield) {
    // The list owns its shields, so the erase destroys this one and the caller's reference is dead
    // afterwards.
    std::erase_if(_shields, [removed = &shield](const auto& listed) { return listed.get() == removed; });
}

std::optional<ShieldContact> ShieldSet::findShieldContact(const BulletController& bullet, FieldPoint start,
                                                          FieldPoint end,
                                                          const std::vector<UnitContact>& unitContacts) const {
    std::optional<ShieldContact> best;
    const auto offer = [&](ShieldContact candidate) {
        // NEVER is dropped before the comparison, so it cannot become the best time.
        if (candidate.time != ShieldCollision::NEVER && (!best || isBetter(candidate, *best)))
            best = candidate;
    };
    for (const auto& shield : _shields) {
        if (shield->resolveOnHitShieldMethod(bullet) == Reaction::Ignore)
            continue;
        offer({shield.get(), shield->model().firstContact(start, end, bullet.radius())});
        // The shield's own touch has been offered already, so it wins a tie with the touch of its
        // owner.
        for (const UnitContact& contact : unitContacts) {
            if (contact.unit == &shield->tank() && coversOwner(*shield, bullet, end - start))
                offer({shield.get(), contact.time, true});
        }
    }
    return best;
}

bool ShieldSet::mayReach(const BulletController& bullet, FieldPoint start, FieldPoint end) const {
    return std::any_of(_shields.begin(), _shields.end(), [&](const auto& shield) {
        if (shield->resolveOnHitShieldMethod(bullet) == Reaction::Ignore)
            return false;
        if (shield->model().mayBeTouched(start, end, bullet.radius()))
            return true;
        // Its owner counts only where the shield may cover it, and then only where the step reaches it, as the
        // bullet's list of unit contacts has it.
        if (!mayCoverOwner(*shield, bullet))
            return false;
        // The owner is moved to the origin and the two radii are added, so the bullet is a point
        // against one circle: a body of 10 and a bullet of 2 give a reach of 12. The rough test
        // spares the exact time where it can.
        const TankController& owner = shield->tank();
        const FieldPoint from = start - owner.collider();
        const double reach = owner.bodyRadius() + bullet.radius();
        return !ShieldCollision::isSurelyOutOfReach(from, end - start, reach) &&
               ShieldCollision::unitTime(from, end - start, reach) != ShieldCollision::NEVER &&
               coversOwner(*shield, bullet, end - start);
    });
}

bool ShieldSet::mayCoverOwner(const ShieldController& shield, const BulletController& bullet) const {
    if (_rules.shieldCollisionVersion != ShieldCollisionRules::Continuous)
        return false;
    // A bullet that passes through tanks has no owner's body to be stopped at, and a shooter's
    // shield never covers him from his own bullets.
    if (bullet.properties().onHitTank == Reaction::Ignore || bullet.ownerID() == shield.ownerID())
        return false;
    return _rules.hasFriendlyFire || bullet.teamID() != shield.tank().teamID();
}

bool ShieldSet::coversOwner(const ShieldController& shield, const BulletController& bullet, FieldPoint step) const {
    return mayCoverOwner(shield, bullet) && shield.model().coversIncoming(incomingBearing(bullet, step));
}

}  // namespace brannoc::battle
