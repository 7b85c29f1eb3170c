#pragma once

// The month's free gems. While they are on offer it keeps a page for them at the end of the shop's configuration. A
// claim is written down before it is sent, and asked about until the server has settled it.

#include "client/manager/loyalty/LoyaltyRecord.h"
#include "platform/core/EventDispatcher.h"
#include "protocol/Loyalty.h"
#include "protocol/LoyaltyAnswer.h"

#include <map>

namespace brannoc {

/// The shop's configuration has the current page by then.
inline constexpr EventType<> MONTHLY_LOYALTY_CHANGE{"monthlyLoyaltyChange"};

class MonthlyLoyaltyManager final : public EventDispatcher {
public:
    /// Turned to the current account, so do not keep the reference.
    static MonthlyLoyaltyManager& instance();

    MonthlyLoyaltyManager();

    // For the shop.
    void activateShop();
    void deactivateShop() { _shopActive = false; }
    /// Does nothing for a pack that is not the one on offer, or while a claim is pending.
    void claim(const PackListing& pack);
    bool pending() const { return record().pending.has_value(); }
    /// Nothing while nothing is on offer.
    std::optional<ShopPageListing> page() const;

    // For the lobby.
    bool notificationsAllowed() const;
    /// The locale key of a message that is yet to be shown, or empty.
    const std::string& reason() const { return _account.reason; }
    void clearReason() { _account.reason.clear(); }
    /// The gems of a receipt that has not been announced. Each is handed out once, also across restarts.
    std::optional<int> takeNotification();

    // For the scene host.
    /// A new configuration has been stored.
    void applyShop();

private:
    void receive(const LoyaltyAnswer& answer);
    struct Request {
        std::string month;
        std::int64_t startedAt = 0;
    };
    /// What is known of the bound account in this run. Times are uptimes, and 0 for none.
    struct Account {
        std::optional<LoyaltyState> state;
        std::map<std::string, Request> requests;
        std::int64_t deadline = 0;
        std::int64_t retryAt = 0;
        int retryCount = 0;
        std::optional<std::int64_t> lastShopRefresh;
        std::string reason;
    };

    void bindAccount();
    /// The bound account's, read from the disk when first asked for: the game starts the manager before anyone has
    /// signed in.
    LoyaltyRecord& record() const;
    void onForeground();
    void onConnectionLost();
    void onTick();

    void send(LoyaltyAction action, const std::string& month = {});
    void requestCurrentState();
    void recoverPending();

    void accept(const LoyaltyState& offered);
    bool isOutdated(const LoyaltyState& offered) const;
    bool takeReceipt(const LoyaltyReceipt& receipt, const std::string& month);
    void settle(const std::string& month);
    void noteRefusal(const LoyaltyAnswer& answer, const std::string& month);
    void setReason(std::string reason);

    void placePage() const;
    void changed();

    std::string _scope;
    mutable std::optional<LoyaltyRecord> _record;
    Account _account;
    bool _shopActive = false;
    int _serial = 0;
};

}  // namespace brannoc
