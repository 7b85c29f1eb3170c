#include "client/ui/menu/Unlocks.h"

#include "client/lang/TextManager.h"
#include "client/server/model/PlayerProgress.h"
#include "client/util/SaveTutorial.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Callout.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

constexpr double NOTICE_SECONDS = 3;

}  // namespace

bool isShopUnlocked() {
    return Save::isTutorialPassed(TUTORIAL_MENU_4);
}

std::string unlocksAtLevelText(int level) {
    return replaceFirst(TextManager::getString("unlocks_at_level"), "###", StringUtil::getLocalDigits(level));
}

bool requireLevel(int level, DisplayObject& tapped) {
    if (PlayerProgress::level() >= level) {
        return true;
    }
    showLockNotice(unlocksAtLevelText(level), tapped);
    return false;
}

bool requireShop(DisplayObject& tapped) {
    if (isShopUnlocked()) {
        return true;
    }
    showLockNotice(TextManager::getString("unlocks_after_tutorial"), tapped);
    return false;
}

void showLockNotice(std::string text, DisplayObject& tapped) {
    const Ref<TextCallout> notice = TextCallout::show(std::move(text), tapped);
    if (notice->isDisposed())
        return;
    // It says something and offers nothing: a tap goes through it to whatever lies beneath, as the mentor's hand may
    // ask, and closes it on the way.
    notice->setTouchable(false);
    notice->delayCall(NOTICE_SECONDS, [shown = notice.get()] { shown->close(); });
}

}  // namespace brannoc
