#pragma once

// Decimal rounding, plane geometry and random spread. Every client replays a battle through these, so the order of
// their arithmetic is part of the rules.

#include "platform/core/Numbers.h"

namespace brannoc::MathUtil {

using brannoc::PI;

/// Rounds to `decimals` places; a tie goes towards positive infinity.
double round(double value, int decimals);
/// A card or tank property for display: two decimals below 10, one below 100, none above.
double roundProp(double propValue);
/// Health as the server counts it: a signed 32-bit whole, cut towards zero and wrapping; 0 for NaN and infinities.
int serverHealthInt(double value);
/// The digits after the point in the number's shortest text.
int getDecimalPlaces(double number);

double distance(double x1, double y1, double x2, double y2);
/// The direction from the first point to the second, in radians.
double angle(double x1, double y1, double x2, double y2);
double radToDeg(double radians);
double degToRad(double degrees);
/// Whether `angle` lies on the arc from `startAngle` up to `endAngle`, which may wrap past zero. Radians.
bool isAngleBetween(double angle, double startAngle, double endAngle);
/// 1, -1, or 0 for zero and NaN.
int sign(double value);

/// A random integer between the bounds, both included, given in either order.
int randomInt(int min = 0, int max = INT32_MAX);
/// Spreads a launch parameter by `rnd`, a draw from 0 to 1 of which 0.5 leaves it unchanged.
double randomizeParameter(double parameterValue, double rnd, double randomEffectiveness, double maxPossibleValue);

}  // namespace brannoc::MathUtil
