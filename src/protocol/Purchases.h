#pragma once

// The exchange that buys a pack: the steps that a client asks for, the keys of their answers, and the states that a
// purchase goes through. What is bought is in Shop.h.

#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

/// A request names its step, and its answer repeats it. The server sends `Update` of its own accord.
enum class PurchaseStep { Prepare, Start, Abandon, Recover, Ack, Update };
template <>
struct WireNames<PurchaseStep> {
    static constexpr auto NAMES = wireTable("prepare", "start", "abandon", "recover", "ack", "update");
    static_assert(NAMES.size() == static_cast<std::size_t>(PurchaseStep::Update) + 1);
};

enum class PurchaseStatus { Created, Pending, OnHold, Completed, Canceled, Expired, Failed };
template <>
struct WireNames<PurchaseStatus> {
    static constexpr auto NAMES =
        wireTable("created", "pending", "on_hold", "completed", "canceled", "expired", "failed");
    static_assert(NAMES.size() == static_cast<std::size_t>(PurchaseStatus::Failed) + 1);
};

/// Whether the payment was set going.
enum class LaunchState { NotStarted, Launched };
template <>
struct WireNames<LaunchState> {
    static constexpr auto NAMES = wireTable("not_started", "launched");
    static_assert(NAMES.size() == static_cast<std::size_t>(LaunchState::Launched) + 1);
};

enum class PaymentState { AwaitingEvidence, Verified, DefinitivelyUnpaid };
template <>
struct WireNames<PaymentState> {
    static constexpr auto NAMES = wireTable("awaiting_evidence", "verified", "definitively_unpaid");
    static_assert(NAMES.size() == static_cast<std::size_t>(PaymentState::DefinitivelyUnpaid) + 1);
};

/// Whether the rewards were granted. `NeedsResolution` waits for the support desk.
enum class FulfillmentState { NotStarted, Pending, NeedsResolution, Granted };
template <>
struct WireNames<FulfillmentState> {
    static constexpr auto NAMES = wireTable("not_started", "pending", "needs_resolution", "granted");
    static_assert(NAMES.size() == static_cast<std::size_t>(FulfillmentState::Granted) + 1);
};

/// What `KEY_PURCHASE_ACTION` says of a purchase that is paid, whose rewards are still to come.
inline constexpr char PURCHASE_ACTION_PENDING[] = "pending";

// Requests. Each is written by the client in one place, and read by the server in one place.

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
};

/// Gives up a purchase that was never paid.
struct PurchaseWithdrawal {
    PurchaseOrder order;
    std::optional<std::string> token;
};

/// Asks for the purchases that are not settled, a page at a time.
struct PurchaseRecovery {
    std::int64_t cursor = 0;
};

/// Tells that a completion was presented, so that it is not repeated.
struct PurchaseAcknowledgement {
    std::int64_t eventId = 0;
};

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

// Why a purchase is refused
inline constexpr char PURCHASE_REFUSED_INVALID[] = "invalid_purchase_request";
inline constexpr char PURCHASE_REFUSED_UNKNOWN_STEP[] = "unknown_purchase_action";
inline constexpr char PURCHASE_REFUSED_UNKNOWN_PRODUCT[] = "unknown_product_kind";
inline constexpr char PURCHASE_REFUSED_CONFLICT[] = "request_id_conflict";
inline constexpr char PURCHASE_REFUSED_NOT_FOUND[] = "purchase_not_found";
inline constexpr char PURCHASE_REFUSED_PRICE_CHANGED[] = "price_changed";
inline constexpr char PURCHASE_REFUSED_QUOTE_CHANGED[] = "quote_changed";
inline constexpr char PURCHASE_REFUSED_QUOTE_EXPIRED[] = "quote_expired";
inline constexpr char PURCHASE_REFUSED_INSUFFICIENT_FUNDS[] = "insufficient_funds";
/// The client may ask again, as it then learns from a recovery.
inline constexpr char PURCHASE_REFUSED_RETRY[] = "purchase_retry_required";
inline constexpr char PURCHASE_REFUSED_NOT_AUTHENTICATED[] = "not_authenticated";

}  // namespace brannoc
