#pragma once

// An easing curve from (0, 0) to (1, 1) with two control points, as in the CSS cubic-bezier() timing function.

#include <algorithm>

namespace brannoc {

class CubicBezier {
public:
    /// Time cannot run backwards, so x is clamped to 0..1; y may overshoot.
    constexpr CubicBezier(double x1, double y1, double x2, double y2)
        : _x1(std::clamp(x1, 0.0, 1.0)), _y1(y1), _x2(std::clamp(x2, 0.0, 1.0)), _y2(y2) {}

    /// The progress after the share `percent` of the time.
    double ratio(double percent) const;

    bool operator==(const CubicBezier&) const = default;

private:
    double _x1, _y1, _x2, _y2;
};

namespace curves {
inline constexpr CubicBezier STRONG_IN{0.92, 0, 0.995, 0.995};
inline constexpr CubicBezier SHARP_IN{0.9, 0, 0.99, 0.99};
inline constexpr CubicBezier SHARP_OUT{0, 0, 0.08, 1};
inline constexpr CubicBezier SMOOTH_IN{0.6, 0, 1, 1};
inline constexpr CubicBezier SMOOTH_OUT{0, 0, 0.2, 1};
}  // namespace curves

}  // namespace brannoc
