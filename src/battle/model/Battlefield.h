#pragma once

#include <limits>
#include <map>

// The measures of the battlefield. Lengths are pixels with y growing downward, angles are radians from +x toward +y,
// and speeds are pixels per tick.
namespace brannoc::battle {

inline constexpr int MAX_WIDTH = 1600;
inline constexpr int PLAYGROUND_WIDTH = 1280;
inline constexpr int PLAYGROUND_HEIGHT = 720;

/// Units stop and bullets turn back at the sides; bullets leave play at the top and the bottom.
inline constexpr double LEFT_LIMIT_X = (MAX_WIDTH - PLAYGROUND_WIDTH) / 2.0;
inline constexpr double RIGHT_LIMIT_X = (MAX_WIDTH + PLAYGROUND_WIDTH) / 2.0;
inline constexpr double TOP_LIMIT_Y = -PLAYGROUND_HEIGHT;
inline constexpr double BOTTOM_LIMIT_Y = PLAYGROUND_HEIGHT * 2;

inline constexpr int REFERENCE_FRAME_RATE = 60;
inline constexpr double DEFAULT_FRAME_DT = 1.0 / REFERENCE_FRAME_RATE;
inline constexpr double GRAVITY = 0.04;

/// Two positions, aims or healths closer than this count as the same.
inline constexpr double SYNC_TOLERANCE = 0.001;

/// A real number that was never given.
inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

/// A point or an offset on the battlefield.
struct FieldPoint {
    double x = 0;
    double y = 0;

    friend constexpr FieldPoint operator+(FieldPoint a, FieldPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr FieldPoint operator-(FieldPoint a, FieldPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr FieldPoint operator*(FieldPoint a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(FieldPoint, FieldPoint) = default;
};

constexpr double dot(FieldPoint a, FieldPoint b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double cross(FieldPoint a, FieldPoint b) {
    return a.x * b.y - a.y * b.x;
}
double length(FieldPoint vector);
FieldPoint normalised(FieldPoint vector);
/// Most pairs are far apart, and are told so without a square root.
inline bool isCloserThan(FieldPoint a, FieldPoint b, double distance) {
    return a.x - b.x < distance && b.x - a.x < distance && length(a - b) < distance;
}
/// The angle in which a vector points.
double bearing(FieldPoint vector);
/// The vector of length 1 that points along an angle.
FieldPoint heading(double angle);

double clampToBattlefieldLimits(double x);
/// Whether there is ground under x.
bool isOnField(double x);
/// Throws unless there is ground under x.
void requireOnField(double x);
/// Whether a value from the server is usable and far enough from ours to replace it.
bool isCorrection(double serverValue, double ownValue);

/// Values by battle id. A tank's is its player's id (negative for bots); turrets and mines have ranges of their own.
template <class T>
using ByID = std::map<int, T>;

}  // namespace brannoc::battle
