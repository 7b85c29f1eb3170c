#include "client/scene/menu/ClanNotices.h"

#include "client/scene/Menu.h"
#include "client/scene/menu/Promotions.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/ui/menu/clan/ClanDonationNotificationAlert.h"
#include "client/ui/menu/shell/Dock.h"
#include "platform/controls/PopUps.h"

#include <algorithm>

namespace brannoc {

void ClanNotices::initialize() {
    EventDispatcher& hub = Hub::events();
    const auto updateBadges = [this] { menu().dock().updateBadges(); };
    listen(hub, CLAN_STATE, updateBadges);
    listen(hub, CLAN_CHAT_HISTORY, updateBadges);
    listen(hub, CLAN_CHAT_MESSAGE, updateBadges);
    listen(hub, CLAN_CHAT_READ, updateBadges);
    listen(hub, CLAN_CHAT_MESSAGE, [&hub](const ClanChatAnswer& answer) {
        if (answer.chatMessage && answer.chatMessage->kind == ChatMessageKind::Donation)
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

/// Notices queue in the order that they came, each shown once. One of a request that already waits takes its place;
/// one that tells no more than the player has been shown of its request, as every answer does until the
/// acknowledgement arrives, is dropped. One that names no card has nothing to show, and waits for a later answer that
/// names it.
void ClanNotices::onNotifications(const DonationNotifications& answer) {
    if (!answer.success)
        return;
    for (const DonationNotification& notification : answer.notifications) {
        if (notification.request.cartridgeId.empty())
            continue;
        const auto told = _told.find(notification.request.id);
        if (told != _told.end() && notification.throughDonationId <= told->second)
            continue;
        const auto waiting = std::ranges::find(_waiting, notification.request.id,
                                               [](const DonationNotification& each) { return each.request.id; });
        if (waiting != _waiting.end())
            *waiting = notification;
        else
            _waiting.push_back(notification);
    }
    showNext();
}

void ClanNotices::showNext() {
    if (!_opened || _alert || _waiting.empty() || menu().feature<Promotions>()->isBusy())
        return;
    const DonationNotification notification = _waiting.front();
    _waiting.erase(_waiting.begin());
    _told[notification.request.id] = notification.throughDonationId;
    _alert = popUps().add(make<ClanDonationNotificationAlert>(notification));
    listen(*_alert, CLOSE, [this, notification] { acknowledge(notification); });
}

void ClanNotices::acknowledge(const DonationNotification& notification) {
    _alert.disposeAndReset();
    if (notification.request.id != 0 && notification.throughDonationId != 0)
        ClanDonationTraffic::instance().acknowledgeClanDonationNotification(notification.request.id,
                                                                            notification.throughDonationId);
    CartridgeTraffic::instance().requestUserCartridges();
    showNext();
}

}  // namespace brannoc
