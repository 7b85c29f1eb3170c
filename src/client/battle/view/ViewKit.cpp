/*
 * Gives the battlefield's views their common helpers for directions, visible areas, images,
 * particles and recoil. burstOnce() and kickBack() only start something that goes on after they
 * return, so whatever their callbacks refer to has to live until it ends.
 */
#include "client/battle/view/ViewKit.h"

#include "battle/model/WeaponProperties.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Shape.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int NUM_SMOKE_TEXTURES = 6;

// For each unit of power.
constexpr double KICK_DISTANCE = 10;
constexpr double KICK_OUT_SECONDS = 0.2;
constexpr double KICK_BACK_SECONDS = 0.4;

constexpr Color DEBUG_COLLIDER_FILL_COLOR = 0x00FF00;

}  // namespace

Point directionOf(double angle) {
    return toPoint(battle::heading(angle));
}

double randomBetween(double low, double high) {
    return Runtime::current().random().between(low, high);
}

bool isOvercharged(std::string_view effectKey) {
    return effectKey == battle::HERO_BUFF_GUNNER;
}

Rect sightIn(const DisplayObject& layer) {
    // The stage is the visible part of the canvas, at its own origin.
    const Point topLeft = layer.globalToLocal({0, 0});
    // Both corners pass through the layer's transform: a layer shown at twice its size sees a
    // rectangle half as wide and high as the screen.
    const Point bottomRight = layer.globalToLocal({fillWidth(), fillHeight()});
    return Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

Ref<Image> fieldImage(std::string_view textureName, Point pivot) {
    auto image = make<Image>(coreTexture(textureName));
    image->setPivot(image->width() * pivot.x, image->height() * pivot.y);
    return image;
}

Texture smokeTexture() {
    return coreTexture(concat("smoke_particle_0", MathUtil::randomInt(1, NUM_SMOKE_TEXTURES)));
}

ParticleConfig particleConfig(std::string_view name) {
    return ParticleConfig::read(assetsKesh().object(name));
}

void burstOnce(ParticleSystem& system, double particlesPerSecond, double seconds) {
    // The system listens to itself, so the captured reference cannot outlive it.
    system.listen(system, COMPLETE, [&system] { system.dispose(); });
    system.setEmissionRate(particlesPerSecond);
    system.start(seconds);
}

void kickBack(Owner& part, double aimAngle, double power, std::function<void(Point)> set) {
    // Power scales the distance and both times: 0.5 throws the part 5 units in 0.1 seconds and
    // returns it in 0.2.
    const auto move = [set = std::move(set), kick = directionOf(aimAngle) * (-KICK_DISTANCE * power)](double share) {
        set(kick * share);
    };
    // This drops every tween of the part, not just an earlier kick. Since the new one starts from
    // a share of 0, a part kicked again starts from its rest.
    removeTweens(part);
    tween(part, KICK_OUT_SECONDS * power)
        .value(0, 1, move)
        .ease(Ease::Out)
        .then(KICK_BACK_SECONDS * power)
        .value(1, 0, move)
        .ease(Ease::In);
}

Ref<Shape> makeDebugCollider(double radius) {
    return Shape::circle(radius, DEBUG_COLLIDER_FILL_COLOR, 0.2);
}

}  // namespace brannoc
