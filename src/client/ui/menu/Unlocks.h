#pragma once

/// When the lobby's features open to a new player.

#include <string>

namespace brannoc {

inline constexpr int LEADERBOARD_UNLOCK_LEVEL = 3;
inline constexpr int FRIEND_LIST_UNLOCK_LEVEL = 4;

/// Once the last menu tutorial is passed.
bool isShopUnlocked();
/// "Unlocks at level 5", in the player's digits.
std::string unlocksAtLevelText(int level);

class DisplayObject;

/// These answer whether the feature is open, and when it is not, say so in a callout at the control that was tapped.
bool requireLevel(int level, DisplayObject& tapped);
bool requireShop(DisplayObject& tapped);
/// Says why something that was tapped is closed, for a few seconds, without taking touches.
void showLockNotice(std::string text, DisplayObject& tapped);

}  // namespace brannoc
