#pragma once

/// Finds the exact hit that a dragged aim has passed or come close to.

#include "battle/model/BattleRecords.h"

#include <functional>
#include <optional>

namespace brannoc::TutorialAimSolver {

/// The largest miss from which a hit is still sought.
inline constexpr double CAPTURE_DISTANCE = 24;
inline constexpr double SNAP_TOLERANCE = 1;

/// The x at which a shot comes down, if it does.
using Predictor = std::function<std::optional<double>(battle::Aim)>;

/// An aim that lands within the tolerance, with its angle in [0, 2 pi). The work is bounded, however long the drag.
std::optional<battle::Aim> findSnap(battle::Aim previous, battle::Aim current, double targetX,
                                    const Predictor& predict);

}  // namespace brannoc::TutorialAimSolver
