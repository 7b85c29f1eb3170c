#include "client/scene/menu/Promotions.h"

#include "client/scene/Menu.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/ui/menu/screen/ScreenId.h"
#include "client/ui/prompt/GooglePlayReviewManager.h"
#include "client/ui/prompt/InterstitialAdManager.h"

namespace brannoc {

void Promotions::start() {
    auto& ads = InterstitialAdManager::instance();
    listen(Hub::events(), UPDATE_USER_STATS, [this, &ads] {
        if (!_postBattleInterstitialPending) {
            ads.ensureLoaded();
        }
    });
    if (menu().isRecoveryMandatory()) {
        return;
    }
    const auto openShop = [this] {
        menu().fadeToScreen(SCREEN_ID_SHOP);
        finishInterstitial();
    };
    const std::string& placement = menu().data().postBattleInterstitialPlacement;
    _postBattleInterstitialPending =
        placement == InterstitialAdManager::PLACEMENT_SURRENDER &&
        ads.showIfReady(placement, guarded([this] { finishInterstitial(); }), guarded(openShop));
    ads.ensureLoaded();
}

void Promotions::finishInterstitial() {
    _postBattleInterstitialPending = false;
    InterstitialAdManager::instance().ensureLoaded();
    menu().dispatch(POST_BATTLE_INTERSTITIAL_FINISHED);
}

void Promotions::onOpened() {
    GooglePlayReviewManager::instance().onMenuReady([this] { return menu().canPresentReviewInvitation(); });
}

void Promotions::onDispose() {
    GooglePlayReviewManager::instance().onMenuLeave();
}

}  // namespace brannoc
