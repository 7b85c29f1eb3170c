/*
 * Owns the inbox controller for as long as the button lives, and turns its state into the button's
 * look. The controller's events drive both the look and the presentation of claimed rewards, which
 * is handed to the battle screen's `InboxRewards`.
 */
#include "client/ui/menu/screen/battle/buttons/InboxButton.h"

#include "client/ui/menu/inbox/InboxController.h"
#include "client/ui/menu/screen/battle/InboxRewards.h"
#include "client/ui/menu/screen/battle/MenuBattleScreen.h"

namespace brannoc {

void InboxButton::initialize() {
    SideButton::initialize();
    _inbox = make<InboxController>();
    listen(*_inbox, InboxController::MESSAGES_CHANGED, &InboxButton::refresh);
    listen(*_inbox, InboxController::REWARD_CLAIMED, &InboxButton::onRewardClaimed);
    // Asked for after both listeners are in place, so that no change it causes is missed.
    _inbox->refreshData();
}

void InboxButton::onDispose() {
    _inbox.disposeAndReset();
}

void InboxButton::refresh() {
    if (!isTutorialFinished()) {
        setLook(Tint::Gray);
    } else if (_inbox->hasClaimableRewards()) {
        setLook(Tint::Green, Notice::Reward);
    } else if (_inbox->hasUnreadMessages() || _inbox->hasPendingClanInvites()) {
        setLook(Tint::Yellow, Notice::Attention);
    } else {
        setLook(Tint::Blue);
    }
}

void InboxButton::onTap() {
    if (requireTutorial()) {
        _inbox->showPopup();
        _inbox->refreshData();
    }
}

void InboxButton::onRewardClaimed(const ClaimedInboxReward& claimed) {
    if (!claimed.message) {
        return;
    }
    const InboxReward reward{claimed.message->rewardCoin, claimed.message->rewardGem,
                             claimed.message->rewardChestId > 0, claimed.origin};
    // A chest closes the popup before it is presented; coins and gems alone leave it open.
    if (reward.hasChest) {
        _inbox->closePopup();
    }
    // The button has to stand below a `MenuBattleScreen`, since the result is used without a
    // check.
    findAncestor<MenuBattleScreen>()->inboxRewards().present(reward);
}

}  // namespace brannoc
