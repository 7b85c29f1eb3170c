/*
 * Computes a tween's progress from its elapsed share. The polynomial and elastic curves are
 * written only in their slow-start form; two wrappers turn that form into the mirrored and the
 * two-sided ones. The remaining curves are read from shared Bézier constants.
 */
#include "platform/display/Ease.h"

#include <cmath>
#include <numbers>

#include "platform/core/CubicBezier.h"

namespace brannoc {
namespace {

/// Overshoots by a tenth.
constexpr double BACK_PULL = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

using Curve = double (*)(double);

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    return t * t * ((BACK_PULL + 1) * t - BACK_PULL);
}

double elastic(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / ELASTIC_PERIOD);
}

double out(Curve in, double t) {
    // Turns the curve half way round about its middle: cubic at 0.25 gives 1 - 0.75³, about 0.578.
    return 1 - in(1 - t);
}

double inOut(Curve in, double t) {
    // Each half runs a full curve at double speed and half height, so both meet at 0.5.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}

}  // namespace

double eased(Ease ease, double ratio) {
    // Pins both ends exactly; between them the back and elastic curves may still leave 0 to 1.
    if (ratio <= 0 || ratio >= 1)
        return ratio <= 0 ? 0 : 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return cubic(ratio);
        case Ease::Out: return out(cubic, ratio);
        case Ease::InOut: return inOut(cubic, ratio);
        case Ease::InBack: return back(ratio);
        case Ease::OutBack: return out(back, ratio);
        case Ease::InOutBack: return inOut(back, ratio);
        case Ease::OutElastic: return out(elastic, ratio);
        case Ease::InOutElastic: return inOut(elastic, ratio);
        case Ease::StrongIn: return curves::STRONG_IN.ratio(ratio);
        case Ease::SharpIn: return curves::SHARP_IN.ratio(ratio);
        case Ease::SharpOut: return curves::SHARP_OUT.ratio(ratio);
        case Ease::SmoothIn: return curves::SMOOTH_IN.ratio(ratio);
        case Ease::SmoothOut: return curves::SMOOTH_OUT.ratio(ratio);
    }
    return ratio;
}

}  // namespace brannoc
