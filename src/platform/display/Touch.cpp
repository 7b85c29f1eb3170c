/*
 * Converts stage positions to an object's own coordinates, and wheel notches to a zoom factor.
 */
#include "platform/display/Touch.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

namespace brannoc {
namespace {

constexpr double ZOOM_PER_NOTCH = 1.1;

}  // namespace

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

Point Touch::movementIn(const DisplayObject& space) const {
    // Both points go through the object's present transform, so its own motion does not count.
    return locationIn(space) - space.globalToLocal(previousPosition);
}

bool Touch::isOn(const DisplayObject& object) const {
    return object.contains(target);
}

double Wheel::zoomFactor() const {
    // Two notches up, a delta of -2, give 1.21; none gives 1.
    return std::pow(ZOOM_PER_NOTCH, -delta.y);
}

}  // namespace brannoc
