/*
 * Wraps a pack's panel and adds what changes over time: a countdown that starts on the stage and
 * sells the pack out at zero. The package itself lives in the panel, and the sold-out flag is read
 * from there. Taps on the panel are raised again as the tile's own.
 */
#include "client/ui/menu/screen/shop/ShopPack.h"

#include "client/config/ShopConfig.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/ui/menu/screen/shop/ShopItemArt.h"
#include "client/util/StringUtil.h"
#include "platform/core/Calendar.h"
#include "platform/display/Touch.h"

namespace brannoc {

namespace {

constexpr Point BADGE_CENTER{25, 65};

}  // namespace

ShopPack::ShopPack(ShopPackage package, bool groupCartridges, double minWidth) {
    setName(package.sku);
    // Copied and not moved, because the discount is read from the package below.
    _panel = addChild(make<ShopPackPanel>(package, groupCartridges, minWidth));
    listen(*_panel, TRIGGERED, [this] { dispatch(TRIGGERED); });
    if (package.discount && package.discount->type)
        addChild(ShopItemArt::discountBadge(*package.discount))->setPosition(BADGE_CENTER);
}

void ShopPack::onAddedToStage() {
    // A tile put on the stage again keeps its running countdown, which would otherwise start over
    // from the full time.
    if (!package().remainingSeconds || _countdown.active() || isSoldOut())
        return;
    _secondsLeft = *package().remainingSeconds;
    _countdown = every(SECOND_MS, [this] {
        --_secondsLeft;
        showCountdown();
    });
    // Called once the timer exists, so that a pack with 0 seconds left sells out at once and
    // setSoldOut() finds a timer to cancel.
    showCountdown();
}

void ShopPack::showCountdown() {
    if (_secondsLeft <= 0)
        return setSoldOut();
    _panel->setCountdownText(StringUtil::formatSecondsToHHMMSS(_secondsLeft));
}

void ShopPack::setSoldOut() {
    if (_countdown.active()) {
        _countdown.cancel();
        _panel->setCountdownText({});
    }
    markShopPackageSoldOut(package().sku);
    _panel->setSoldOut();
    refreshTouchable();
}

void ShopPack::refreshTouchable() {
    const bool isBeingClaimed =
        package().kind == ShopPackage::Kind::Loyalty && MonthlyLoyaltyManager::instance().pending();
    setTouchable(!isSoldOut() && !isBeingClaimed);
}

}  // namespace brannoc
