#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

class IBulletView;
class IMineView;
class IShieldView;
class ITankView;
class ITerrainView;
class ITracerView;
class ITurretView;
class Polygon;
class ShieldModel;
class TankManager;
class TerrainModel;
struct MineModel;
struct TankViewSetup;
struct TurretScheme;
struct WeaponElementPropBullet;
struct WeaponElementPropShield;

/// Where and how a bullet ended.
struct HitEffect {
    FieldPoint position;
    int range = 0;
    double velocityX = 0;
    std::string_view effectKey;  ///< the hero's buff that the bullet carried, if any
};

enum class UnitExplosionSize { Small = 1, Medium = 2 };

/// Everything that a battle shows and plays. It must outlive its BattleController. A `make` operation also puts the
/// view on the display, and may give none. Nothing does anything unless overridden.
class IBattlePresenter {
public:
    virtual ~IBattlePresenter() = default;

    // While the controller is built, these are called in the order: terrain, tanks, shrapnel, tracer, turrets, mines.
    virtual std::shared_ptr<ITerrainView> makeTerrainView(const Polygon&) { return nullptr; }
    virtual std::shared_ptr<ITankView> makeTankView(const TankViewSetup&) { return nullptr; }
    virtual std::shared_ptr<ITurretView> makeTurretView(const TurretScheme&, bool /*isTeammate*/) { return nullptr; }
    virtual std::shared_ptr<IMineView> makeMineView(const MineModel&) { return nullptr; }
    /// One of the arena's three pieces of debris, at the very back.
    virtual std::shared_ptr<IBulletView> makeShrapnelView() { return nullptr; }
    /// Both stay valid until the tracer is released. Not called for a replay.
    virtual std::shared_ptr<ITracerView> makeTracer(const TankManager&, const TerrainModel&) { return nullptr; }
    /// With its trail and the smoke at the muzzle, unless silent.
    virtual std::shared_ptr<IBulletView> makeBulletView(const WeaponElementPropBullet&, FieldPoint /*muzzle*/,
                                                        double /*angle*/) {
        return nullptr;
    }
    /// It grows into place.
    virtual std::shared_ptr<IShieldView> makeShieldView(const WeaponElementPropShield&, const ShieldModel&) {
        return nullptr;
    }

    virtual void addExplosionEffect(const HitEffect&, std::uint32_t /*color*/) {}
    virtual void addAbsorbEffect(const HitEffect&, bool /*isOurs*/) {}
    virtual void addUnitExplosion(FieldPoint, UnitExplosionSize) {}
    virtual void addShieldDestruction(const WeaponElementPropShield&, const ShieldModel&) {}
    virtual void showCriticalDamageIcon(FieldPoint) {}
    virtual void showCriticalDamageSkeleton() {}
    /// `scaleX` is -1 at the left side and 1 at the right.
    virtual void onBulletHitBound(FieldPoint, int /*scaleX*/) {}
    virtual void showLightning(FieldPoint /*from*/, FieldPoint /*to*/) {}
    virtual void playSound(std::string_view /*name*/) {}

    /// At the end of every tick.
    virtual void onTick() {}
    /// A replay leaves a state: remove the trails that have outlived their bullets.
    virtual void clearBulletTrails() {}
    /// A replay jumps: remove every passing effect, muzzle smoke and shattered shields included.
    virtual void clearReplayEffects() {}

    /// Whether a replay is seeking, so that passing effects are skipped.
    virtual bool isSilent() const { return false; }
    /// A number in [0, 1) for what cannot change the battle: shrapnel, and the choice among sounds.
    virtual double cosmeticRandom() { return 0; }
};

}  // namespace brannoc::battle
