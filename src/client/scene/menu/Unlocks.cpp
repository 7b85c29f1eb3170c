#include "client/scene/menu/Unlocks.h"

#include "client/lang/TextManager.h"
#include "client/manager/UserData.h"
#include "client/util/SaveTutorial.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Callout.h"

namespace brannoc {

bool isShopUnlocked() {
    return Save::isTutorialPassed("tutorialMenu4");
}

std::string unlocksAtLevelText(int level) {
    return replaceFirst(TextManager::getString("unlocks_at_level"), "###", StringUtil::getLocalDigits(level));
}

bool requireLevel(int level, DisplayObject& tapped) {
    if (UserData::instance().getCurrentUserLevel() >= level) {
        return true;
    }
    TextCallout::show(unlocksAtLevelText(level), tapped);
    return false;
}

bool requireShop(DisplayObject& tapped) {
    if (isShopUnlocked()) {
        return true;
    }
    TextCallout::show(TextManager::getString("unlocks_after_tutorial"), tapped);
    return false;
}

}  // namespace brannoc
