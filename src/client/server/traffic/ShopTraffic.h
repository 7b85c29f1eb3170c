#pragma once

// The shop's pages, purchases in coins and gems, the piggy bank and the monthly loyalty reward.

#include "client/server/hub/Traffic.h"
#include "client/server/model/PurchasedPackage.h"
#include "client/server/traffic/SocialFollowClaim.h"
#include "protocol/PurchaseRequest.h"

namespace brannoc {

struct LoyaltyAnswer;
struct LoyaltyRequest;
struct MvpPiggyBankState;
struct PurchaseCompletion;
enum class ReferralAction;

/// Raised with a `ShopUpdate` (ShopAnswers.h).
struct ShopUpdate;
inline constexpr EventType<ShopUpdate> UPDATE_USER_SHOP{"UPDATE_USER_SHOP"};
inline constexpr EventType<PurchasedPackage> PURCHASE_PACKAGE_SUCCESS{"purchasePackageSuccess"};

/// The state that `UserData` holds by then; nothing when the player has no bank.
inline constexpr EventType<std::optional<MvpPiggyBankState>> MVP_PIGGY_BANK_STATE{"MVP_PIGGY_BANK_STATE"};

/// Raised with a `PurchaseReply` (protocol/Purchases.h): an answer to a purchase's step, or the server's own word on
/// a purchase.
struct PurchaseReply;
inline constexpr EventType<PurchaseReply> PURCHASE_UPDATE{"PURCHASE_UPDATE"};

/// Raised with a `ReferralResult` (ShopAnswers.h).
struct ReferralResult;
inline constexpr EventType<ReferralResult> SHOP_REFERRAL_RESULT{"shopReferralResult"};
namespace hook {
/// The loyalty answer, for the claim that it settles, before MONTHLY_LOYALTY_RESULT.
inline constexpr EventType<LoyaltyAnswer> LOYALTY_ANSWERED{"hook.loyaltyAnswered"};
}  // namespace hook
/// The loyalty answer, once the loyalty manager has taken it.
inline constexpr EventType<LoyaltyAnswer> MONTHLY_LOYALTY_RESULT{"monthlyLoyaltyResult"};

class ShopTraffic final : public Traffic {
public:
    static ShopTraffic& instance();
    ShopTraffic();

    void requestUserShop();
    /// Sends nothing unless the purchase session is ready, and answers whether it left. Fields that are null stay
    /// behind.
    bool sendPurchaseAction(const PurchaseRequest& request);
    /// Announces a completed purchase, and asks again for everything that it may have changed.
    void presentPurchaseCompletion(const PurchaseCompletion& completion);

    void requestMvpPiggyBankState();
    /// Stores and announces the bank that an answer carries, or that it carries none.
    void receivePiggyBank(const TypedObject& params);

    /// Whether it was sent.
    bool requestMonthlyLoyalty(const LoyaltyRequest& request);

    void requestShopReferral(ReferralAction action, std::string_view referrerPlayerTag = {});
    SocialFollowClaim& socialFollow() { return _socialFollow; }

private:
    void receiveReferral(const TypedObject& params);

    SocialFollowClaim _socialFollow;
};

}  // namespace brannoc
