/*
 * Flies a TracerBullet tick by tick, apart from the bullets in the battle. previewShot runs it
 * through PreviewFlight, which follows dives, homing and the owl's burrowing and gathers the dots
 * of the path. predictImpact handles plain shells only and flies the tracer directly, looking for
 * the first tank or ground it meets. Both dereference the player's tank, so there must be one;
 * previewShot also needs its weapon to have a bullet.
 */
#include "client/battle/view/ShotPreview.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/TankController.h"
#include "battle/controller/TurretController.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/Targeting.h"
#include "battle/model/BulletModel.h"
#include "battle/model/TerrainModel.h"
#include "client/log/GameLog.h"

namespace brannoc {
namespace {

using namespace battle;

/// A shot that the owl helps is followed to its end, however short the tracer.
constexpr int OWL_SEARCH_TICKS = 1200;
/// Halvings of the last tick's stretch, which leave well under a unit of it.
constexpr int GROUND_ENTRY_ROUNDS = 12;

bool touches(const IShooterController& unit, FieldPoint bullet, double bulletRadius) {
    return isCloserThan(unit.collider(), bullet, unit.bodyRadius() + bulletRadius);
}

/// The first point in the ground along a straight stretch that ends in it and starts outside.
FieldPoint groundEntry(const TerrainModel& terrain, FieldPoint outside, FieldPoint inside) {
    // `outside` stays out of the ground and `inside` stays in it, so the returned point is always
    // in the ground. Twelve halvings divide the stretch by 4096: 20 units shrink to about 0.005.
    for (int round = 0; round < GROUND_ENTRY_ROUNDS; ++round) {
        const FieldPoint middle = {(outside.x + inside.x) / 2, (outside.y + inside.y) / 2};
        (terrain.contains(middle) ? inside : outside) = middle;
    }
    return inside;
}

/// A bullet that knows the limits of the field, and nothing in it.
class TracerBullet : public BulletModel {
public:
    TracerBullet(const TankController& tank, Aim aim) : _bouncesLeft(tank.weapon().bullet->maxBounce) {
        const WeaponElementPropBullet& bullet = *tank.weapon().bullet;
        init(tank.position() + tank.cannonTip(aim.angle, bullet.radius), aim.angle, aim.power * tank.powerFactor(),
             bullet);
    }

    /// One tick. False when the flight is over.
    bool fly() {
        update();
        const auto [x, y] = position();
        // Leaving through the top or the bottom ends the flight at once; only the sides can be
        // bounced off.
        if (flagSelfDestruct() || y < TOP_LIMIT_Y || y > BOTTOM_LIMIT_Y)
            return false;
        if (x >= LEFT_LIMIT_X && x <= RIGHT_LIMIT_X)
            return true;
        // The direction points back into the field, to the right from the left side and to the
        // left from the right one.
        bounceOffBound({x < LEFT_LIMIT_X ? 1.0 : -1.0, 0}, 1);
        // The old count is tested: with one bounce allowed, the first crossing flies on and the
        // second ends the flight.
        return _bouncesLeft-- > 0;
    }

private:
    int _bouncesLeft;
};

class PreviewFlight {
public:
    PreviewFlight(const TankManager& units, int turn)
        : _units(units),
          _tank(*units.myTank()),
          _properties(*_tank.weapon().bullet),
          _bullet(_tank, _tank.model().aim),
          _owlTicks(_properties.isOwlTerrainPenetrationEligible() ? _tank.hero().activeTerrainPenetrationLen(turn)
                                                                  : 0) {}

    ShotPreview run(PreviewReach reach) {
        _preview.path = {_bullet.position()};
        const int limit = _owlTicks > 0 ? std::max(reach.searchTicks, OWL_SEARCH_TICKS) : reach.searchTicks;
        // Dots are taken after ticks 0, 3, 6 and so on. The tick on which step gives false adds
        // none, and its position goes into `endPoint` alone.
        for (int tick = 0; tick < limit && step(); ++tick) {
            if (tick < reach.pathTicks && tick % ShotPreview::TICKS_PER_DOT == 0)
                _preview.path.push_back(_bullet.position());
        }
        _preview.endPoint = _bullet.position();
        // The preview is moved out, so a flight can be run only once.
        return std::move(_preview);
    }

private:
    bool step() {
        if (_isInGround && _properties.onHitTerrain == Reaction::Dive)
            _bullet.reverseGravity();
        const bool isFlying = _bullet.fly();
        // Asked even when the flight has just ended, so the homing point is still recorded on that
        // tick.
        const bool isHoming = _bullet.flagSetHomingTarget() && seekTarget();
        if (!isFlying || (_owlTicks > 0 && hitsUnit()))
            return false;
        // The former state is kept, because passesGround must tell entering the ground from being
        // in it already.
        const bool wasInGround = std::exchange(_isInGround, _units.terrain().contains(_bullet.position()));
        // A homing shot with a target stops here, since its further way is not followed; that
        // alone leaves `end` at Open.
        return (!_isInGround || passesGround(wasInGround)) && !isHoming;
    }

    bool seekTarget() {
        _preview.homingPoint = _bullet.position();
        if (getFirstEnemyUnit(_units, _tank.teamID()))
            return true;
        GameLog::print("WARNING ::: No homing target found for the TRACER missile.");
        return false;
    }

    bool touches(const IShooterController& unit) const {
        return brannoc::touches(unit, _bullet.position(), _properties.radius);
    }

    bool hitsUnit() {
        // The shot starts beside its own tank, which cannot block it until the two have once been
        // apart. From then on it can, as when the shot falls back on it.
        _hasClearedOwner |= !touches(_tank);
        const auto blocks = [&](const auto& unit) {
            return (_hasClearedOwner || unit->battleID() != _tank.battleID()) && touches(*unit);
        };
        return std::any_of(_units.tanks().begin(), _units.tanks().end(), blocks) ||
               std::any_of(_units.turrets().begin(), _units.turrets().end(), blocks);
    }

    bool passesGround(bool wasInGround) {
        // Only ticks in the ground use up the owl's reach: with 3 left, two pass and the third
        // ends the flight as Burrowed.
        if (_owlTicks > 0) {
            if (--_owlTicks == 0)
                _preview.end = ShotPreview::End::Burrowed;
            return _owlTicks > 0;
        }
        if (wasInGround || _properties.onHitTerrain == Reaction::Ignore)
            return true;
        // A negative limit means any number of dives. With a limit of 2, the third entry ends the
        // flight in the ground.
        const bool mayDive = _properties.maxTerrainDive < 0 || _dives < _properties.maxTerrainDive;
        if (_properties.onHitTerrain == Reaction::Dive && mayDive) {
            ++_dives;
            return true;
        }
        _preview.end = ShotPreview::End::Ground;
        return false;
    }

    // Members are initialised in this order: `_properties` reads `_tank`, `_bullet` reads `_tank`,
    // and `_owlTicks` reads both of the first two. Moving one up would have it read an unset
    // reference.
    const TankManager& _units;
    const TankController& _tank;
    const WeaponElementPropBullet& _properties;
    TracerBullet _bullet;
    int _owlTicks;
    int _dives = 0;
    bool _isInGround = false;
    bool _hasClearedOwner = false;
    ShotPreview _preview;
};

}  // namespace

ShotPreview previewShot(const TankManager& units, int turn, PreviewReach reach) {
    return PreviewFlight(units, turn).run(reach);
}

std::optional<PredictedImpact> predictImpact(const TankManager& units, Aim aim, int ticks) {
    const TankController& tank = *units.myTank();
    const auto& properties = tank.weapon().bullet;
    const bool isPlainShell =
        properties && properties->moveMethodsString == "p:-1" && properties->onHitTerrain == Reaction::Explode;
    // Checked before the clamp below, which would let a power that is not a number through.
    if (!isPlainShell || !std::isfinite(aim.angle) || !std::isfinite(aim.power))
        return std::nullopt;

    TracerBullet bullet(tank, {aim.angle, std::clamp(aim.power, 0.0, 1.0)});
    const auto met = [&](const TankController* other) {
        return other != &tank && !other->isDestroyed() && touches(*other, bullet.position(), properties->radius);
    };
    for (int tick = 0; tick < ticks; ++tick) {
        const FieldPoint before = bullet.position();
        if (!bullet.fly())
            break;
        // Tanks come before the ground, so a shell that reaches both within one tick counts as
        // meeting the tank. That point is where the tick ended; only the ground's is refined
        // between ticks.
        if (const auto other = std::ranges::find_if(units.tanks(), met); other != units.tanks().end())
            return PredictedImpact{bullet.position(), *other};
        if (units.terrain().contains(bullet.position()))
            return PredictedImpact{groundEntry(units.terrain(), before, bullet.position())};
    }
    return std::nullopt;
}

}  // namespace brannoc
