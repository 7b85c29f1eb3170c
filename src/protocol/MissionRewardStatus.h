#pragma once

// Where the daily missions' reward stands, which the player's stats hold; its keys and its reading are in Progress.h.

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

/// Where the daily missions' reward stands, as the player's stats and the reward's answer carry it, the arena under its
/// key of Player.h. Each part is present only where the answer has it.
struct MissionRewardStatus {
    bool operator==(const MissionRewardStatus&) const = default;

    std::optional<std::string> dayKey;
    std::optional<bool> rewardClaimedToday;
    /// On the server's clock, in milliseconds since 1970.
    std::optional<std::int64_t> resetAt;
    std::optional<int> arena;
    std::optional<int> rewardTier;
};

}  // namespace brannoc
