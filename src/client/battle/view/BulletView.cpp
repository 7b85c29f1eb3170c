/*
 * Shows a bullet as a still picture, a clip or a beam, and moves it as the simulation calls flyTo.
 * The smoke trail is a separate particle system, handed to the caller and held here only weakly.
 * While the bullet lives it steers the trail's emitter; on disposal it merely stops the trail,
 * which disposes itself when complete.
 */
#include "client/battle/view/BulletView.h"

#include <algorithm>
#include <cmath>

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "platform/core/MathUtil.h"
#include "platform/display/FrameClip.h"

namespace brannoc {
namespace {

constexpr char FALLBACK_GRAPHIC[] = "bullet_unknown";
constexpr double TRAIL_RATE_PER_FORCE = 2;
constexpr double OVERCHARGE_FACTOR = 1.35;
/// Shorter than this, a beam is not drawn.
constexpr double MIN_BEAM_LENGTH = 0.0001;

BlendMode parseBlendMode(std::string_view name) {
    return name == "add"        ? BlendMode::Add
           : name == "screen"   ? BlendMode::Screen
           : name == "multiply" ? BlendMode::Multiply
                                : BlendMode::Normal;
}

// A missing texture or an empty set of frames falls back to the stock picture, so there is
// something to show in either case.
Ref<DisplayObject> makeGraphic(const battle::WeaponElementPropBullet& bullet) {
    const std::string& name = bullet.graphicName;
    if (!bullet.hasAnimatedGraphic)
        return fieldImage(assetsCore().hasTexture(name) ? name : FALLBACK_GRAPHIC);

    std::vector<Texture> frames = name.empty() ? std::vector<Texture>{} : assetsCore().textures(name);
    if (frames.empty())
        frames.push_back(coreTexture(FALLBACK_GRAPHIC));
    auto clip = make<FrameClip>(std::move(frames));
    // A beam is pinned at its right end, the head, so that stretching it reaches back towards the
    // muzzle.
    clip->alignPivot(bullet.hasBeamGraphic ? HAlign::Right : HAlign::Center);
    clip->play();
    return clip;
}

ParticleConfig trailConfig(const battle::WeaponElementPropBullet& bullet) {
    ParticleConfig config = particleConfig("bullet_trail");
    double size = bullet.radius;
    // A bullet that names no damage smokes by its blast alone.
    const double damage = std::isfinite(bullet.maxDamage) ? std::abs(bullet.maxDamage) : 0;
    // A range of 40 and a damage of 30 give a rate of 140, or 189 when overcharged. A negative sum
    // counts as 0.
    double rate = std::max(0.0, (bullet.destructionRange + damage) * TRAIL_RATE_PER_FORCE);
    if (isOvercharged(bullet.heroBuffEffectKey)) {
        config.maxParticles = 80;
        config.startColor.setRgb(0xBFFAFF);
        config.endColor = ParticleColor::of(0x52E6FF, 0);
        config.lifespan = {0.38, 0.12};
        config.blendMode = BlendMode::Add;
        // Small bullets gain a fixed 2 and larger ones a share: a radius of 4 becomes 6, and one
        // of 10 becomes 13.5.
        size = std::max(size + 2, size * OVERCHARGE_FACTOR);
        rate *= OVERCHARGE_FACTOR;
    } else {
        config.maxParticles = 64;
        config.startColor.setRgb(bullet.particleColor);
        config.endColor.setRgb(bullet.particleColor);
    }
    config.startSize = {size, size / 4};
    // A trail that reaches its most particles goes on evenly, one new for each that dies.
    config.rate = rate;
    return config;
}

}  // namespace

BulletView::BulletView(const battle::WeaponElementPropBullet& bullet, Point origin, double angle)
    : _graphic(makeGraphic(bullet)), _origin(origin) {
    _graphic->setBlendMode(parseBlendMode(bullet.graphicBlendMode));
    // Measured before flyTo first scales the view. A still picture keeps a length of 0 and is not
    // stretched, even if marked as a beam.
    if (bullet.hasAnimatedGraphic && bullet.hasBeamGraphic)
        _beamLength = _graphic->width();
    flyTo({origin.x, origin.y}, angle);
}

void BulletView::initialize() {
    addChild(_graphic);
}

Ref<ParticleSystem> BulletView::makeTrail(const battle::WeaponElementPropBullet& bullet) {
    auto trail = make<ParticleSystem>(trailConfig(bullet), smokeTexture());
    _trail = trail;
    // Aimed before it starts, so the first smoke comes out at the bullet.
    aimTrail();
    // Captures a plain pointer, because a Ref held by the trail's own listener would keep the
    // trail alive.
    trail->listen(*trail, COMPLETE, [cleared = trail.get()] { cleared->dispose(); });
    trail->start();
    return trail;
}

void BulletView::aimTrail() {
    if (!_trail)
        return;
    _trail->setEmitter(position());
    // Smoke leaves against the direction of flight, in degrees: a rotation of 0 gives 180.
    _trail->config().angle.value = MathUtil::radToDeg(rotation() + PI);
}

void BulletView::flyTo(battle::FieldPoint position, double angle) {
    // Runs before the move, so the smoke comes from the bullet's previous position, a step behind
    // the head.
    aimTrail();
    setPosition(toPoint(position));
    if (_beamLength > 0) {
        // The strip reaches from the muzzle to the head; at the muzzle itself there is none.
        const Point beam = toPoint(position) - _origin;
        const double length = beam.length();
        const bool isThere = length > MIN_BEAM_LENGTH;
        // A picture 200 wide with its head 300 from the muzzle is scaled to 1.5. The beam's own
        // direction then replaces the angle passed in.
        setScaleX(isThere ? length / _beamLength : 0);
        angle = isThere ? std::atan2(beam.y, beam.x) : angle;
        if (scaleY() == 0 || std::isnan(scaleY()))
            setScaleY(1);
    }
    setRotation(angle);
}

void BulletView::onDispose() {
    // Stopped and not disposed, so that smoke already in the air can clear.
    if (_trail)
        _trail->stop();
}

}  // namespace brannoc
