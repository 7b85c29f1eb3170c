/*
 * Colours the friends button by the player's level, the waiting requests and the friends online,
 * and keeps one friends panel open at a time. Both buddy events lead to `refresh`, which reads
 * everything anew from the manager.
 */
#include "client/ui/menu/screen/battle/buttons/FriendsButton.h"

#include "client/manager/BuddyManager.h"
#include "client/server/model/PlayerProgress.h"
#include "client/ui/menu/Unlocks.h"
#include "client/ui/menu/friends/BuddyPanel.h"

#include <algorithm>

namespace brannoc {

void FriendsButton::initialize() {
    SideButton::initialize();
    listen(BuddyManager::instance(), BUDDY_LIST_UPDATED, &FriendsButton::refresh);
    listen(BuddyManager::instance(), BUDDY_PENDING_UPDATED, &FriendsButton::refresh);
}

// The order ranks the states: below the unlock level nothing else shows, and a waiting request
// hides that a friend is online.
void FriendsButton::refresh() {
    const BuddyManager& store = BuddyManager::instance();
    if (PlayerProgress::level() < FRIEND_LIST_UNLOCK_LEVEL) {
        setLook(Tint::Gray);
    } else if (!store.incomingRequests().empty()) {
        setLook(Tint::Yellow, Notice::Attention);
    } else {
        setLook(std::ranges::any_of(store.buddies(), &BuddyData::isOnline) ? Tint::Green : Tint::Blue);
    }
}

void FriendsButton::onTap() {
    // An open panel ends the tap before the level is checked; closing it empties `_panel`, which
    // lets the next tap open another.
    if (_panel || !requireLevel(FRIEND_LIST_UNLOCK_LEVEL, *this))
        return;
    const auto panel = make<BuddyPanel>();
    _panel = panel;
    listen(*panel, CLOSE, [this] { _panel.disposeAndReset(); });
    panel->show();
}

}  // namespace brannoc
