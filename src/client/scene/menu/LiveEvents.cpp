#include "client/scene/menu/ChallengeReturn.h"

#include "client/manager/challenge/ChallengeManager.h"
#include "client/scene/Menu.h"
#include "client/ui/menu/screen/ScreenId.h"

namespace brannoc {

void ChallengeReturn::onOpened() {
    if (ChallengeManager::instance().returnedToMenu() && menu().data().startScreenID != SCREEN_ID_CHALLENGE)
        menu().slideToScreen(SCREEN_ID_CHALLENGE);
}

}  // namespace brannoc
