#pragma once

#include <map>

#include "battle/interfaces/IBattlePresenter.h"
#include "platform/core/Object.h"

namespace brannoc {

class BattleView;
class BulletTracer;
class CartridgeLevelRange;
class TankView;

/// Gives a battle's simulation its views, effects and sounds, all inside one BattleView. Hand it to the
/// BattleController, which it must outlive, and pass the view's RIP_LAND on to that.
class BattlePresenter final : public battle::IBattlePresenter {
public:
    /// The battle's assets and the arena's terrain are loaded. An arena below 1 is the player's own.
    BattlePresenter(BattleView& view, int arena);

    /// Dead or alive; null for an unknown player.
    TankView* tank(int playerID) const;
    /// Null in a replay.
    BulletTracer* tracer() const { return _tracer; }
    void setLevelRange(const CartridgeLevelRange& range);

    std::shared_ptr<battle::ITerrainView> makeTerrainView(const battle::Polygon& polygon) override;
    std::shared_ptr<battle::ITankView> makeTankView(const battle::TankViewSetup& setup) override;
    std::shared_ptr<battle::ITurretView> makeTurretView(const battle::TurretScheme& scheme, bool isTeammate) override;
    std::shared_ptr<battle::IMineView> makeMineView(const battle::MineModel& mine) override;
    std::shared_ptr<battle::IBulletView> makeShrapnelView() override;
    std::shared_ptr<battle::ITracerView> makeTracer(const battle::TankManager& units,
                                                    const battle::TerrainModel& terrain) override;
    std::shared_ptr<battle::IBulletView> makeBulletView(const battle::WeaponElementPropBullet& bullet,
                                                        battle::FieldPoint muzzle, double angle) override;
    std::shared_ptr<battle::IShieldView> makeShieldView(const battle::WeaponElementPropShield& shield,
                                                        const battle::ShieldModel& model) override;

    void addExplosionEffect(const battle::HitEffect& hit, std::uint32_t color) override;
    void addAbsorbEffect(const battle::HitEffect& hit, bool isOurs) override;
    void addUnitExplosion(battle::FieldPoint position, battle::UnitExplosionSize size) override;
    void addShieldDestruction(const battle::WeaponElementPropShield& shield, const battle::ShieldModel& model) override;
    void showCriticalDamageIcon(battle::FieldPoint position) override;
    void showCriticalDamageSkeleton() override;
    void onBulletHitBound(battle::FieldPoint position, int scaleX) override;
    void showLightning(battle::FieldPoint from, battle::FieldPoint to) override;
    void playSound(std::string_view name) override;

    void onTick() override;
    void clearBulletTrails() override;
    void clearReplayEffects() override;
    bool isSilent() const override;
    double cosmeticRandom() override;

private:
    Ref<BattleView> _view;
    int _arena;
    std::map<int, Weak<TankView>> _tanks;
    Weak<BulletTracer> _tracer;
};

}  // namespace brannoc
