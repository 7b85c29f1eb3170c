#include "client/ui/menu/screen/battle/buttons/DailyRewardsButton.h"

#include "client/lang/LanguageLoader.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/screen/LobbyHost.h"

namespace brannoc {
namespace {

/// Where the fingertip rests, so far down the button, for the whole hand to lie between the top bar and the badge of
/// the button below: high where the hand hangs down from it, in the middle where it reaches up, as it does mirrored.
constexpr double HAND_ACROSS = 0.18;
constexpr double MIRRORED_HAND_ACROSS = 0.6;

}  // namespace

void DailyRewardsButton::initialize() {
    SideButton::initialize();
    // A lesson's hand points at the button from the side of the screen's middle: below, it lay over the missions
    // button, and between the column and the screen's edge there is no room for it on a narrow screen. The column
    // stands at the left once the lobby reads from the right.
    PointerSpot& side =
        *addChild(make<PointerSpot>("daily_rewards_side", *this, *this, PointerSpot::Edge::Left, PointerSpot::INSET,
                                    isRightToLeft() ? MIRRORED_HAND_ACROSS : HAND_ACROSS));
    if (isRightToLeft())
        side.mirror();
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
