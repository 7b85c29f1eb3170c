#include "client/battle/view/BattleView.h"

#include <algorithm>
#include <cmath>

#include "client/battle/view/BulletView.h"
#include "client/battle/view/TerrainView.h"
#include "client/battle/view/ViewKit.h"
#include "client/battle/view/effects/Absorption.h"
#include "client/battle/view/effects/CannonSmoke.h"
#include "client/battle/view/effects/Explosion.h"
#include "client/battle/view/effects/TankExplosion.h"
#include "client/ext/DeviceServices.h"
#include "client/manager/ParticleEffectsManager.h"
#include "client/server/model/PlayerSettings.h"
#include "client/stage/Assets.h"
#include "client/stage/BattleReplayContext.h"
#include "client/stage/Canvas.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"

namespace brannoc {
namespace {

constexpr Point FIELD_SIZE{battle::MAX_WIDTH, battle::PLAYGROUND_HEIGHT};

constexpr double MIN_ZOOM = 0.2;
constexpr double MAX_ZOOM = 2;
constexpr double ZOOM_SECONDS = 0.35;

constexpr double SHAKE_PER_POWER = 0.01;
constexpr double HIT_SHAKE_SECONDS = 0.4;
constexpr double TOMBSTONE_SHAKE_SECONDS = 0.6;
constexpr double TOMBSTONE_SHAKE_POWER = 150;
constexpr double UNIT_SHAKE_SECONDS = 0.5;
constexpr double UNIT_SHAKE_POWER = 60;

constexpr int SMALLEST_RANGE = 2;
constexpr int LARGE_EXPLOSION_RANGE = 35;
/// Further ones are ever thinner: their smoke would only cover the others', at a cost for every pixel.
constexpr int NUM_FULL_EXPLOSIONS = 2;
constexpr Color FLASH_COLOR = 0xFFFF00;
constexpr double FLASH_SECONDS = 0.066;
/// The photosensitivity limit: no more than three flashes of the whole screen in any one second. A flash starts a
/// little over a third of a second after the last one began at the soonest, so that rounding to whole milliseconds
/// never lets a fourth in; one asked for sooner is left out.
constexpr std::int64_t FLASH_SPACING_MS = 340;

constexpr double BOUNDARY_GLOW_WIDTH = 100;
constexpr double BOUNDARY_GLOW_ALPHA = 0.1;
constexpr double LIGHTNING_FPS = 24;
constexpr Point EMOTE_FLIGHT{100, -150};

constexpr double PREWARM_INTERVAL = 0.12;
constexpr int NUM_PREWARMED_EXPLOSIONS = 2;

battle::HitEffect withVisibleRange(battle::HitEffect hit) {
    if (hit.range == 0)
        hit.range = SMALLEST_RANGE;
    return hit;
}

/// Where a stretch of field begins when it is to cover `low` to `high`, and would best begin at `wanted`.
double cover(double wanted, double length, double low, double high) {
    return std::max(high - length, std::min(wanted, low));
}

}  // namespace

BattleView::BattleView() : _explosions(12), _absorptions(8), _tankExplosions(4), _cannonSmokes(8) {}

BattleView::~BattleView() = default;

void BattleView::initialize() {
    setTouchable(false);
    for (Ref<Sprite>& each : _layers)
        each = addChild(make<Sprite>());
    addBoundaryGlows();
    _shotMarks.emplace(layer(FieldLayer::Overlay));
    _explosionLight = addChild(make<Quad>(DESIGN_WIDTH + 2 * SHAKE_MARGIN, DESIGN_HEIGHT + 2 * SHAKE_MARGIN));
    _explosionLight->setPosition(-SHAKE_MARGIN, -SHAKE_MARGIN);
    _explosionLight->setAlpha(0);
    listen(*this, RIP_LAND, [this] { shake(TOMBSTONE_SHAKE_SECONDS, TOMBSTONE_SHAKE_POWER); });
}

void BattleView::addBoundaryGlows() {
    // A narrow screen shows the field smaller, and so more of the sky.
    const auto addGlow = [this](double x, double leftAlpha, double rightAlpha) {
        const auto glow = layer(FieldLayer::Terrain).addChild(make<Quad>(BOUNDARY_GLOW_WIDTH, FIELD_SIZE.y * 2));
        glow->setPosition(x, battle::TOP_LIMIT_Y);
        glow->setHorizontalGradient(COLOR_WHITE, leftAlpha, COLOR_WHITE, rightAlpha);
    };
    addGlow(battle::LEFT_LIMIT_X - BOUNDARY_GLOW_WIDTH, 0, BOUNDARY_GLOW_ALPHA);
    addGlow(battle::RIGHT_LIMIT_X, BOUNDARY_GLOW_ALPHA, 0);
}

const TerrainView* BattleView::ground() const {
    for (int i = 0; i < layer(FieldLayer::Terrain).numChildren(); ++i) {
        if (const auto* terrain = dynamic_cast<const TerrainView*>(layer(FieldLayer::Terrain).childAt(i)))
            return terrain;
    }
    return nullptr;
}

void BattleView::onAddedToStage() {
    delayCall(PREWARM_INTERVAL, [this] { prewarm(1); });
}

void BattleView::prewarm(int step) {
    if (!isOnStage())
        return;
    if (step > NUM_PREWARMED_EXPLOSIONS) {
        _tankExplosions.prewarm(1);
        return;
    }
    if (ParticleEffectsManager::instance().enabled())
        _explosions.prewarm(step);
    delayCall(PREWARM_INTERVAL, [this, step] { prewarm(step + 1); });
}

// The camera

void BattleView::fitScreen() {
    const Rect visible = visibleCanvas();
    const double scale = std::min(visible.height / FIELD_SIZE.y, visible.width / battle::PLAYGROUND_WIDTH);
    _cameraMove.cancel();
    setCamera({visible.center().x - FIELD_SIZE.x * scale / 2, visible.bottom() - FIELD_SIZE.y * scale}, scale);
    _explosionLight->setPivot(_cameraBase.x, _cameraBase.y);
    _explosionLight->setScale(1 / scale);
}

void BattleView::zoomOnPosition(double x, double y, double zoom) {
    zoom = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    const Rect visible = visibleCanvas();
    const Point centred = visible.center() - Point(x, y) * zoom;
    const Point target(cover(centred.x, FIELD_SIZE.x * zoom, visible.x, visible.right()),
                       cover(centred.y, FIELD_SIZE.y * zoom, visible.y, visible.bottom()));
    const auto move = [this, target, zoom, base = _cameraBase, scale = scale()](double ratio) {
        setCamera(base + (target - base) * ratio, std::lerp(scale, zoom, ratio));
    };
    _cameraMove.cancel();
    _cameraMove = tween(*this, ZOOM_SECONDS).value(0, 1, move).ease(Ease::InOut);
}

void BattleView::setCamera(Point base, double scale) {
    _cameraBase = base;
    setScale(scale);
    if (_shakeCounter == 0)
        setPosition(base);
}

void BattleView::shake(double seconds, double power) {
    _shakeCounter = toInt32(battle::REFERENCE_FRAME_RATE * seconds);
    _shakePower = power * SHAKE_PER_POWER;
}

void BattleView::update() {
    if (_shakeCounter > 0) {
        const double reach = _shakeCounter * _shakePower / 2;
        const Point offset(randomBetween(-reach, reach), randomBetween(-reach, reach));
        setPosition(--_shakeCounter > 0 ? _cameraBase + offset : _cameraBase);
    }
    for (const auto& explosion : _tankExplosions.playing())
        explosion->update();
    _shotMarks->update();
}

void BattleView::trackShot(const Ref<BulletView>& shot) {
    _shotMarks->track(shot);
}

void BattleView::flash(Color color) {
    const std::int64_t now = uptimeMs();
    if (_lastFlashMs && now - *_lastFlashMs < FLASH_SPACING_MS)
        return;
    _lastFlashMs = now;
    removeTweens(*_explosionLight);
    _explosionLight->setColor(color);
    _explosionLight->setAlpha(1);
    tween(*_explosionLight, FLASH_SECONDS).tintTo(COLOR_WHITE).fadeTo(0).ease(Ease::In);
}

// Effects

void BattleView::addExplosionEffect(const battle::HitEffect& hit, std::uint32_t color) {
    if (BattleReplayContext::silent())
        return;
    const battle::HitEffect shown = withVisibleRange(hit);
    const double density = std::min(1.0, NUM_FULL_EXPLOSIONS / static_cast<double>(_explosions.playing().size() + 1));
    _explosions.acquire(layer(FieldLayer::Effects), toPoint(hit.position)).start(shown, color, density);
    if (shown.range >= LARGE_EXPLOSION_RANGE)
        flash(isOvercharged(hit.effectKey) ? OVERCHARGE_COLOR : FLASH_COLOR);
    shake(HIT_SHAKE_SECONDS, shown.range);
}

void BattleView::addAbsorbEffect(const battle::HitEffect& hit, bool isOurs) {
    if (BattleReplayContext::silent())
        return;
    const battle::HitEffect shown = withVisibleRange(hit);
    _absorptions.acquire(layer(FieldLayer::Effects), toPoint(hit.position)).start(shown, isOurs);
    shake(HIT_SHAKE_SECONDS, shown.range);
}

void BattleView::addUnitExplosion(Point position, battle::UnitExplosionSize size) {
    if (BattleReplayContext::silent())
        return;
    const int amount = static_cast<int>(size);
    _tankExplosions.acquire(layer(FieldLayer::Effects), position).explode(size);
    shake(UNIT_SHAKE_SECONDS * amount, UNIT_SHAKE_POWER * amount);
    flash(FLASH_COLOR);
}

void BattleView::addCannonSmoke(Point muzzle, double angle, bool isOvercharged) {
    if (!BattleReplayContext::silent())
        _cannonSmokes.acquire(layer(FieldLayer::MuzzleSmoke), muzzle).start(angle, isOvercharged);
}

void BattleView::showCriticalDamageSkeleton() {
    if (BattleReplayContext::silent() || _criticalDamage)
        return;
    const auto banner = make<AnimatedSkeleton>("core", "damage_text", assetsCore());
    banner->setPosition(FIELD_SIZE * 0.5);
    banner->setAnimation(concat("play", MathUtil::randomInt(1, 3)));
    banner->play();
    listen(*banner, SKELETON_PLAYED, [this] { _criticalDamage.disposeAndReset(); });
    _criticalDamage = banner;
    addTransient(banner);
}

void BattleView::showCriticalDamageIcon(Point position) {
    if (BattleReplayContext::silent())
        return;
    const auto icon = fieldImage(concat("icon_critical_damage_0", MathUtil::randomInt(1, 4)));
    const Point drift(randomBetween(-1.5, 1.5) * icon->width(), -randomBetween(1, 2) * icon->height());
    icon->setPosition(position - Point(0, icon->height()));
    tween(*icon, 0.75).moveTo(position + drift).ease(Ease::OutBack);
    tween(*icon, 0.5).rotateTo(randomBetween(-PI / 8, PI / 8)).ease(Ease::Out);
    tween(*icon, 1.5).fadeTo(0).ease(Ease::In).delay(0.5).thenDispose();
    addTransient(icon);
    if (PlayerSettings::vibrate())
        Vibrate::vibrate();
}

void BattleView::onBulletHitBound(Point position, int scaleX) {
    if (BattleReplayContext::silent())
        return;
    const auto light = fieldImage("boundary_light", {0, 0.5});
    light->setPosition(position);
    light->setScaleX(scaleX);
    tween(*light, 0.25).fadeTo(0).ease(Ease::In).thenDispose();
    addTransient(light);
}

void BattleView::showLightning(Point from, Point to) {
    if (BattleReplayContext::silent())
        return;
    const auto bolt = make<FrameClip>(assetsCore().textures("electric_lightning2"), LIGHTNING_FPS);
    bolt->alignPivot(HAlign::Left);
    bolt->setWidth(from.distanceTo(to));
    bolt->setPosition(from);
    bolt->setRotation(MathUtil::angle(from.x, from.y, to.x, to.y));
    bolt->setBlendMode(BlendMode::Add);
    bolt->listen(*bolt, COMPLETE, [spent = bolt.get()] { spent->dispose(); });
    bolt->playOnce();
    addTransient(bolt);
}

void BattleView::showUserEmote(Ref<DisplayObject> emote, int direction) {
    emote->setAlpha(0);
    emote->setScale(0.5 * direction, 2);
    tween(*emote, 0.3)
        .moveTo(emote->position() + Point(EMOTE_FLIGHT.x * direction, EMOTE_FLIGHT.y))
        .scaleTo(direction, 1)
        .fadeTo(1)
        .ease(Ease::OutBack)
        .then(0.1)
        .scaleTo(0)
        .ease(Ease::InBack)
        .delay(1)
        .thenDispose();
    addTransient(std::move(emote));
}

void BattleView::addTransient(Ref<DisplayObject> effect) {
    layer(FieldLayer::Overlay).addChild(std::move(effect));
}

void BattleView::clearReplayEffects() {
    layer(FieldLayer::Overlay).disposeChildren();
    _explosions.recycleAll();
    _absorptions.recycleAll();
    _tankExplosions.recycleAll();
    _cannonSmokes.recycleAll();
    removeTweens(*_explosionLight);
    _explosionLight->setAlpha(0);
    _shakeCounter = 0;
    fitScreen();
}

}  // namespace brannoc
