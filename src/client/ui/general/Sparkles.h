#pragma once

/// A short burst of sparkles over an area, which clears itself away.

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace brannoc {

class AssetStore;
class ParticleSystem;
class Sprite;

/// Those of the named textures that the store holds, in order; the fallback alone when it holds none of them.
std::vector<std::string_view> presentTextures(const AssetStore& store, const std::vector<std::string_view>& names,
                                              std::string_view fallback);

struct SparkleBurst {
    /// Of the lobby's assets.
    std::string_view config = "explosion_sparkle_far";
    std::string_view texture = "particle_sparkle_01";
    double perSecond = 300;
    double seconds = 0.2;
    std::optional<int> maxParticles = {};
};

/// The area is in the parent's units. Nothing is shown without the burst's configuration or texture.
Weak<ParticleSystem> showSparkles(Sprite& parent, const Rect& area, const SparkleBurst& burst = {});

/// Several kinds of particle at once, which share a budget.
struct Shower {
    std::string_view config;
    /// Every texture whose name begins with this is a kind.
    std::string_view textures;
    /// The one kind when there is none of those; none when empty.
    std::string_view fallback = {};
    int particles = 100;
    /// Of each kind.
    double perSecond = 20;
    double seconds = 1;
};

void showShower(Sprite& parent, const Rect& area, const Shower& shower);

}  // namespace brannoc
