#pragma once

// The shop's pages, purchases in coins and gems, the piggy bank and the monthly loyalty reward.

#include "client/server/hub/Traffic.h"
#include "client/server/model/MvpPiggyBankState.h"
#include "client/server/model/PurchasedPackage.h"
#include "platform/core/Value.h"

namespace brannoc {

struct ShopUpdate {
    Value shopConfig;
};
inline constexpr EventType<ShopUpdate> UPDATE_USER_SHOP{"UPDATE_USER_SHOP"};
inline constexpr EventType<PurchasedPackage> PURCHASE_PACKAGE_SUCCESS{"purchasePackageSuccess"};

/// The state that `UserData` holds by then; nothing when the player has no bank.
inline constexpr EventType<std::optional<MvpPiggyBankState>> MVP_PIGGY_BANK_STATE{"MVP_PIGGY_BANK_STATE"};

class ShopTraffic final : public Traffic {
public:
    ShopTraffic();

    void requestUserShop();
    /// Sends nothing unless the purchase session is ready. Fields that are null stay behind.
    void sendPurchaseAction(std::string_view action, const Value& fields);
    /// Announces a completed purchase, and asks again for everything that it may have changed.
    void presentPurchaseCompletion(const Value& completion);

    void requestMvpPiggyBankState();
    /// Stores and announces the bank that an answer carries, or that it carries none.
    void receivePiggyBank(const TypedObject& params);

    /// Whether it was sent. An empty month asks for the current one.
    bool requestMonthlyLoyalty(std::string_view action, std::string_view requestId, std::string_view month = {},
                               int expectedGems = -1);
};

}  // namespace brannoc
