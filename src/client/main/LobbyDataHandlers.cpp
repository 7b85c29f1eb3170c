/*
 * Routes the hub's answers about the player to the managers and the local store, and passes some
 * of them on to the lobby. Stats, emotes and decks are handled without telling the lobby. Mission
 * reports come from the root instead: they advance the missions, whose completion may in turn
 * raise a toast. The only state kept here is the retry timer for emotes and its count of attempts.
 */
#include "client/main/LobbyDataHandlers.h"

#include "client/config/ShopConfig.h"
#include "client/log/GameLog.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/manager/billing/ShopOfferAttention.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/manager/missions/MissionManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/model/PlayerSettings.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/server/traffic/ShopAnswers.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/ui/menu/missions/MissionToast.h"
#include "client/ui/prompt/GooglePlayReviewManager.h"
#include "client/ui/prompt/InterstitialAdManager.h"
#include "client/util/LocalStore.h"
#include "client/util/SaveTutorial.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {

LobbyDataHandlers::LobbyDataHandlers(Root& root) : _root(root) {
    EventDispatcher& hub = Hub::events();
    listen(hub, STATS_REVIEW_STATE,
           [](const std::optional<ReviewDocument>& review) { GooglePlayReviewManager::instance().onStats(review); });
    listen(hub, UPDATE_USER_STATS, &LobbyDataHandlers::onReceiveUserStats);
    listen(hub, UPDATE_USER_BALANCES, &LobbyDataHandlers::onReceiveUserBalances);
    listen(hub, UPDATE_USER_CARTRIDGES, &LobbyDataHandlers::onReceiveUserCartridges);
    listen(hub, UPDATE_USER_EMOTES, &LobbyDataHandlers::onReceiveUserEmotes);
    listen(hub, UPDATE_USER_DECKS, &LobbyDataHandlers::onReceiveUserDecks);
    listen(hub, MEDAL_PATH_DATA_RECEIVED, [this] { tellLobby(&LobbyScene::onRootReceiveMedalPath); });
    listen(hub, RECEIVE_DB_TIMESTAMP, [this] { tellLobby(&LobbyScene::onRootReceiveDatabaseTimestamp); });
    listen(hub, UPDATE_USER_CHESTS, [this] { tellLobby(&LobbyScene::onRootReceiveChestData); });
    listen(hub, UPDATE_USER_SHOP, [this](const ShopUpdate& update) {
        // The new shop must be in place before the two managers apply it and the lobby hears of
        // it.
        shopConfig() = update.shop;
        ShopOfferAttention::instance().applyShop();
        MonthlyLoyaltyManager::instance().applyShop();
        tellLobby(&LobbyScene::onRootReceiveShopConfig);
    });

    listen(root, MISSION_REPORT,
           [](const MissionReport& report) { MissionManager::instance().progressMission(report); });
    listen(MissionManager::instance(), MISSION_COMPLETE, [](const Mission& mission) {
        // A mission completed before this tutorial battle is passed gets no toast.
        if (Save::isTutorialPassed(TUTORIAL_BATTLE_4)) {
            showMissionToast(mission);
        }
    });
}

void LobbyDataHandlers::onReceiveUserStats(const UserStats& stats) {
    MissionManager::instance().applyServerRewardStatus(stats.missions);
    // Stats run the balance step too, since ad eligibility depends on the player's experience and
    // settings.
    onReceiveUserBalances();
}

void LobbyDataHandlers::onReceiveUserBalances() {
    InterstitialAdManager::instance().updateEligibility(PlayerProgress::xp(),
                                                        PlayerSettings::interstitialAdsDisabled());
}

void LobbyDataHandlers::onReceiveUserCartridges(const CartridgesUpdate& update) {
    if (update.success) {
        MissionManager::instance().checkMissions();
    } else {
        GameLog::print("Failed to get user cartridges...");
    }
    // The lobby is told of a failure as well, but missions are checked again only after a success.
    tellLobby(&LobbyScene::onRootReceiveUserCartridges);
}

void LobbyDataHandlers::onReceiveUserEmotes(const EmotesUpdate& update) {
    if (!update.success) {
        scheduleUserEmotesRetry();
        return;
    }
    // A success can arrive while a retry is still waiting, for instance from a request made
    // elsewhere. The timer is stopped, and the next failure starts again from the shortest delay.
    clearUserEmotesRetry();
    _emotesRetryAttempt = 0;
    LocalStore::saveValue(StoreKey::OwnedEmotes, PlayerCollection::ownedEmotes());
}

void LobbyDataHandlers::scheduleUserEmotesRetry() {
    constexpr int FIRST_DELAY_MS = 1000;
    constexpr int MAX_DOUBLINGS = 3;
    // One timer at a time: failures that arrive while it waits neither add another nor lengthen
    // the delay. Offline, no retry is planned.
    if (_emotesRetry.active() || !Hub::isConnected()) {
        return;
    }
    // Successive delays are 1000, 2000, 4000 and then 8000 ms for good. The count goes on rising,
    // but the shift stops at 3. The connection is checked again when the timer fires, as it may
    // have been lost meanwhile.
    _emotesRetry = after(FIRST_DELAY_MS << std::min(_emotesRetryAttempt++, MAX_DOUBLINGS), [] {
        if (Hub::isConnected())
            EmoteTraffic::instance().requestUserEmotes();
    });
}

void LobbyDataHandlers::onReceiveUserDecks(const DeckUpdate& update) {
    if (!update.success) {
        GameLog::print("Failed to get user decks...");
        return;
    }
    // An update without an index leaves the stored choice as it was.
    if (update.selectedDeckIndex) {
        LocalStore::saveValue(StoreKey::SelectedDeckIndex, *update.selectedDeckIndex);
    }
}

// Takes a pointer to a lobby method, so that the check for a lobby stands in one place. Without a
// lobby the news is dropped, not queued.
void LobbyDataHandlers::tellLobby(void (LobbyScene::*onReceive)()) {
    if (LobbyScene* lobby = _root.scenes().lobby()) {
        (lobby->*onReceive)();
    }
}

}  // namespace brannoc
