/*
 * Builds a tank from layered, skinned images and places them afresh at each pose. The pose leans
 * the body parts with the tank, turns the barrel to the aim and puts the muzzle flash at the
 * barrel's end. A recoil doesn't move the parts itself: it stores offsets, which the next pose
 * adds, so poses must keep coming while a kick plays. The squash and the final reset act on the
 * whole sprite instead.
 */
#include "client/battle/view/tank/TankArt.h"

#include <algorithm>

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/cartridge/SkinAssetResolver.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double MUZZLE_FLASH_FPS = 30;
constexpr double CANNON_KICK_POWER = 2;
constexpr double BODY_KICK_POWER = 1;

Ref<Image> pivoted(Texture texture, battle::FieldPoint pivot) {
    auto image = make<Image>(std::move(texture));
    image->setPivot(pivot.x, pivot.y);
    return image;
}

Ref<Image> skinnedPart(const std::string& graphicName, const std::string& skin, battle::FieldPoint pivot) {
    return pivoted(SkinAssetResolver::getTexture(assetsCore(), concat(graphicName, "_", skin)), pivot);
}

}  // namespace

void TankArt::initialize() {
    const battle::TankSchemeBase& base = _setup.scheme->baseScheme;
    const battle::TankSchemeCannon& gun = _setup.scheme->cannonScheme;
    const std::string baseSkin = SkinAssetResolver::resolveSkin(assetsCore(), {base.graphicName}, base.selectedSkin);
    const std::string gunSkin = SkinAssetResolver::resolveSkin(
        assetsCore(), {gun.graphicNameBack, gun.graphicNameCannon, gun.graphicNameFront}, gun.selectedSkin);

    // Parts are added from back to front: the barrel and its flash lie over the hull but under the
    // gun's front piece, and an overlay, where the skin has one, goes on top.
    const auto glow = addChild(fieldImage(_setup.isTeammate ? "team_glow_green" : "team_glow_red"));
    // Taking the joint off the pivot makes the gun's pivot point land on the hull's joint. With a
    // pivot of (30, 20) and a joint of (4, -10), the image's pivot is (26, 30), so its point (30,
    // 20) is drawn at (4, -10).
    _bodyBack = addChild(skinnedPart(gun.graphicNameBack, gunSkin, gun.backPivot - base.joint));
    const auto hull = addChild(skinnedPart(base.graphicName, baseSkin, base.pivot));
    _cannon = addChild(skinnedPart(gun.graphicNameCannon, gunSkin, gun.cannonPivot));
    _muzzleFlash = addChild(make<FrameClip>(assetsCore().textures("tank_cannon_fire_0"), MUZZLE_FLASH_FPS));
    _bodyFront = addChild(skinnedPart(gun.graphicNameFront, gunSkin, gun.frontPivot - base.joint));
    _leaningParts = {glow, _bodyBack, hull, _bodyFront};
    if (Texture overlay = SkinAssetResolver::getOverlayTexture(assetsCore(), base.overlayGraphicName, baseSkin))
        _leaningParts.push_back(addChild(pivoted(std::move(overlay), base.pivot)));

    _muzzleFlash->alignPivot(HAlign::Left);
    _muzzleFlash->setLoop(false);
    _muzzleFlash->setVisible(false);
    listen(*_muzzleFlash, COMPLETE, [this] { _muzzleFlash->setVisible(false); });

    if (_setup.isAtTheRight) {
        for (const auto& part : _leaningParts)
            part->setScaleX(-1);
        // A barrel that points left would otherwise hang upside down.
        _cannon->setScaleY(-1);
    }
}

void TankArt::pose(const battle::TankPosture& posture, double aimAngle) {
    // Kept for recoil, which throws the parts back along the angle last drawn.
    _aimAngle = aimAngle;
    for (const auto& part : _leaningParts)
        part->setRotation(posture.rotation);
    _bodyBack->setPosition(_bodyKick);
    _bodyFront->setPosition(_bodyKick);

    const Point joint = toPoint(posture.cannonJoint);
    const double radius = std::max(0, _setup.scheme->radius());
    const double reach = battle::cannonReach(posture.cannonJoint, posture.colliderJoint, radius, aimAngle);
    _cannon->setPosition(joint + _cannonKick);
    _cannon->setRotation(aimAngle);
    // The kick is left out here, so the flash stays where the muzzle was while the barrel slides
    // back beneath it.
    _muzzleFlash->setPosition(joint + directionOf(aimAngle) * reach);
    _muzzleFlash->setRotation(aimAngle);
}

void TankArt::recoil() {
    kickBack(*_cannon, _aimAngle, CANNON_KICK_POWER, [this](Point offset) { _cannonKick = offset; });
    kickBack(*_bodyFront, _aimAngle, BODY_KICK_POWER, [this](Point offset) { _bodyKick = offset; });
    // Stopped first, so that a shot fired during an earlier flash starts the clip over.
    _muzzleFlash->stop();
    _muzzleFlash->setVisible(true);
    _muzzleFlash->play();
}

void TankArt::squash(double share, double inSeconds, double outSeconds) {
    removeTweens(*this);
    // Back to full size first, or squashes in quick succession would start from a half-squeezed
    // shape. A share of 0.1 widens the tank to 1.1 and flattens it to 0.9 before it springs back.
    setScale(1);
    tween(*this, inSeconds)
        .scaleTo(1 + share, 1 - share)
        .ease(Ease::Out)
        .then(outSeconds)
        .scaleTo(1)
        .ease(Ease::OutBack);
}

void TankArt::comeToRest() {
    stopAnimations(*this);
    setPosition(0, 0);
    setScale(1);
    // The parts themselves move back only at the next pose, which reads these offsets.
    _cannonKick = _bodyKick = {};
    _muzzleFlash->setVisible(false);
}

}  // namespace brannoc
