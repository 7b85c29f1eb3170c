#pragma once

// The exchange that buys a pack: the steps that a client asks for, the records and keys of their answers, and the
// states that a purchase goes through. What is bought is in PackListing.h. Both ends write and read the answers with
// the functions below, so that each key is spelt once.

#include "platform/core/Value.h"
#include "protocol/AnswerKeys.h"
#include "protocol/PiggyBank.h"
#include "protocol/PurchaseRequest.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

// Of PackKinds.h and PackListing.h, which what names a purchase need not name.
enum class PackItemType;
enum class PackType;
struct PackListing;

/// A request names its step, and its answer repeats it. The server sends `Update` of its own accord.
enum class PurchaseStep { Prepare, Start, Abandon, Recover, Ack, Update };
template <>
struct WireNames<PurchaseStep> {
    static constexpr auto NAMES =
        wireTable<PurchaseStep::Update>("prepare", "start", "abandon", "recover", "ack", "update");
};

enum class PurchaseStatus { Created, Pending, OnHold, Completed, Canceled, Expired, Failed };
template <>
struct WireNames<PurchaseStatus> {
    static constexpr auto NAMES = wireTable<PurchaseStatus::Failed>("created", "pending", "on_hold", "completed",
                                                                    "canceled", "expired", "failed");
};

/// Whether the payment was set going.
enum class LaunchState { NotStarted, Launched };
template <>
struct WireNames<LaunchState> {
    static constexpr auto NAMES = wireTable<LaunchState::Launched>("not_started", "launched");
};

enum class PaymentState { AwaitingEvidence, Verified, DefinitivelyUnpaid };
template <>
struct WireNames<PaymentState> {
    static constexpr auto NAMES =
        wireTable<PaymentState::DefinitivelyUnpaid>("awaiting_evidence", "verified", "definitively_unpaid");
};

/// Whether the rewards were granted. `NeedsResolution` waits for the support desk.
enum class FulfillmentState { NotStarted, Pending, NeedsResolution, Granted };
template <>
struct WireNames<FulfillmentState> {
    static constexpr auto NAMES =
        wireTable<FulfillmentState::Granted>("not_started", "pending", "needs_resolution", "granted");
};

/// What `KEY_PURCHASE_ACTION` says of a purchase that is paid, whose rewards are still to come.
inline constexpr char PURCHASE_ACTION_PENDING[] = "pending";

// Requests. The client writes each and the server reads it with the functions below them; an order is also kept in
// the client's journal as it was sent.

/// Asks for a quote; asked again under the same request id, it is answered with the same purchase.
struct PurchaseOrder {
    std::string requestId;
    std::string sku;
    std::string provider;
    std::string purpose;
    /// What the purpose buys, when the sku alone does not say it: the piggy bank's id.
    std::int64_t context = 0;
    /// The price change that the listed price predates, if any.
    std::optional<std::string> priceCampaignId;

    bool operator==(const PurchaseOrder&) const = default;
};

/// Pays the quote of the attempt, if it is still the revision that the player accepted.
struct PurchasePayment {
    std::optional<std::string> token;
    std::optional<int> quoteRevision;

    bool operator==(const PurchasePayment&) const = default;
};

/// Gives up a purchase that was never paid.
struct PurchaseWithdrawal {
    PurchaseOrder order;
    std::optional<std::string> token;

    bool operator==(const PurchaseWithdrawal&) const = default;
};

/// Asks for the purchases that are not settled, a page at a time.
struct PurchaseRecovery {
    std::int64_t cursor = 0;

    bool operator==(const PurchaseRecovery&) const = default;
};

/// Tells that a completion was presented, so that it is not repeated.
struct PurchaseAcknowledgement {
    std::int64_t eventId = 0;

    bool operator==(const PurchaseAcknowledgement&) const = default;
};

/// What the client does not know is left out, and what a request lacks reads as empty, 0 or nothing.
Value purchaseRequestDocument(const PurchaseOrder& order);
Value purchaseRequestDocument(const PurchasePayment& payment);
Value purchaseRequestDocument(const PurchaseWithdrawal& withdrawal);
Value purchaseRequestDocument(const PurchaseRecovery& recovery);
Value purchaseRequestDocument(const PurchaseAcknowledgement& acknowledgement);
PurchaseOrder readPurchaseOrder(const Value& request);
PurchasePayment readPurchasePayment(const Value& request);
PurchaseWithdrawal readPurchaseWithdrawal(const Value& request);
PurchaseRecovery readPurchaseRecovery(const Value& request);
PurchaseAcknowledgement readPurchaseAcknowledgement(const Value& request);
/// An order as a journal keeps it, where an order that was never sent is an empty document: nothing without its id.
std::optional<PurchaseOrder> readKeptPurchaseOrder(const Value& document);

PurchaseStep purchaseStepOf(const PurchaseRequest& request);
/// A step's request: its step, each field of its record's document that holds a value, then the device's id. A
/// number goes as a long, and a field that is neither a number nor a flag as its text.
TypedObject purchaseRequestParams(const PurchaseRequest& request, const std::string& deviceId);
/// The request of the step that `params` names, as the server reads it; nothing for a step outside the set and for
/// the server's own `Update`, which no request names.
std::optional<PurchaseRequest> readPurchaseRequest(const TypedObject& params);
/// The step that a request names, and that its answer repeats; nothing for a name outside the set.
std::optional<PurchaseStep> readPurchaseStep(const Value& document);
/// The keys of a step's request that every answer to it repeats, refusals included.
WireKeys purchaseRequestEcho();

inline constexpr char KEY_PURCHASE_STEP[] = "action";
inline constexpr char KEY_QUOTE_REVISION[] = "quoteRevision";
/// Of a recovery: the purchases after this id.
inline constexpr char KEY_CURSOR[] = "cursor";
/// Of an acknowledgement, and of a completion: the id of the completion.
inline constexpr char KEY_EVENT_ID[] = "eventId";

// A purchase, as every answer describes it
inline constexpr char KEY_OWNER_USER_ID[] = "ownerUserId";
inline constexpr char KEY_LAUNCH_STATE[] = "launchState";
inline constexpr char KEY_PAYMENT_STATE[] = "paymentState";
inline constexpr char KEY_FULFILLMENT_STATE[] = "fulfillmentState";
inline constexpr char KEY_SETTLEMENT_STATE[] = "settlementState";
/// Until it is completed: what is bought, and at what price.
inline constexpr char KEY_QUOTE[] = "quote";
/// Once it is completed: the same purchase, with its rewards and an event id.
inline constexpr char KEY_COMPLETION[] = "completion";
inline constexpr char KEY_ABANDON_ACCEPTED[] = "abandonAccepted";

// A page of recovery
inline constexpr char KEY_REQUEST_CURSOR[] = "requestCursor";
inline constexpr char KEY_HAS_MORE[] = "hasMore";
inline constexpr char KEY_PURCHASES[] = "purchases";
inline constexpr char KEY_PURCHASE_EVENTS[] = "events";

/// Why the server refused a step of a purchase: its own reasons, and a request that came before the player had signed
/// in. Of a pack, `AlreadyBought` is one that the player has bought already and `Unavailable` one that is not on offer
/// to them; after `RetryRequired` the client may ask again, as it then learns from a recovery.
enum class PurchaseRefusal {
    Invalid,
    UnknownStep,
    UnknownProduct,
    AlreadyBought,
    Unavailable,
    Conflict,
    NotFound,
    PriceChanged,
    QuoteChanged,
    QuoteExpired,
    InsufficientFunds,
    RetryRequired,
    NotAuthenticated
};
template <>
struct WireNames<PurchaseRefusal> {
    static constexpr auto NAMES = wireTable<PurchaseRefusal::NotAuthenticated>(
        "invalid_purchase_request", "unknown_purchase_action", "unknown_product_kind", "offer_context_conflict",
        "offer_unavailable", "request_id_conflict", "purchase_not_found", "price_changed", "quote_changed",
        "quote_expired", "insufficient_funds", "purchase_retry_required", REFUSED_NOT_AUTHENTICATED);
};

// Answers. The server writes each from its record, and the client reads it back into the same record.

/// An item of a quoted pack. Once granted, a chest's item also names the player's chest that it became.
struct QuotedItem {
    /// Nothing for a kind that this game does not know.
    std::optional<PackItemType> type;
    std::string id;
    std::optional<double> quantity;
    /// A skin's number, or the picture of a currency or an emote.
    std::string graphic;
    std::optional<int> userChestId;

    bool operator==(const QuotedItem&) const = default;
};

/// What a purchase buys and at what price, under the keys of a listed pack (Shop.h); of a completion, with what it
/// granted.
struct QuotedPack {
    /// Nothing for a pack of no type, or of one outside the table.
    std::optional<PackType> type;
    std::string sku;
    /// The key of its title.
    std::string titleId;
    /// A name for the logs, from a server that gives one.
    std::optional<std::string> name;
    std::optional<double> price;
    std::string currency;
    std::vector<QuotedItem> contents;

    bool operator==(const QuotedPack&) const = default;
};

/// What a quote of a listed pack holds of it.
QuotedPack quoteOf(const PackListing& pack);
/// Nothing when the document holds none.
std::optional<QuotedPack> readQuotedPack(const Value& pack);
/// Leaves out what reads back as empty.
Value quotedPackDocument(const QuotedPack& pack);

/// What every word on a purchase says of it, the completion included.
struct PurchaseSummary {
    std::string requestId;
    std::string token;
    std::string provider;
    std::string sku;
    std::int64_t owner = 0;
    /// Each is nothing when it is absent or outside its table, and then equals no value.
    std::optional<PurchaseStatus> status;
    std::optional<LaunchState> launch;
    std::optional<PaymentState> payment;
    std::optional<FulfillmentState> fulfillment;
    /// A server's own word on the settlement, as it words it; empty when it says none.
    std::string settlement;
    /// Once it is paid: what the player quotes to the support desk.
    std::string supportCode;
};

/// A purchase whose rewards were granted, presented once and then acknowledged by its event id.
struct PurchaseCompletion : PurchaseSummary {
    /// Also the id of the purchase on the server.
    std::int64_t eventId = 0;
    /// The pack bought, with the rewards that it granted; nothing when the completion holds none.
    std::optional<QuotedPack> package;
    /// It was presented before.
    bool replay = false;
    /// Of a piggy bank: the bank as it is afterwards.
    std::optional<MvpPiggyBankState> piggyBank;
};

/// A purchase, as every answer describes it.
struct PurchaseState : PurchaseSummary {
    /// Until it is completed: the pack quoted, and the revision of the quote.
    std::optional<QuotedPack> quote;
    std::optional<int> quoteRevision;
    std::optional<PurchaseCompletion> completion;
};

/// The purchases that are not settled, after a cursor.
struct PurchaseRecoveryPage {
    /// The cursor of the recovery that it answers.
    std::int64_t requestCursor = 0;
    bool hasMore = false;
    /// Where the next page begins; nothing on a page without purchases.
    std::optional<std::int64_t> cursor;
    std::vector<PurchaseState> purchases;
    /// The completions among them.
    std::vector<PurchaseCompletion> events;
};

/// What the server says to a step, or of its own accord with `Update`. Which parts it holds depends on the step.
struct PurchaseAnswer {
    /// The player whose purchases it speaks of.
    std::int64_t owner = 0;
    /// Of `Prepare`, `Start`, `Abandon` and `Update`. A refusal repeats only the request id or the token.
    std::optional<PurchaseState> purchase;
    /// Of `Start`: it is paid, and its rewards are still to come.
    bool rewardsPending = false;
    /// Of `Abandon`: whether it was given up.
    std::optional<bool> abandonAccepted;
    /// Of `Ack`.
    std::optional<PurchaseAcknowledgement> acknowledged;
    /// Of `Recover`.
    std::optional<PurchaseRecoveryPage> page;
};

Value purchaseAnswerDocument(const PurchaseAnswer& answer);
/// The server's own word on a purchase: the answer under the step `Update`, which always goes through.
Value purchaseUpdateDocument(const PurchaseAnswer& answer);
/// Absent fields read as empty, and parts that the document lacks as nothing.
PurchaseAnswer readPurchaseAnswer(const Value& document);
/// The answer as the server sends it, to which its router adds the success, the refusal and the request's echo.
TypedObject purchaseAnswerParams(const PurchaseAnswer& answer);
TypedObject purchaseUpdateParams(const PurchaseAnswer& answer);
/// A purchase and a completion alone, as the client's journal keeps them.
Value purchaseDocument(const PurchaseState& purchase);
PurchaseState readPurchase(const Value& document);
Value completionDocument(const PurchaseCompletion& completion);
/// Nothing without an event id, which it could be neither presented nor acknowledged by.
std::optional<PurchaseCompletion> readCompletion(const Value& document);

// Failures

/// What a purchase that did not go through tells the player. Each is given by the codes in `purchaseTroubleOf`; the
/// client gives `StorageFailed`, `NotReady` and `Reconnect` of its own too.
enum class PurchaseTrouble {
    AlreadyPending,
    RetryRequired,
    StorageFailed,
    NotReady,
    Reconnect,
    InsufficientFunds,
    PriceChanged,
    QuoteExpired,
    NotFound,
    Unavailable,
    AlreadyOwned,
    BankThresholdNotReached,
    PrerequisiteMissing,
    UseReferralClaim,
    Processing,
    RewardsPending,
    Canceled,
    InvalidOffer,
    NeedsSupport
};
inline constexpr std::size_t PURCHASE_TROUBLES = static_cast<std::size_t>(PurchaseTrouble::NeedsSupport) + 1;

/// The trouble of a refusal's code, a message or a status, in lower case; nothing for one that is not known.
std::optional<PurchaseTrouble> purchaseTroubleOf(std::string_view code);

/// Why a purchase did not go through, and how it was to be paid.
struct PurchaseFailure {
    /// A refusal's code, as the server gave it; empty for a failure that a purchase's state told.
    WireWord<PurchaseRefusal> code;
    /// Nothing when the reason is not known.
    std::optional<PurchaseTrouble> trouble;
    /// Its rewards wait for the support desk.
    bool needsResolution = false;
    std::string provider;
    /// The currency of the quote, when the failure carries one.
    std::string quoteCurrency;
    std::string supportCode;
};

/// A refusal's reason is its code; without one, the first message with a known trouble; without that, its status.
PurchaseFailure readPurchaseFailure(const Value& refusal);
/// A purchase that ended without its rewards, by its status.
PurchaseFailure purchaseFailure(const PurchaseState& purchase);

/// A purchase's answer as it arrives: the step that it answers, whether it went through, what it says, and of a
/// refusal, why.
struct PurchaseReply {
    /// Nothing for a name outside the set.
    std::optional<PurchaseStep> step;
    bool success = false;
    PurchaseAnswer answer;
    /// Of a reply that is not a success.
    PurchaseFailure refusal;
};

/// An answer that does not say whether it went through did not.
PurchaseReply readPurchaseReply(const TypedObject& params);

// Requests
inline constexpr char REQ_PURCHASE[] = "req_purchase";

// Answers
inline constexpr char CMD_PURCHASE[] = "cmd_purchase";

// The keys of a purchase
inline constexpr char KEY_SHOP_SKU[] = "key_shop_sku";
inline constexpr char KEY_PURCHASE_ATTEMPT_TOKEN[] = "key_purchase_attempt_token";
inline constexpr char KEY_SUPPORT_CODE[] = "key_support_code";
inline constexpr char KEY_CLIENT_REQUEST_ID[] = "key_client_request_id";
inline constexpr char KEY_PURCHASE_ACTION[] = "key_purchase_action";
inline constexpr char KEY_CONTEXT_ID[] = "key_context_id";
inline constexpr char KEY_SHOP_PACKAGE_DATA[] = "key_shop_package_data";
inline constexpr char KEY_PURCHASE_REPLAY[] = "key_purchase_replay";
inline constexpr char KEY_PAYMENT_PROVIDER[] = "key_payment_provider";
inline constexpr char KEY_PAYMENT_PURPOSE[] = "key_payment_purpose";
inline constexpr char KEY_PRICE_TRANSITION_CAMPAIGN_ID[] = "key_price_transition_campaign_id";

}  // namespace brannoc
