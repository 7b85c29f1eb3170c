#pragma once

// The monthly loyalty reward: the gems that a month's play earns, offered as a free pack in the shop and claimed once.

#include "platform/core/Value.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

enum class LoyaltyAction { Get, Claim };
template <>
struct WireNames<LoyaltyAction> {
    static constexpr auto NAMES = wireTable<LoyaltyAction::Claim>("get", "claim");
};

/// Where the month's reward stands. The server says the first three; `Disabled` and `Expired` are the client's own
/// word for a reward switched off or run out, and `NotPresented` a reward that a server has not yet shown.
enum class LoyaltyPhase { Available, Claimed, Unavailable, Disabled, Expired, NotPresented };
template <>
struct WireNames<LoyaltyPhase> {
    static constexpr auto NAMES = wireTable<LoyaltyPhase::NotPresented>("available", "claimed", "unavailable",
                                                                        "disabled", "expired", "not_presented");
};

/// Asks for the month's state, or claims its reward. Asked again under the same id, it is answered alike.
struct LoyaltyRequest {
    bool operator==(const LoyaltyRequest&) const = default;

    LoyaltyAction action = LoyaltyAction::Get;
    std::string clientRequestId;
    /// The month that a claim is for, as "2027-01"; empty for the current one.
    std::string rewardMonth;
    /// Of a claim: the gems that the player was shown. Not sent when negative.
    int expectedRewardGems = -1;
};

// The request, beside `KEY_ACTION`
inline constexpr char KEY_LOYALTY_REQUEST_ID[] = "clientRequestId";
inline constexpr char KEY_LOYALTY_MONTH[] = "rewardMonth";
inline constexpr char KEY_LOYALTY_EXPECTED_GEMS[] = "expectedRewardGems";

/// A month and a gem count go only where the request has them.
TypedObject loyaltyRequestFields(const LoyaltyRequest& request);
/// Reads loosely: an action that the table lacks asks for the state, and gems that are absent read as negative.
LoyaltyRequest readLoyaltyRequest(const TypedObject& fields);
/// The key of the request that every answer to it repeats, refusals included.
WireKeys loyaltyRequestEcho();

// The answer: the state, and the receipt of a claim. A definitive answer settles the month asked for.
inline constexpr char LOYALTY_STATE[] = "loyaltyState";
inline constexpr char LOYALTY_RECEIPT[] = "receipt";
inline constexpr char LOYALTY_DEFINITIVE[] = "definitive";
// The state
inline constexpr char LOYALTY_ENABLED[] = "isEnable";
inline constexpr char LOYALTY_PHASE[] = "state";
/// Also of the receipt and of the pack.
inline constexpr char LOYALTY_REWARD_MONTH[] = "rewardMonth";
/// The server's clock, in milliseconds since 1970; also of a refusal.
inline constexpr char LOYALTY_SERVER_TIME[] = "serverTime";
inline constexpr char LOYALTY_OWNER[] = "ownerUserId";
inline constexpr char LOYALTY_ACCOUNT_ELIGIBLE[] = "accountEligible";
/// Of an available reward; the others have the next refresh instead.
inline constexpr char LOYALTY_CLAIM_EXPIRES_AT[] = "claimExpiresAt";
inline constexpr char LOYALTY_NEXT_REFRESH_AT[] = "nextRefreshAt";
/// The shop page that offers the pack, while the reward is available.
inline constexpr char LOYALTY_SHOP_PAGE[] = "shopPage";
// The receipt
inline constexpr char LOYALTY_CLAIM_ID[] = "claimId";
/// Also of the pack.
inline constexpr char LOYALTY_REWARD_GEMS[] = "rewardGems";
// The pack, beside those of a shop pack
inline constexpr char LOYALTY_MAX_REWARD_GEMS[] = "maxRewardGems";
inline constexpr char LOYALTY_SOURCE_KIND[] = "sourceKind";
inline constexpr char LOYALTY_SOURCE_MONTH[] = "sourceMonth";
inline constexpr char LOYALTY_HISTORY_CUTOFF_AT[] = "historyCutoffAt";
/// Whether some play before the first month is left out of it.
inline constexpr char LOYALTY_HAS_INITIAL_EXCLUSIONS[] = "hasInitialExclusions";

/// What the gems of the pack count: the month before, or, for the first claim, all the play until then.
enum class LoyaltySource { Monthly, InitialAllTime };
template <>
struct WireNames<LoyaltySource> {
    static constexpr auto NAMES = wireTable<LoyaltySource::InitialAllTime>("monthly", "initial_all_time");
};

/// What the loyalty's pack says beside a shop pack's fields.
struct LoyaltyPack {
    std::string rewardMonth;
    /// Present only when it is a whole number.
    std::optional<double> rewardGems;
    int maxRewardGems = 0;
    /// Nothing for a source that the table lacks.
    std::optional<LoyaltySource> source;
    std::string sourceMonth;
    /// Milliseconds since 1970.
    std::int64_t historyCutoffAt = 0;
    std::int64_t claimExpiresAt = 0;
    bool hasInitialExclusions = false;
};

/// Reads loosely, as a document's fields read.
LoyaltyPack readLoyaltyPack(const Value& pack);
/// Sets the pack's fields into the document of its shop pack.
void writeLoyaltyPack(const LoyaltyPack& pack, Value& document);

/// Why a claim is refused. The client tells each with a text of its own, and takes `Disabled` for the loyalty's end;
/// `EvidenceIncomplete` is what a server that checks the play it counts may say.
enum class LoyaltyRefusal { Disabled, Expired, NotEligible, StateChanged, EvidenceIncomplete };
template <>
struct WireNames<LoyaltyRefusal> {
    static constexpr auto NAMES =
        wireTable<LoyaltyRefusal::EvidenceIncomplete>("loyalty_disabled", "loyalty_expired", "loyalty_not_eligible",
                                                      "loyalty_state_changed", "loyalty_evidence_incomplete");
};

// Requests
inline constexpr char REQ_MONTHLY_LOYALTY[] = "req_monthly_loyalty";

// Answers
inline constexpr char CMD_MONTHLY_LOYALTY[] = "cmd_monthly_loyalty";

}  // namespace brannoc
