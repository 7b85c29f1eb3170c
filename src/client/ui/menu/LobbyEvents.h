#pragma once

/// What views ask of the lobby, by bubbling. A pop-up is not below the scene, so its owner passes its requests on.
/// The account's dialogs are asked for in AccountEvents.h.

#include "client/stage/Canvas.h"
#include "client/ui/menu/screen/ScreenId.h"
#include "platform/core/Object.h"
#include "protocol/RewardAmount.h"

#include <optional>

namespace brannoc {

class AnimatedSkeleton;
struct CardConversion;

struct ScreenRequest {
    std::string screenID;
    ScreenProperties properties = {};
};
/// Ignored for the shop while that is locked, and for the screen that is showing.
inline constexpr EventType<ScreenRequest> SCREEN_REQUEST{"SCREEN_REQUEST"};

struct StatsEffect {
    enum class Mode {
        /// Into the counter, which then counts up to the player's balance.
        Target,
        /// Up, and fading.
        Rise,
    };
    static constexpr double DEFAULT_RISE_DISTANCE = 150;

    /// "coin", "gem", "xp" or "medal"; anything else shows nothing.
    std::string currency;
    /// Decides the number of icons; its sign does not count.
    int amount = 10;
    /// Where they start on the design canvas, unless a place on the stage is given.
    Point position = DESIGN_CENTER;
    std::optional<Point> globalPosition = {};
    Mode mode = Mode::Target;
    double riseDistance = DEFAULT_RISE_DISTANCE;
};
/// A burst of flying reward icons.
inline constexpr EventType<StatsEffect> REQUEST_STATS_EFFECT{"REQUEST_STATS_EFFECT"};

struct ChestOpenRequest {
    static constexpr int NO_SLOT = -1;

    /// The chest's art, which the opening takes over from where it stands. Without it the chest enters from the left.
    Ref<AnimatedSkeleton> chest = {};
    int chestID = 0;
    std::vector<RewardAmount> reward = {};
    /// Without an initializer, so that a file that only names the request need not know a conversion.
    std::vector<CardConversion> conversions;
    int slot = NO_SLOT;
};
inline constexpr EventType<ChestOpenRequest> CHEST_OPEN_START{"CHEST_OPEN_START"};

/// Opens the calendar of daily login rewards.
inline constexpr EventType<> GET_RETENTION_REWARDS{"GET_RETENTION_REWARDS"};

}  // namespace brannoc
