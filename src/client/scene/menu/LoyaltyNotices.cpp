/*
 * Shows what MonthlyLoyaltyManager has to tell as toasts, on opening, on each change and on each
 * shop configuration.
 */
#include "client/scene/menu/LoyaltyNotices.h"

#include "client/lang/TextManager.h"
#include "client/manager/loyalty/LoyaltyTexts.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/scene/Menu.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Toast.h"

namespace brannoc {
namespace {

constexpr double REASON_SECONDS = 1.5;
constexpr double SUCCESS_SECONDS = 1.2;

}  // namespace

void LoyaltyNotices::onOpened() {
    listen(MonthlyLoyaltyManager::instance(), MONTHLY_LOYALTY_CHANGE, &LoyaltyNotices::announce);
    // Catches up on what the manager gathered before the listener was added.
    announce();
}

void LoyaltyNotices::announce() {
    MonthlyLoyaltyManager& loyalty = MonthlyLoyaltyManager::instance();
    // The reason is cleared only after it has been shown, so one that comes while another screen
    // is active waits for a later call in the shop.
    if (!loyalty.reason().empty() && loyalty.notificationsAllowed() && menu().activeScreen<ShopTabScreen>()) {
        Toast::show(TextManager::getString(loyalty.reason()), REASON_SECONDS);
        loyalty.clearReason();
    }
    // Takes notifications until none is left, so two rewards that wait together get a toast and a
    // gem flight each.
    while (const std::optional<int> gems = loyalty.takeNotification()) {
        Toast::show(
            LoyaltyTexts::format("monthly_loyalty_success", {{"amount", StringUtil::formatCount("count_gem", *gems)}}),
            SUCCESS_SECONDS);
        menu().showStatEffects({"gem", *gems});
    }
}

}  // namespace brannoc
