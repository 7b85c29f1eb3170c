#pragma once
/// What a view that sells things holds: it opens purchases, has a changed quote reviewed, and tells the view how they
/// go.

#include "client/manager/billing/PurchaseCoordinator.h"
#include "platform/core/Object.h"
#include "protocol/PiggyBank.h"

namespace brannoc {

class PaymentChoiceAlert;

/// Disposing it gives up whatever the player has not confirmed.
class ShopPurchaseController final : public Object {
public:
    struct Success {
        std::string sku;
        bool foreground = false;
        bool isOneTimeOffer = false;
        /// Of a piggy bank: the bank as it is afterwards.
        std::optional<MvpPiggyBankState> piggyBank;
    };
    struct Failure {
        std::string sku;
        std::string toastText;
        bool foreground = false;
    };
    static constexpr EventType<Success> SUCCEEDED{"purchaseSucceeded"};
    static constexpr EventType<Failure> FAILED{"purchaseFailed"};
    /// Whether the player is being held for a purchase.
    static constexpr EventType<bool> PENDING_CHANGED{"purchasePendingChanged"};

    /// Whether the quote is anything but the same rewards, in any order, at the same price.
    static bool needsReview(const PackListing& pack, const QuotedPack& quote);

    /// Both say whether a request was opened.
    bool startSoftPurchase(const PackListing& pack);
    bool startContextPurchase(const MvpPiggyBankState& bank);
    void cancelPendingPurchase();

private:
    struct Request {
        PackListing pack;
        Weak<PaymentChoiceAlert> review = {};
    };

    void initialize() override;
    void onDispose() override { cancelPendingPurchase(); }
    bool begin(const PackListing& pack, std::string_view purpose, std::int64_t context);
    void onState(const PurchaseCoordinator::State& state);
    void onComplete(const PurchaseCompletion& completion);
    void onFailed(const PurchaseCoordinator::Failure& failed);
    void reportFailure(const PurchaseFailure& failure, const PackListing& pack, bool foreground);
    void reviewQuote(const std::string& id, const std::optional<QuotedPack>& quote);
    void cancelRequest(const std::string& id);
    void forgetRequest(const std::string& id);

    std::map<std::string, Request> _requests;
    /// Empty while all of them go on in the background.
    std::string _foregroundId;
};

}  // namespace brannoc
