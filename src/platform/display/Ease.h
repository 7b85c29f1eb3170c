#pragma once

/// Easing curves: each maps the elapsed share of a tween, 0 to 1, to its progress.

namespace brannoc {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InOutElastic,
    // Cubic Béziers.
    StrongIn,
    SharpIn,
    SharpOut,
    SmoothIn,
    SmoothOut,
};

double eased(Ease ease, double ratio);

}  // namespace brannoc
