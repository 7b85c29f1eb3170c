/*
 * Acts on two of the lobby's calls: the opening may slide to the challenge screen, and a shop
 * configuration binds the battle pass to the account.
 */
#include "client/scene/menu/LiveEvents.h"

#include "client/manager/challenge/ChallengeManager.h"
#include "client/manager/pass/BattlePassManager.h"
#include "client/scene/Menu.h"
#include "client/ui/menu/screen/ScreenId.h"

namespace brannoc {

void LiveEvents::onOpened() {
    // A lobby that starts on the challenge screen is already there and needs no slide.
    if (ChallengeManager::instance().returnedToMenu() && menu().data().startScreenID != SCREEN_ID_CHALLENGE)
        menu().slideToScreen(SCREEN_ID_CHALLENGE);
}

void LiveEvents::onShopConfig() {
    BattlePassManager::instance().bindAccount();
}

}  // namespace brannoc
