#include "client/scene/menu/ClanNotices.h"

#include "client/scene/Menu.h"
#include "client/scene/menu/Promotions.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/server/traffic/PlayerTraffic.h"
#include "client/ui/menu/clan/ClanDonationNotificationAlert.h"
#include "client/ui/menu/shell/Dock.h"
#include "platform/controls/PopUps.h"

namespace brannoc {

void ClanNotices::initialize() {
    EventDispatcher& hub = Hub::events();
    const auto updateBadges = [this] { menu().dock().updateBadges(); };
    listen(hub, CLAN_STATE, updateBadges);
    for (const auto* event : {&CLAN_CHAT_HISTORY, &CLAN_CHAT_MESSAGE, &CLAN_CHAT_READ})
        listen(hub, *event, updateBadges);
    listen(hub, CLAN_CHAT_MESSAGE, [&hub](const ClanChatAnswer& answer) {
        if (answer.chatMessage && answer.chatMessage->type == CHAT_TYPE_DONATION)
            ClanDonationTraffic::instance().requestClanDonationNotifications();
    });
    listen(hub, CLAN_DONATION_NOTIFICATIONS, &ClanNotices::onNotifications);
    listen(menu(), POST_BATTLE_INTERSTITIAL_FINISHED, &ClanNotices::showNext);
}

void ClanNotices::start() {
    ClanDonationTraffic::instance().requestClanDonationNotifications();
}

void ClanNotices::onOpened() {
    _opened = true;
    showNext();
}

void ClanNotices::onDispose() {
    _alert.disposeAndReset();
}

/// Each answer lists all that has not been acknowledged, so it replaces the queue. One that names no card has nothing
/// to show, and waits for a later answer that names it.
void ClanNotices::onNotifications(const DonationNotifications& answer) {
    if (!answer.success)
        return;
    _waiting = answer.notifications;
    std::erase_if(_waiting,
                  [](const DonationNotification& notification) { return notification.request.cartridgeId.empty(); });
    showNext();
}

void ClanNotices::showNext() {
    if (!_opened || _alert || _waiting.empty() || menu().feature<Promotions>()->isBusy())
        return;
    const DonationNotification notification = _waiting.front();
    _alert = popUps().add(make<ClanDonationNotificationAlert>(notification));
    listen(*_alert, CLOSE, [this, notification] { acknowledge(notification); });
}

void ClanNotices::acknowledge(const DonationNotification& notification) {
    _alert.disposeAndReset();
    if (notification.request.id != 0 && notification.throughDonationId != 0)
        ClanDonationTraffic::instance().acknowledgeClanDonationNotification(notification.request.id,
                                                                            notification.throughDonationId);
    PlayerTraffic::instance().requestUserCartridges();

    // What came in meanwhile repeats the donors just shown, so the server is asked for the rest.
    const auto isSame = [&](const DonationNotification& other) { return other.request.id == notification.request.id; };
    for (const DonationNotification& other : _waiting) {
        if (isSame(other) && other.throughDonationId > notification.throughDonationId)
            ClanDonationTraffic::instance().requestClanDonationNotifications();
    }
    std::erase_if(_waiting, isSame);
    showNext();
}

}  // namespace brannoc
