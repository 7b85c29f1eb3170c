#pragma once
/// Sends the player to the game's channel. The hub claims the reward when they are back.

#include <string>

namespace brannoc {

/// Asks first.
void offerSocialFollowVisit(const std::string& url);

}  // namespace brannoc
