/*
 * Finds the curve parameter at which x equals the elapsed share, then returns y there. Newton's
 * method does the search, or bisection where the curve is nearly flat at the first guess.
 */
#include "platform/core/CubicBezier.h"

#include <cmath>

namespace brannoc {
namespace {

// The solver stops well short of an exact answer, and the game's effects are tuned to the curves it gives.
constexpr int NEWTON_ITERATIONS = 4;
constexpr double NEWTON_MIN_SLOPE = 0.001;
constexpr int SUBDIVISION_ITERATIONS = 10;
constexpr double SUBDIVISION_PRECISION = 0.0000001;

/// One axis of the curve.
struct Cubic {
    // The ends are fixed at 0 and 1, so the two control values alone give the factors of t cubed,
    // t squared and t.
    Cubic(double p1, double p2) : a(1 - 3 * p2 + 3 * p1), b(3 * p2 - 6 * p1), c(3 * p1) {}

    double value(double t) const { return ((a * t + b) * t + c) * t; }
    double slope(double t) const { return 3 * a * t * t + 2 * b * t + c; }

    double a, b, c;
};

double solveByNewton(const Cubic& time, double target) {
    double t = target;
    for (int i = 0; i < NEWTON_ITERATIONS; ++i) {
        const double slope = time.slope(t);
        if (slope == 0)
            break;
        t -= (time.value(t) - target) / slope;
    }
    return t;
}

// Relies on x never falling as t grows, so the sign of the error tells which half to keep. Ten
// halvings narrow the range to about a thousandth.
double solveByBisection(const Cubic& time, double target) {
    double low = 0;
    double high = 1;
    double middle = 0;
    for (int i = 0; i < SUBDIVISION_ITERATIONS; ++i) {
        middle = low + (high - low) / 2;
        const double error = time.value(middle) - target;
        if (std::abs(error) <= SUBDIVISION_PRECISION)
            break;
        (error > 0 ? high : low) = middle;
    }
    return middle;
}

}  // namespace

double CubicBezier::ratio(double percent) const {
    // With both control points on the diagonal, x and y are equal throughout and no search is
    // needed.
    const bool linear = _x1 == _y1 && _x2 == _y2;
    if (linear || percent == 0 || percent == 1)
        return percent;

    const Cubic time(_x1, _x2);
    const double slope = time.slope(percent);
    // A slope of exactly 0 goes to Newton's method, which then stops at once and keeps its first
    // guess.
    const bool tooFlat = slope != 0 && slope < NEWTON_MIN_SLOPE;
    return Cubic(_y1, _y2).value(tooFlat ? solveByBisection(time, percent) : solveByNewton(time, percent));
}

}  // namespace brannoc
