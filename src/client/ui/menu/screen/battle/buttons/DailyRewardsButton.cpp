#include "client/ui/menu/screen/battle/buttons/DailyRewardsButton.h"

#include "client/server/hub/Hub.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/screen/LobbyHost.h"

namespace brannoc {

void DailyRewardsButton::initialize() {
    SideButton::initialize();
    // The lobby's feature is older than any screen, so it has stored the answer by then.
    listen(Hub::events(), RECEIVE_RETENTION_REWARD, &DailyRewardsButton::refresh);
}

void DailyRewardsButton::refresh() {
    const std::optional<RetentionRewards>& status = findAncestor<LobbyHost>()->dailyRewardsStatus();
    if (!isTutorialFinished()) {
        setLook(Tint::Gray);
    } else if (status && status->canClaim) {
        setLook(Tint::Green, Notice::Reward);
    } else {
        setLook(Tint::Blue);
    }
    // Without a calendar it cannot tell that every day is claimed.
    setPresent(status && !(status->rewards && status->claimCount >= std::ssize(*status->rewards)));
}

void DailyRewardsButton::onTap() {
    if (requireTutorial()) {
        bubble(GET_RETENTION_REWARDS);
    }
}

}  // namespace brannoc
