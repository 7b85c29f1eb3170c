#pragma once

#include <string_view>

#include "battle/model/Battlefield.h"
#include "platform/display/Image.h"
#include "platform/display/particles/ParticleSystem.h"

// What the views of the battlefield have in common.
namespace brannoc {

class Shape;

inline constexpr Color OVERCHARGE_COLOR = 0x78F6FF;
/// How far the camera may shake past the edges of the field.
inline constexpr double SHAKE_MARGIN = 48;

constexpr Point toPoint(battle::FieldPoint point) {
    return {point.x, point.y};
}

/// The vector of length 1 along an angle.
Point directionOf(double angle);
/// For looks only, never for what the battle depends on.
double randomBetween(double low, double high);
/// Whether a bullet carries the gunner's buff, which turns its effects electric blue.
bool isOvercharged(std::string_view effectKey);

/// The part of the layer that the screen shows, in the layer's units.
Rect sightIn(const DisplayObject& layer);

/// An image of the battle's store, with its pivot at these shares of its size.
Ref<Image> fieldImage(std::string_view textureName, Point pivot = {0.5, 0.5});
/// One of the smoke puffs, at random.
Texture smokeTexture();
ParticleConfig particleConfig(std::string_view name);
/// Emits for a time, and disposes the system when its last particle has gone.
void burstOnce(ParticleSystem& system, double particlesPerSecond, double seconds);

/// Throws a part of a gun back against its aim, and lets it return. `set` is given its offset from where it rests.
void kickBack(Owner& part, double aimAngle, double power, std::function<void(Point)> set);

/// The disc that debugger builds draw over what can be hit.
Ref<Shape> makeDebugCollider(double radius);

}  // namespace brannoc
