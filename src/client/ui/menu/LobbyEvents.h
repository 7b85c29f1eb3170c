#pragma once

/// What views ask of the lobby, by bubbling. A pop-up is not below the scene, so its owner passes its requests on.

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

// The account's dialogs.

struct NameChangeRequest {
    /// The panel has no Cancel button.
    bool isForce = false;
    /// Suggested in the field. Confirming it unchanged closes the panel without asking the server.
    std::string defaultName = {};
    /// Instead of the text that tells what a change costs.
    std::string descriptionKey = {};
};
inline constexpr EventType<NameChangeRequest> CHANGE_USERNAME{"CHANGE_USERNAME"};
inline constexpr EventType<> BIND_EMAIL{"BIND_EMAIL"};
/// Recovery by e-mail.
inline constexpr EventType<> RESTORE_ACCOUNT{"RESTORE_ACCOUNT"};
inline constexpr EventType<> RECOVER_ACCOUNT_PASSWORD_ATTEMPT{"RECOVER_ACCOUNT_PASSWORD_ATTEMPT"};
inline constexpr EventType<> SET_PASSWORD_ATTEMPT{"SET_PASSWORD_ATTEMPT"};

// What the lobby tells the views that listen to it.

/// The player's name, name-change quota or bound e-mail address may have changed.
inline constexpr EventType<> ACCOUNT_DETAILS_CHANGED{"ACCOUNT_DETAILS_CHANGED"};

}  // namespace brannoc
