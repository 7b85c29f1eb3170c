#pragma once

#include "battle/interfaces/ITankView.h"
#include "client/battle/view/tank/TankAim.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class AimUI;
class BattleView;
class CartridgeLevelRange;
class Image;
class Shape;
class TankArt;
class TankEffects;
class TankHero;
class TankReadout;

/// One tank on the field, with its origin on the ground. It eases toward what the simulation tells it, and raises
/// RIP_LAND when its tombstone lands.
class TankView final : public Sprite, public battle::ITankView {
public:
    TankView(BattleView& field, battle::TankViewSetup setup);

    // For the scene. The first two act only on the tank that the player controls.
    /// Fades the aim circle in or out, and the marker with it.
    void showAimUI(bool shown);
    void showTankIndicator(bool shown);
    void addMemoryWeaponRow(Ref<DisplayObject> row);
    void changeDisplayName(std::string name);
    void showSurrenderIcon();
    void setLevelRange(const CartridgeLevelRange& range);
    /// Where the barrel is drawn, which may lag behind the aim.
    double shownAimAngle() const;
    /// The part of the stage where the tank and what is written over it are read; empty once it is dead.
    Rect readingArea() const;

    // For the simulation.
    void onReleased() override { dispose(); }
    void onTick() override;
    void restoreReplayPose(const battle::TankModel& model) override;
    void showAt(battle::FieldPoint position) override { setPosition(position.x, position.y); }
    void showPosture(const battle::TankPosture& posture) override;
    void onMove() override;
    void playKnockbackStartJelly() override;
    void playKnockbackLandJelly() override;

    void showAimAngle(double angle) override;
    void turnAimToward(double angle) override { _aim.turnToward(angle); }
    void showAimPower(double power) override;
    void rotateAimWithin(const battle::AimRotation& rotation) override;
    void finishTimedAimRotation() override;
    void beginBotAimPresentation(const battle::BotAimWindow& window) override;
    void settleBotAimPresentation() override { _aim.settleBotPresentation(); }
    void stopBotAimPresentation() override;

    void showSelectedWeapon(std::string_view weaponID, int level, bool holdVisible) override;
    void hideSelectedWeapon() override;
    void recoil(std::string_view weaponID) override;

    void showHealth(int health) override;
    void showHealthChange(double change) override;
    void showDead(bool dead) override;
    void moveBehindTerrain() override;

    void previewHero(double delaySeconds) override;
    void previewHeroEnergyGain(int energyDelta) override;
    void previewIceDamage(double damage, double healthBefore) override;
    void applyStealthVisual(const battle::StealthLook& look) override;
    void showFrozen(bool frozen) override;
    void showAimScrambled(bool scrambled) override;

protected:
    void initialize() override;

private:
    void render();
    void stepDeathShake();
    void dropTombstone();
    /// Where the top of the tombstone stands once it has landed.
    double stoneTop() const;
    /// Cancels whatever is left of a death. The tank stands whole, with its readout only if it is alive.
    void resetDeath(bool dead);
    void refreshStatusLooks();
    /// A dead tank's name is hidden while a living tank stands on its wreck, whose plate it would read as part of.
    void giveWayToTheLiving();
    /// Whether another wreck is drawn over this one where their names would be written across each other.
    bool buriedUnder() const;

    BattleView& _field;
    battle::TankViewSetup _setup;
    TankAim _aim;
    battle::TankPosture _posture;
    battle::TankPosture _targetPosture;
    bool _isDead = false;
    bool _isFrozen = false;
    bool _isAimScrambled = false;
    int _shakeTicks = 0;
    Timer _tombstoneDelay;

    Ref<AimUI> _aimUI;
    Ref<TankReadout> _readout;
    Ref<TankArt> _art;
    Ref<Image> _tombstone;
    Ref<TankEffects> _effects;
    Ref<TankHero> _hero;
    Ref<Shape> _debugCollider;
};

}  // namespace brannoc
