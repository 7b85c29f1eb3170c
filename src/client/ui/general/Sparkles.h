#pragma once

/// A short burst of sparkles over an area, which clears itself away.

#include "platform/display/Geometry.h"

#include <optional>
#include <string_view>

namespace brannoc {

class Sprite;

struct SparkleBurst {
    /// Of the lobby's assets.
    std::string_view config = "explosion_sparkle_far";
    std::string_view texture = "particle_sparkle_01";
    double perSecond = 300;
    double seconds = 0.2;
    std::optional<int> maxParticles = {};
};

/// The area is in the parent's units.
void showSparkles(Sprite& parent, const Rect& area, const SparkleBurst& burst = {});

}  // namespace brannoc
