/*
 * Carries the player's stats, balances, league and cartridges from the hub to the top bars, the
 * active screen and the tutorial. On start it first plays the gains of the last battle, then asks
 * for the player's own profile, whose answer comes back through onProfile.
 */
#include "client/scene/menu/PlayerStatus.h"

#include "client/scene/Menu.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/model/PlayerWallet.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/shell/ProfileIndicator.h"
#include "client/ui/menu/shell/TopBars.h"

namespace brannoc {
namespace {

// Coins start a little right of the centre, at about 56% of the width, and medals a little left of
// it, at about 45%, so the two flights do not begin at the same point.
constexpr Point WON_COINS_ORIGIN{DESIGN_WIDTH / 1.8, DESIGN_HEIGHT / 2};
constexpr Point WON_MEDALS_ORIGIN{DESIGN_WIDTH / 2.2, DESIGN_HEIGHT / 2};
/// Lets a screen rebuild its cards before the tutorial looks for one.
constexpr double CARDS_SETTLE_SECONDS = 0.2;

}  // namespace

void PlayerStatus::initialize() {
    EventDispatcher& hub = Hub::events();
    listen(hub, UPDATE_USER_STATS, &PlayerStatus::onStats);
    listen(hub, UPDATE_USER_BALANCES, &PlayerStatus::onBalances);
    listen(hub, RECEIVE_USER_PROFILE, &PlayerStatus::onProfile);
    listen(hub, UPDATE_USER_CARTRIDGES, &PlayerStatus::onCartridges);
    listen(hub, MEDAL_PATH_DATA_RECEIVED, [this] { menu().dispatch(TUTORIAL_RECEIVE_MEDAL_PATH); });
}

void PlayerStatus::start() {
    showBattleGains();
    CommunityTraffic::instance().requestUserProfile({}, loggedInUserID());
}

/// The counters start from before the battle, and catch up when the first icon lands.
void PlayerStatus::showBattleGains() {
    if (const int coins = menu().data().addedCoins; coins != 0) {
        // The wallet must hold the gain already. With 500 coins of which 40 were just won, the
        // counter starts at 460, and the flight accounts for the other 40.
        menu().topBars().showAtOnce(Counter::Coin, PlayerWallet::coin() - coins);
        menu().showStatEffects({"coin", coins, WON_COINS_ORIGIN});
    }
    // Unlike coins, which are skipped only at zero, medals are shown only for a gain; after a loss
    // the counter is not set back.
    if (const int medals = menu().data().addedMedals; medals > 0) {
        menu().topBars().showAtOnce(Counter::Medal, PlayerProgress::medal() - medals);
        menu().showStatEffects({"medal", medals, WON_MEDALS_ORIGIN});
    }
}

// Also serves onStats, which adds the medals, as plain balances carry none to this method.
void PlayerStatus::onBalances(const Balances& balances) {
    TopBars& bars = menu().topBars();
    bars.countTo(Counter::Gem, balances.gem);
    bars.countTo(Counter::Coin, balances.coin);
    bars.countTo(Counter::XP, balances.xp);
}

void PlayerStatus::onStats(const UserStats& stats) {
    onBalances(stats);
    menu().topBars().countTo(Counter::Medal, stats.medal);
    // There may be no active screen, and then only the counters change.
    if (MenuScreenAbstract* screen = menu().activeScreen()) {
        screen->onStatsChanged();
    }
}

// Profiles of other players can arrive by the same event, so one with a foreign ID is ignored. A
// failed answer, or one without a league, leaves the indicator as it was.
void PlayerStatus::onProfile(const ProfileResult& result) {
    const int ownId = loggedInUserID();
    // A profile that names no player is the player's own.
    if (result.success && result.profile && (result.profile->userId == 0 || result.profile->userId == ownId) &&
        result.profile->league) {
        menu().topBars().profile().setLeague(*result.profile->league);
    }
}

void PlayerStatus::onCartridges(const CartridgesUpdate& update) {
    // After a failed update the tutorial is told nothing and goes on waiting for a result.
    if (update.success) {
        delayCall(CARDS_SETTLE_SECONDS, [this] { menu().dispatch(TUTORIAL_CARTRIDGE_RESULT); });
    }
}

}  // namespace brannoc
