#include "platform/core/MathUtil.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace brannoc::MathUtil {
namespace {

/// Deliberately not 2π: shield sectors are tested against this rounded turn on every client.
constexpr double FULL_TURN = 6.2832;

double normalizeAngle(double radians) {
    return std::fmod(std::fmod(radians, FULL_TURN) + FULL_TURN, FULL_TURN);
}

}  // namespace

double round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return roundHalfUp(value * scale) / scale;
}

double roundProp(double propValue) {
    if (getDecimalPlaces(propValue) == 0 || propValue >= 100)
        return roundHalfUp(propValue);
    return round(propValue, propValue < 10 ? 2 : 1);
}

int serverHealthInt(double value) {
    return toInt32(value);
}

int getDecimalPlaces(double number) {
    const std::string text = numberText(number);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

double distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double angle(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1);
}

double radToDeg(double radians) {
    return radians * 180 / PI;
}

double degToRad(double degrees) {
    return degrees * PI / 180;
}

bool isAngleBetween(double angle, double startAngle, double endAngle) {
    const double probe = normalizeAngle(angle);
    const double start = normalizeAngle(startAngle);
    const double end = normalizeAngle(endAngle);
    return start < end ? probe >= start && probe <= end : probe >= start || probe <= end;
}

int sign(double value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

int randomInt(int min, int max) {
    if (min == max)
        return min;
    const double low = std::min(min, max);
    const double high = std::max(min, max);
    // Below zero, cutting towards zero would never give the lower bound and could pass the upper one, so the draw is
    // floored: for bounds of zero and above that is the same cut.
    return toInt32(std::min(high, low + std::floor(randomUnit() * (high - low + 1))));
}

double randomizeParameter(double parameterValue, double rnd, double randomEffectiveness, double maxPossibleValue) {
    return parameterValue + maxPossibleValue * (rnd - 0.5) * randomEffectiveness;
}

}  // namespace brannoc::MathUtil
