#pragma once
// Carries out every purchase as a journaled exchange of `PurchaseStep`s: `Prepare` brings a quote, `Start` pays it, and
// the completion is presented once and acknowledged. Whatever is cut short is learnt from a `Recover`, never started
// again.

#include "client/manager/billing/PurchaseJournal.h"
#include "platform/core/EventDispatcher.h"
#include "protocol/Purchases.h"

namespace brannoc {

/// One request at a time is in the foreground, where the player watches it. Listeners may call back into it.
class PurchaseCoordinator final : public EventDispatcher {
public:
    /// All but the first release the foreground. After `Pending` the outcome is still to come.
    enum class Reason { Prepared, Completed, Failed, Dismissed, Pending, Disconnected, Reconnected };
    struct State {
        std::string requestId;
        Reason reason;
        /// With `Prepared`, when the purchase holds one.
        std::optional<QuotedPack> quote = {};
    };
    struct Failure {
        std::string requestId;
        PurchaseFailure failure;
    };
    static constexpr EventType<State> STATE{"purchaseState"};
    /// These two are raised for background requests too.
    static constexpr EventType<PurchaseCompletion> COMPLETE{"purchaseComplete"};
    static constexpr EventType<Failure> FAILED{"purchaseFailed"};

    static PurchaseCoordinator& instance();
    PurchaseCoordinator();

    /// Completions are presented only between these two, while the lobby is up.
    void activate();
    void suspendPresentation() { _presentationReady = false; }

    /// The request's id, or nothing when it could not be opened.
    std::optional<std::string> begin(const PackListing& pack, std::string_view purpose, std::int64_t context);
    void confirm(const std::string& id);
    void dismiss(const std::string& id);

private:
    struct Foreground {
        std::string id;
        std::string scope;
    };
    struct Recovery {
        std::string scope;
        std::int64_t cursor = 0;
    };

    void resume();
    void synchronize();
    void recover(std::int64_t cursor = 0);
    /// Keeps one copy of each step's request of a subject in flight; false when it cannot leave.
    bool send(const std::string& subject, const PurchaseRequest& request);
    void sendStart(const std::string& id, PurchaseRecord& record);
    void abandon(const std::string& id, PurchaseRecord& record);
    void abandonStaleRequests(const std::string& except = {});
    std::optional<std::string> walletRetry(const PackListing& pack, std::string_view purpose, std::int64_t context);

    void onServer(const PurchaseReply& reply);
    void onRefusal(const std::string& id, std::optional<PurchaseStep> step, const PurchaseFailure& refusal);
    void onRecoveryPage(const PurchaseReply& reply);
    void onQuote(const std::string& id, PurchaseRecord& record, const PurchaseState& purchase);
    void onStarted(const std::string& id, PurchaseRecord& record, const PurchaseState& purchase, bool rewardsPending);
    void takeIn(const PurchaseState& purchase);
    void merge(const PurchaseState& purchase);
    void followStatus(const std::string& id, PurchaseRecord& record);
    void queueEvent(const PurchaseCompletion& event);
    void deliverEvents();

    /// Moves the record on and flushes; fails the request when that cannot be written.
    bool commit(const std::string& id, PurchaseRecord& record, PurchasePhase phase);
    void leaveToRecovery(PurchaseRecord& record);
    void fail(const std::string& id, PurchaseFailure failure);
    void release(const std::string& id, Reason reason);
    void releaseForeground(Reason reason);
    bool isForeground(const std::string& id) const;
    PurchaseRecord* find(const std::string& id);
    std::string requestFor(const PurchaseSummary& purchase);

    PurchaseJournal _journal;
    std::optional<Foreground> _foreground;
    std::optional<Recovery> _recovery;
    std::set<std::string> _sent;
    bool _presentationReady = false;
};

}  // namespace brannoc
