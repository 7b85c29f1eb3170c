#pragma once
// Quotes packs and piggy banks, takes the payment and grants the rewards, once for each request id. A completion is
// repeated to the client until it acknowledges it.

#include "localserver/Feature.h"
#include "localserver/shop/PiggyBanks.h"
#include "localserver/shop/ShopCatalog.h"
#include "protocol/Purchases.h"

namespace brannoc::localserver {

/// A purchase keeps its quote as the answers word it.
template <>
struct StoredDocument<QuotedPack> {
    static Value write(const QuotedPack& quote) { return quotedPackDocument(quote); }
    /// A quote that cannot be read is an empty one.
    static QuotedPack read(const Value& quote) { return readQuotedPack(quote).value_or(QuotedPack{}); }
};

class Purchases final : public Feature {
public:
    explicit Purchases(Server& server);

private:
    /// Stored by number.
    enum class Stage { Quoted, Paid, Stuck, Completed, Canceled };
    struct Purchase {
        /// Also the id of its completion. It follows the clock, so that not even a new data folder repeats one.
        std::int64_t id = 0;
        UserId user = 0;
        std::string requestId;
        std::string token;
        std::string sku;
        std::string purpose;
        std::int64_t context = 0;
        Stage stage = Stage::Quoted;
        /// Kept after all the others, where the file has always held it.
        QuotedPack quote;
        int revision = 0;
        Millis expiresAt = 0;
        bool acknowledged = false;
        STORED_FIELDS(id, user, requestId, token, sku, purpose, context, stage, revision, expiresAt, acknowledged,
                      quote)
    };

    TypedObject respond(const Request& request);
    PurchaseState prepare(UserId user, const PurchaseOrder& order);
    PurchaseAnswer start(UserId user, const PurchasePayment& payment);
    PurchaseAnswer abandon(UserId user, const PurchaseWithdrawal& withdrawal);
    PurchaseRecoveryPage recover(UserId user, const PurchaseRecovery& recovery);
    PurchaseAcknowledgement acknowledge(UserId user, const PurchaseAcknowledgement& acknowledgement);

    QuotedPack quoteFor(const Purchase& purchase);
    void pay(Purchase& purchase);
    void complete(Purchase& purchase);
    /// Completes those that are paid for, and tells the player.
    int deliver(UserId user, Stage stage);
    PurchaseState describe(const Purchase& purchase) const;
    bool hasExpired(const Purchase& purchase) const {
        return purchase.stage == Stage::Quoted && now() >= purchase.expiresAt;
    }
    static std::optional<Purchase> read(const std::optional<Row>& row);
    std::optional<Purchase> byRequestId(UserId user, const std::string& requestId);
    void save(const Purchase& purchase);

    Players& _players = feature<Players>();
    ShopCatalog& _catalog = feature<ShopCatalog>();
    PiggyBanks& _banks = feature<PiggyBanks>();
};

}  // namespace brannoc::localserver
