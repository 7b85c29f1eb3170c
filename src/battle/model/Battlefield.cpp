/*
 * Vector arithmetic for the field, and the checks on x and on server values.
 */
#include "battle/model/Battlefield.h"

#include <algorithm>
#include <cmath>

#include "battle/util/BattleError.h"
#include "platform/core/Text.h"

namespace brannoc::battle {

double length(FieldPoint vector) {
    return std::sqrt(dot(vector, vector));
}

// A zero vector gives NaN in both parts.
FieldPoint normalised(FieldPoint vector) {
    const double size = length(vector);
    return {vector.x / size, vector.y / size};
}

double bearing(FieldPoint vector) {
    return std::atan2(vector.y, vector.x);
}

FieldPoint heading(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

double clampToBattlefieldLimits(double x) {
    return std::clamp(x, LEFT_LIMIT_X, RIGHT_LIMIT_X);
}

// Ground runs from 0 to 1600, wider than the 160 to 1440 that `clampToBattlefieldLimits` allows.
bool isOnField(double x) {
    return x >= 0 && x <= MAX_WIDTH;
}

void requireOnField(double x) {
    if (!isOnField(x))
        throw BattleError(concat("Position outside the battlefield: ", x));
}

// The negated comparison lets a usable server value replace a NaN of ours.
bool isCorrection(double serverValue, double ownValue) {
    return std::isfinite(serverValue) && !(std::abs(serverValue - ownValue) < SYNC_TOLERANCE);
}

}  // namespace brannoc::battle
