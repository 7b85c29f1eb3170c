/*
 * Draws a tank from a scheme as a stack of images with a hero, and keeps them posed while it is
 * flipped and aimed. The constructor builds the fixed layers from back to front: the ray if
 * wanted, the ground, and a body that holds the outline, the art and the badges. resetArt fills
 * the body from a scheme and can do so again later. A change of side or aim is stored first and
 * then applied by pose, which sets the parts and moves the badges after them. A tap on a part
 * leaves as an event with the part's id.
 */
#include "client/ui/menu/component/cartridge/TankVision.h"

#include "client/stage/Assets.h"
#include "client/ui/menu/component/cartridge/SkinAssetResolver.h"
#include "client/ui/menu/component/cartridge/WinnerGlow.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

/// The lobby's art against the battle's, in whose units a scheme is.
constexpr double ART_SCALE = 6;

constexpr Point HERO_POSITION{150, -350};
constexpr double HERO_SCALE = 0.8;
constexpr double GLOW_Y = -100;

constexpr double SQUASH_PER_POWER = 0.3;
constexpr double STARTLE_SECONDS = 0.25;
constexpr double OUTLINE_ALPHA = 2;
constexpr double OUTLINE_BLUR = 1.5;

// The copy has the part's transform of this moment; a later pose does not move it.
Ref<Image> copyOf(const Image& part) {
    const Ref<Image> copy = make<Image>(part.texture());
    copy->setTransform(part.transform());
    return copy;
}

}  // namespace

TankVision::TankVision(const battle::TankScheme& scheme, LevelDisplay levels, bool showLightRay) {
    if (showLightRay) {
        const auto ray = addChild(make<AnimatedSkeleton>("kesh", "back_fog", assetsKesh()));
        ray->setTouchable(false);
        ray->setAnimation("loop", Playback::Loop);
        ray->play();
    }
    _ground = addChild(make<Image>(keshTexture("tank_vision_plane")));
    _ground->alignPivot();

    _body = addChild(make<Sprite>());
    _outline = _body->addChild(make<Sprite>());
    _outline->setTouchable(false);
    _art = _body->addChild(make<Sprite>());
    _badges = _body->addChild(make<TankLevelBadges>(levels));
    // Needs all the layers above, since it empties the outline and the art and fills the badges.
    resetArt(scheme);
}

void TankVision::resetArt(const battle::TankScheme& scheme) {
    _scheme = scheme;
    stopWinnerGlow();
    // The copies in the outline show the old parts, so they go, together with the filter that
    // glows around them.
    _outline->disposeChildren();
    _outline->setFilter({});
    _art->disposeChildren();
    drawParts();
    drawHero();
    _badges->showLevels(_scheme);
    // Comes last: it moves the new images and places the badges by their bounds.
    pose();
}

void TankVision::drawParts() {
    using namespace SkinAssetResolver;
    const AssetStore& assets = assetsKesh();
    const battle::TankSchemeBase& base = _scheme.baseScheme;
    const battle::TankSchemeCannon& cannon = _scheme.cannonScheme;
    const std::string baseSkin = resolveSkin(assets, {base.graphicName}, base.selectedSkin);
    // One skin is resolved for all three graphics of the cannon, so that its pieces match.
    const std::string cannonSkin = resolveSkin(
        assets, {cannon.graphicNameBack, cannon.graphicNameCannon, cannon.graphicNameFront}, cannon.selectedSkin);
    const auto cannonTexture = [&](const std::string& graphic) {
        return getTexture(assets, concat(graphic, "_", cannonSkin));
    };

    // Added from back to front. The back and the front stay at position 0, and taking the joint
    // off their pivot moves them onto it: a pivot of (10, 8) and a joint of (4, -6) give (6, 14),
    // so the image's point (10, 8) lands at (4, -6). The barrel keeps its plain pivot, because it
    // turns around it, and pose moves it to the joint.
    _back = addPart(cannonTexture(cannon.graphicNameBack), cannon.backPivot - base.joint, cannon.id);
    _base = addPart(getTexture(assets, concat(base.graphicName, "_", baseSkin)), base.pivot, base.id);
    _barrel = addPart(cannonTexture(cannon.graphicNameCannon), cannon.cannonPivot, cannon.id);
    _front = addPart(cannonTexture(cannon.graphicNameFront), cannon.frontPivot - base.joint, cannon.id);
    _overlay = addPart(getOverlayTexture(assets, base.overlayGraphicName, baseSkin), base.pivot, base.id);
    // A tap on the overlay goes through to the part beneath it.
    _overlay->setTouchable(false);
}

Ref<Image> TankVision::addPart(Texture texture, battle::FieldPoint pivot, const std::string& id) {
    const Ref<Image> part = _art->addChild(make<Image>(std::move(texture)));
    // Pivots come in battle units: (10, 8) becomes (60, 48) in the art.
    part->setPivot(pivot.x * ART_SCALE, pivot.y * ART_SCALE);
    reportTaps(*part, id);
    return part;
}

void TankVision::drawHero() {
    const battle::TankSchemeHero& hero = _scheme.heroScheme;
    // resetArt has disposed of the last hero. Cleared before the early return, the reference is
    // null for a tank without a hero, which boldComponent checks.
    _hero = nullptr;
    if (hero.id.empty() || hero.id == battle::NO_HERO_ID) {
        return;
    }
    _hero = _art->addChild(
        make<AnimatedSkeleton>("kesh", hero.assetHeroId.empty() ? hero.id : hero.assetHeroId, assetsKesh()));
    _hero->setPosition(HERO_POSITION);
    _hero->setScale(HERO_SCALE);
    _hero->setSkin("normal");
    _hero->setAnimation("loop", Playback::Loop);
    _hero->play();
    // Brings the hero back to its loop after the single performance that boldComponent starts.
    listen(*_hero, SKELETON_PLAYED, [this] { _hero->setAnimation("loop", Playback::Loop); });
    reportTaps(*_hero, hero.id);
}

void TankVision::reportTaps(DisplayObject& part, const std::string& id) {
    listen(part, TAPPED, [this, id] { dispatch(SELECT_TANK_COMPONENT, id); });
}

void TankVision::pose() {
    const double facing = _isRight ? -1 : 1;
    for (const Ref<Image>& part : {_back, _base, _front, _overlay}) {
        // These parts stay at position 0, so a negative scale mirrors them across the tank's
        // origin.
        part->setScaleX(facing);
    }
    // Turned about to aim the other way, the barrel would be upside down.
    _barrel->setScaleY(facing);
    _barrel->setRotation(_aimAngle);
    const battle::FieldPoint joint = _scheme.cannonJoint();
    // The joint is mirrored along with the base: (5, -20) becomes (30, -120) for a tank that faces
    // right and (-30, -120) for one that faces left.
    _barrel->setPosition(joint.x * ART_SCALE * facing, joint.y * ART_SCALE);

    // The bounds are read only now that the parts have moved, so the badges follow the side and
    // the aim.
    _badges->place({.base = _base->bounds(),
                    .housing = _front->bounds().united(_back->bounds()),
                    .cannon = _barrel->bounds(),
                    .hero = HERO_POSITION,
                    .isRight = _isRight});
}

void TankVision::setLevelRange(std::optional<CartridgeLevelRange> range) {
    _badges->setRange(range);
}

void TankVision::hideGround() {
    _ground.disposeAndReset();
}

void TankVision::flipBody(bool isRight) {
    _isRight = isRight;
    pose();
}

void TankVision::setAimAngle(double angle) {
    _aimAngle = angle;
    pose();
}

void TankVision::startle(double power) {
    // A second startle during the spring back starts afresh, with no older tween pulling at the
    // scale.
    removeTweens(*_body);
    // A power of 1 makes the body 1.3 times as wide and 0.7 times as high; a power of 0 leaves it
    // as it is.
    _body->setScale(1 + SQUASH_PER_POWER * power, 1 - SQUASH_PER_POWER * power);
    tween(*_body, STARTLE_SECONDS).scaleTo(1).ease(Ease::OutBack);
}

void TankVision::boldComponent(battle::CardKind part, Color color) {
    if (part == battle::CardKind::Hero) {
        if (_hero) {
            _hero->setSkin("candidate");
            _hero->setAnimation("play");
        }
        return;
    }
    // The glow goes around copies beneath the art, so that only its rim shows.
    const auto images =
        part == battle::CardKind::Base ? std::vector{_base, _overlay} : std::vector{_back, _barrel, _front};
    for (const Ref<Image>& image : images) {
        _outline->addChild(copyOf(*image));
    }
    // The copies stay until resetArt. Outlining the base and then the cannon shows both, in the
    // later color, as one filter covers the whole outline.
    _outline->setFilter(Glow{.color = color, .alpha = OUTLINE_ALPHA, .blur = OUTLINE_BLUR});
}

void TankVision::startWinnerGlow(Color color) {
    stopWinnerGlow();
    // At the body's own index the glow lies over the ground and behind the tank.
    _winnerGlow = addChildAt(make<WinnerGlow>(color), childIndex(_body));
    _winnerGlow->setY(GLOW_Y);
}

void TankVision::stopWinnerGlow() {
    _winnerGlow.disposeAndReset();
}

// The bounds of the parts go straight from the tank's space to the wanted one. That passes over
// the body, whose scale is what startle changes.
Rect TankVision::getArtBounds(const DisplayObject& space) const {
    return transformTo(&space).apply(
        _base->bounds().united(_barrel->bounds()).united(_back->bounds()).united(_front->bounds()));
}

Rect TankVision::getCannonBounds(const DisplayObject& space) const {
    return transformTo(&space).apply(_barrel->bounds());
}

Rect TankVision::getBaseBounds(const DisplayObject& space) const {
    return transformTo(&space).apply(_base->bounds());
}

}  // namespace brannoc
