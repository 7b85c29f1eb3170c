#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/interfaces/IBattlePresenter.h"
#include "battle/model/WeaponProperties.h"
#include "client/battle/view/ShotMarks.h"
#include "client/battle/view/effects/EffectPool.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace brannoc {

class Absorption;
class BulletView;
class CannonSmoke;
class Explosion;
class Quad;
class TankExplosion;
class TerrainView;

/// Bubbles up from a tank whose tombstone has landed, with the point of the field where it did.
inline constexpr EventType<battle::FieldPoint> RIP_LAND{"RIP_LAND"};

/// Back to front. What is drawn from one texture page shares a layer, and so a draw call.
enum class FieldLayer {
    Shrapnel,
    Environment,
    Sunken,  ///< turrets, mines and wrecks, whose feet the ground covers
    Terrain,
    Tracer,
    Tanks,
    Shields,  ///< over the tank that raised them, and beneath the plates, which stay readable through them
    Badges,
    Bars,  ///< health bars, whose numbers are among the labels
    Labels,
    MuzzleSmoke,
    Trails,
    Shots,  ///< bullets
    Effects,
    Overlay,  ///< effects that dispose themselves
};

/// The battlefield on screen, in the field's own units: its layers, its camera and its passing effects. It takes no
/// touches. Effects are skipped while a replay seeks.
class BattleView final : public Sprite {
public:
    BattleView();
    ~BattleView() override;

    Sprite& layer(FieldLayer which) const { return *_layers[static_cast<std::size_t>(which)]; }
    /// Null until the ground is laid.
    const TerrainView* ground() const;

    /// Shows all of the ground that tanks can reach. Call it again when the screen changes.
    void fitScreen();
    /// Moves in on a point, as near to the middle as the edges of the field allow.
    void zoomOnPosition(double x, double y, double zoom);
    /// Once a tick; `BattlePresenter` sees to it.
    void update();

    /// `color` is 0xAARRGGBB.
    void addExplosionEffect(const battle::HitEffect& hit, std::uint32_t color);
    void addAbsorbEffect(const battle::HitEffect& hit, bool isOurs);
    void addUnitExplosion(Point position, battle::UnitExplosionSize size);
    void addCannonSmoke(Point muzzle, double angle, bool isOvercharged);
    void showCriticalDamageSkeleton();
    void showCriticalDamageIcon(Point position);
    void onBulletHitBound(Point position, int scaleX);
    void showLightning(Point from, Point to);
    /// The emote already stands at its tank; `direction` is 1 or -1. It is shown even while a replay seeks.
    void showUserEmote(Ref<DisplayObject> emote, int direction);

    /// Points at it from the edge of the screen while it flies out of sight.
    void trackShot(const Ref<BulletView>& shot);

    /// Shows an effect that disposes itself, unless a replay jumps first.
    void addTransient(Ref<DisplayObject> effect);
    /// Removes every passing effect at once, and refits the camera.
    void clearReplayEffects();

protected:
    void initialize() override;
    void onAddedToStage() override;

private:
    void addBoundaryGlows();
    void prewarm(int step);
    void setCamera(Point base, double scale);
    void shake(double seconds, double power);
    void flash(Color color);

    std::array<Ref<Sprite>, static_cast<std::size_t>(FieldLayer::Overlay) + 1> _layers;

    Point _cameraBase;
    Tween _cameraMove;
    int _shakeCounter = 0;
    double _shakePower = 0;

    EffectPool<Explosion> _explosions;
    EffectPool<Absorption> _absorptions;
    EffectPool<TankExplosion> _tankExplosions;
    EffectPool<CannonSmoke> _cannonSmokes;
    Ref<Quad> _explosionLight;
    std::optional<std::int64_t> _lastFlashMs;
    Weak<DisplayObject> _criticalDamage;
    std::optional<ShotMarks> _shotMarks;
};

}  // namespace brannoc
