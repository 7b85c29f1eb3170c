/*
 * Shows whether the league is locked, has a chest ready or has nothing waiting, and asks for its
 * screen on a tap. The look depends on the player's level and stored chests, and is worked out
 * again on each chest update.
 */
#include "client/ui/menu/screen/battle/buttons/LeaderboardButton.h"

#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerChests.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/Unlocks.h"
#include "protocol/ChestSlots.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc {
namespace {

// False while no chests are known. A chest counts if it is in the leaderboard slot and ready at
// once, so one still closed there, or a ready one in another slot, does not light the button.
bool hasReadyLeaderboardReward() {
    const auto& chests = PlayerChests::chests();
    return chests && std::any_of(chests->begin(), chests->end(), [](const ChestRecord& chest) {
               return chest.slot == CHEST_SLOT_LEADERBOARD && chest.state == ChestState::Ready;
           });
}

}  // namespace

void LeaderboardButton::initialize() {
    SideButton::initialize();
    listen(Hub::events(), UPDATE_USER_CHESTS, &LeaderboardButton::refresh);
}

void LeaderboardButton::refresh() {
    if (PlayerProgress::level() < LEADERBOARD_UNLOCK_LEVEL) {
        setLook(Tint::Gray);
    } else if (hasReadyLeaderboardReward()) {
        setLook(Tint::Green, Notice::Reward);
    } else {
        setLook(Tint::Blue);
    }
}

void LeaderboardButton::onTap() {
    if (requireLevel(LEADERBOARD_UNLOCK_LEVEL, *this)) {
        // The button does not change the screen itself: the request bubbles up to whichever
        // ancestor handles it.
        bubble(SCREEN_REQUEST, {SCREEN_ID_LEADERBOARD});
    }
}

}  // namespace brannoc
