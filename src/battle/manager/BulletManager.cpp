/*
 * Runs the bullets and shields of a shooting phase, one tick per `update`. Shields go first; then
 * the bullets are walked from the last fired to the first, and `stepBullet` moves each one and
 * settles what it met: shield, field edge, unit, other bullet or ground. What a hit does is left
 * to `_reactions` and the listener. Destroyed bullets stay listed until `removeDestroyed` runs
 * between steps. The rules choose whether shields are tested along the whole step or only at its
 * end.
 */
#include "battle/manager/BulletManager.h"

#include <algorithm>

#include "battle/controller/BattleContext.h"
#include "battle/interfaces/IBulletListener.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/Targeting.h"

namespace brannoc::battle {
namespace {

using ShieldCollision::NEVER;
using ShieldCollision::TIME_EPSILON;

bool isInPlay(FieldPoint point) {
    return point.x >= LEFT_LIMIT_X && point.x <= RIGHT_LIMIT_X && point.y >= TOP_LIMIT_Y && point.y <= BOTTOM_LIMIT_Y;
}

/// The fraction at which a step that starts in play leaves it; 1 when it does not.
double boundaryTime(FieldPoint start, FieldPoint end) {
    // Needs `from` within the limits: when `to` is outside them the two differ, so the division is
    // sound. From 90 to 110 with a limit of 100 gives (100 - 90) / (110 - 90) = 0.5.
    const auto timeAlong = [](double from, double to, double low, double high) {
        return to < low || to > high ? (std::clamp(to, low, high) - from) / (to - from) : 1;
    };
    return std::min(timeAlong(start.x, end.x, LEFT_LIMIT_X, RIGHT_LIMIT_X),
                    timeAlong(start.y, end.y, TOP_LIMIT_Y, BOTTOM_LIMIT_Y));
}

}  // namespace

BulletManager::BulletManager(const TankManager& units, IBulletListener& listener)
    : _context(units.context()),
      _units(units),
      _listener(listener),
      _shields(_context.rules()),
      _trace(_context.log()),
      _reactions(units, _shields, listener, _trace) {}

const BulletController* BulletManager::getFirstEnemyHomingTargetBullet(int teamID) const {
    const auto newest = std::find_if(_bullets.rbegin(), _bullets.rend(), [&](const auto& bullet) {
        return bullet->teamID() != teamID && bullet->properties().bulletClass != BulletClass::Beam;
    });
    return newest == _bullets.rend() ? nullptr : newest->get();
}

// The trace comes first because the move empties `bullet`.
void BulletManager::onFireBullet(std::shared_ptr<BulletController> bullet) {
    _trace.bulletAdd(*bullet);
    _bullets.push_back(std::move(bullet));
    _hasFireStarted = true;
}

// Sets the flag as a bullet does, so a phase with shields alone still gets its one true from
// `update`.
void BulletManager::onInitShield(std::unique_ptr<ShieldController> shield) {
    _shields.add(std::move(shield));
    _hasFireStarted = true;
}

// With the flag cleared, the next `update` of the empty list reports no end for the dropped phase.
void BulletManager::destroyAll() {
    _bullets.clear();
    _reactions.takeDestroyed();
    _shields.clear();
    _hasFireStarted = false;
}

std::size_t BulletManager::removeDestroyed() {
    if (!_reactions.takeDestroyed())
        return 0;
    return std::erase_if(_bullets, [](const auto& bullet) { return bullet->isDestroyed(); });
}

bool BulletManager::update() {
    for (int i = static_cast<int>(shieldCount()) - 1; i >= 0; --i) {
        _shields.list()[i]->update();
        _trace.shieldState(*_shields.list()[i], i);
    }
    // A hit that threw has left its bullet behind.
    removeDestroyed();
    for (auto i = std::ssize(_bullets) - 1; i >= 0; --i) {
        // With bullets 0 to 4 and i = 3, a hit that destroys 3 and 1 leaves 0, 2, 4. The extra
        // decrement makes index 1 next, which is bullet 2; index 2 would be bullet 4, which has
        // already moved.
        stepBullet(i);
        // A bullet that survives one from further down slides into its place, and so moves twice in this tick.
        // Every client does the same, and replays rely on it.
        if (removeDestroyed() == 2)
            --i;
    }
    // True once: on the first tick that ends without bullets after something was fired. While
    // bullets remain, the short circuit keeps the flag set.
    return _bullets.empty() && std::exchange(_hasFireStarted, false);
}

void BulletManager::stepBullet(std::size_t index) {
    BulletController& bullet = *_bullets[index];
    const bool sweeps = _context.rules().sweepsShields();
    // A step of no length, from the bullet's position to itself, catches a bullet that touches a
    // shield before it has moved.
    if (sweeps && bullet.consumeInitialShieldCheck() &&
        resolveShieldStep(bullet, bullet.position(), bullet.position(), "initial"))
        return;

    const BulletStep step = move(bullet);
    const FieldPoint position = bullet.position();
    if (bullet.model().flagSelfDestruct()) {
        _trace.decision(bullet, "selfDestruct");
        _trace.bulletRemove(bullet, step, "selfDestruct");
        return _reactions.fireTriggerWeapon(bullet);
    }
    if (sweeps && resolveShieldStep(bullet, step.from, position, "swept"))
        return;
    // Top and bottom come before the sides, so a bullet that leaves past a corner is removed and
    // gets no bounce.
    if (position.y < TOP_LIMIT_Y)
        return removeOffField(bullet, step, "top");
    // Written so that a position which is no number leaves play too.
    if (!(position.y <= BOTTOM_LIMIT_Y))
        return removeOffField(bullet, step, "bottom");
    if (position.x < LEFT_LIMIT_X)
        return hitSide(bullet, step, -1);
    if (position.x > RIGHT_LIMIT_X)
        return hitSide(bullet, step, 1);
    if (!sweeps && tryHandleShieldHit(bullet))
        return;

    // In the ground a unit goes before another bullet; in the air the other bullet goes first.
    if (step.isInTerrain) {
        if (tryHandleUnitHit(bullet, false) || tryHandleBulletHit(index))
            return;
        _reactions.handleTerrainContact(bullet, step.wasInTerrain, step.from);
    } else {
        // Cleared in the air so that the next step into the ground counts as a fresh entry, with
        // `wasInTerrain` false.
        bullet.hitFlagTerrain = false;
        if (!tryHandleBulletHit(index))
            tryHandleUnitHit(bullet, true);
    }
}

BulletStep BulletManager::move(BulletController& bullet) {
    BulletModel& flight = bullet.model();
    BulletStep step{flight.position(), flight.velocity(), 0, bullet.hitFlagTerrain};
    // The heading takes an arc tangent, and only the log wants it from before the move.
    if (_trace.isFlowActive())
        step.angleBefore = flight.angle();
    if (step.wasInTerrain && bullet.properties().onHitTerrain == Reaction::Dive)
        flight.reverseGravity();
    bullet.update();
    // Asked after the move, so a target set here can steer the next step at the earliest.
    if (flight.flagSetHomingTarget())
        _listener.onRequestHomingTarget(bullet);
    step.isInTerrain = _units.terrain().contains(flight.position());
    _trace.bulletStep(bullet, step);
    return step;
}

void BulletManager::removeOffField(BulletController& bullet, const BulletStep& step, std::string_view side) {
    _trace.decision(bullet, concat(side, "Remove"));
    _trace.bulletRemove(bullet, step, side);
    _reactions.destroy(bullet);
}

// The listener is told before the bounce limit is checked, so it hears of bounces and removals
// alike. Its point has the side's x but the y of the step's end, not of the crossing.
void BulletManager::hitSide(BulletController& bullet, const BulletStep& step, int scaleX) {
    const bool isLeft = scaleX < 0;
    bullet.hitFlagTerrain = step.isInTerrain;
    _trace.boundCollision(bullet, step, scaleX);
    _listener.onBulletHitBound(bullet, {isLeft ? LEFT_LIMIT_X : RIGHT_LIMIT_X, bullet.position().y}, scaleX);
    if (!bullet.hasBouncesLeft())
        return removeOffField(bullet, step, isLeft ? "leftMaxBounce" : "rightMaxBounce");

    _context.playVariantOf("sfx_bound_bounce", 3);
    bullet.bounceOffBound({isLeft ? 1.0 : -1.0, 0});
    _trace.decision(bullet, isLeft ? "leftBounce" : "rightBounce");
    if (step.isInTerrain)
        _reactions.handleTerrainContact(bullet, step.wasInTerrain, step.from);
}

/// When a step reaches a shield, plays it out up to there: a unit or the ground may come first. True when it did.
bool BulletManager::resolveShieldStep(BulletController& bullet, FieldPoint start, FieldPoint end,
                                      std::string_view reason) {
    if (shieldCount() == 0 || !isInPlay(start) || !_shields.mayReach(bullet, start, end))
        return false;
    const std::vector<UnitContact> unitContacts = findUnitContacts(_units, bullet, start, end);
    const std::optional<ShieldContact> contact = _shields.findShieldContact(bullet, start, end, unitContacts);
    // A shield met beyond the edge does not count: if the step leaves the field at 0.5 and touches
    // the shield at 0.7, the edge tests in `stepBullet` decide.
    if (!contact || contact->time > boundaryTime(start, end) + TIME_EPSILON)
        return false;

    const auto placeAt = [&](double time) { bullet.placeAtContact(start + (end - start) * time); };
    // Ties go to the shield: a unit or the ground must come first by more than the tolerance.
    const double beforeShield = contact->time - TIME_EPSILON;
    const double groundTime = terrainTime(bullet, start, end);
    const Reaction onHitTank = bullet.properties().onHitTank;
    // Breaking at the first contact that is too late relies on contacts sorted by time. With a
    // unit at 0.2, ground at 0.4 and the shield at 0.6, a bullet that passes through the unit and
    // survives then meets the ground, not the shield.
    for (const auto& [unit, time] : unitContacts) {
        if (onHitTank == Reaction::Ignore || time >= beforeShield || time > groundTime + TIME_EPSILON)
            break;
        bullet.markTargetProcessed(unit->battleID());
        placeAt(time);
        _trace.unitBeforeShield(bullet, *unit);
        _reactions.hitUnit(bullet, *unit);
        if (bullet.isDestroyed() || onHitTank != Reaction::PassThrough)
            return true;
    }

    // `terrainTime` gives NEVER to a bullet flagged as in the ground, so one that gets here began
    // its step unflagged, hence the false.
    if (groundTime < beforeShield) {
        placeAt(groundTime);
        _reactions.handleTerrainContact(bullet, false, start);
    } else {
        placeAt(contact->time);
        _trace.sweptShieldCollision(bullet, *contact, static_cast<int>(_context.rules().shieldCollisionVersion),
                                    reason);
        _reactions.hitShield(bullet, *contact->shield);
    }
    return true;
}

double BulletManager::terrainTime(const BulletController& bullet, FieldPoint start, FieldPoint end) const {
    if (bullet.hitFlagTerrain || bullet.hasOwlTerrainPenetration() ||
        bullet.properties().onHitTerrain == Reaction::Ignore)
        return NEVER;
    if (_units.terrain().contains(start))
        return 0;
    const TerrainContact contact = _units.terrain().findFirstSurfaceContact(start, end);
    // Only a crossing into the ground counts. With an inward normal of (0, 1), a step of (3, 2)
    // gives 2 and counts; (3, -2) gives -2 and does not.
    return dot(end - start, contact.inwardNormal) > 0 ? ShieldCollision::pointTime(start, end, contact.point) : NEVER;
}

bool BulletManager::tryHandleShieldHit(BulletController& bullet) {
    for (int i = static_cast<int>(shieldCount()) - 1; i >= 0; --i) {
        ShieldController& shield = *_shields.list()[i];
        if (!shield.model().hitTest(bullet.position()))
            continue;
        _trace.pointShieldCollision(bullet, shield, i);
        // A shield that ignores the bullet leaves it to the remaining ones.
        if (shield.resolveOnHitShieldMethod(bullet) == Reaction::Ignore)
            continue;
        _reactions.hitShield(bullet, shield);
        return true;
    }
    return false;
}

// With `countsIgnoredHits` false, a unit that the bullet ignores is still marked and passed to
// `hitUnit`, but the false result lets `stepBullet` go on to other bullets and the ground.
bool BulletManager::tryHandleUnitHit(BulletController& bullet, bool countsIgnoredHits) {
    IShooterController* unit = hitTestBulletWithUnits(_units, bullet);
    if (!unit)
        return false;
    bullet.markTargetProcessed(unit->battleID());
    const bool counts = countsIgnoredHits || bullet.properties().onHitTank != Reaction::Ignore;
    _trace.unitCollision(bullet, *unit, counts);
    _reactions.hitUnit(bullet, *unit);
    return counts;
}

/// Against the bullets that have not moved yet in this tick; the others have had their turn to find this one.
bool BulletManager::tryHandleBulletHit(std::size_t index) {
    BulletController& bullet = *_bullets[index];
    const int teamID = bullet.teamID();
    const FieldPoint position = bullet.position();
    const int radius = bullet.radius();
    // This pointer would dangle if a reaction added a bullet and the list grew, so the loop must
    // return right after its one hit.
    const auto* const bullets = _bullets.data();
    while (index-- > 0) {
        BulletController& other = *bullets[index];
        if (other.teamID() == teamID)
            continue;
        if (!isCloserThan(position, other.position(), radius + other.radius()))
            continue;
        _trace.bulletCollision(bullet, other);
        _reactions.hitBullet(bullet, other);
        return true;
    }
    return false;
}

}  // namespace brannoc::battle
