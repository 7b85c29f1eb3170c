#pragma once

/// The bursts of coins, gems, XP and medals that fly, each with a trail of sparks, from a reward into its counter.

namespace brannoc {

class Sprite;
class TopBars;
struct StatsEffect;

/// It grows with the logarithm of the amount, so that large rewards stay cheap.
int flyingIconCount(int amount);

/// Adds the icons on top of the scene. They remove themselves.
void launchFlyingRewards(Sprite& scene, TopBars& bars, const StatsEffect& effect);

}  // namespace brannoc
