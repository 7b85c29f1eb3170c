#pragma once

// The piggy bank that the player's MVP badges fill, as the server tells it under `KEY_MVP_PIGGY_BANK`, and why it
// cannot be broken. Breaking it is a purchase (Purchases.h) of the purpose `PURPOSE_PIGGY_BANK`.

#include "platform/core/Value.h"
#include "protocol/Discounts.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

/// A bank fills, and once full or past its filling time may be broken until its grace ends; then it cools down.
/// `Inactive` is before the player's first.
enum class PiggyBankPhase { Inactive, Filling, Full, Grace, Cooldown };
template <>
struct WireNames<PiggyBankPhase> {
    static constexpr auto NAMES =
        wireTable<PiggyBankPhase::Cooldown>("Inactive", "Filling", "Full", "Grace", "Cooldown");
};

/// Times are the server's, in milliseconds since 1970, and 0 when not sent.
struct MvpPiggyBankState {
    using Phase = PiggyBankPhase;
    struct Discount {
        /// Nothing for a type outside the table.
        std::optional<DiscountType> type;
        std::optional<double> value;
        std::optional<bool> previewOldPrice;

        bool operator==(const Discount&) const = default;
    };

    /// Both hold when the server leaves them out.
    bool enabled = true;
    bool eligible = true;
    bool canPurchase = false;
    /// A phase outside the table reads as `Filling`.
    Phase state = Phase::Filling;
    std::int64_t bankId = 0;
    int tierId = 0;
    std::string configVersion;

    int accountLevel = 0;
    int minAccountLevel = 0;
    int accountLevelAtActivation = 0;

    int currentCoins = 0;
    int capacityCoins = 0;
    int badgeProgress = 0;
    int requiredMvpBadgesToFill = 0;
    int purchaseThresholdCoins = 0;
    double purchaseThresholdPercent = 0;

    std::optional<int> price;
    std::string currency;
    std::string sku;
    std::optional<Discount> discount;

    std::int64_t serverTime = 0;
    std::int64_t startedAt = 0;
    std::int64_t fillingEndsAt = 0;
    std::int64_t graceEndsAt = 0;
    std::int64_t cooldownEndsAt = 0;

    bool operator==(const MvpPiggyBankState&) const = default;
};

/// Nothing when it is not an object. An absent field reads as empty or 0, save as said above.
std::optional<MvpPiggyBankState> readPiggyBankState(const Value& bank);
/// Leaves out the price, the discount and the config's version where there are none.
Value piggyBankStateDocument(const MvpPiggyBankState& bank);
/// Nothing when it is not an object; also the terms that the server's rules give.
std::optional<MvpPiggyBankState::Discount> readPiggyBankDiscount(const Value& discount);
/// The bank that an answer carries beside its own keys: the bank's own answer, and the player's stats.
TypedObject carriedPiggyBankFields(const MvpPiggyBankState& bank);
/// Nothing where the answer carries none, or one that is not an object.
std::optional<MvpPiggyBankState> readCarriedPiggyBank(const TypedObject& answer);
/// Whether the answer tells of the bank at all, with one that it can read or not.
bool carriesPiggyBank(const TypedObject& answer);

inline constexpr char PIGGY_ENABLED[] = "enabled";
inline constexpr char PIGGY_ELIGIBLE[] = "eligible";
inline constexpr char PIGGY_CAN_PURCHASE[] = "canPurchase";
inline constexpr char PIGGY_PHASE[] = "state";
inline constexpr char PIGGY_BANK_ID[] = "bankId";
inline constexpr char PIGGY_TIER_ID[] = "tierId";
inline constexpr char PIGGY_CONFIG_VERSION[] = "configVersion";
inline constexpr char PIGGY_ACCOUNT_LEVEL[] = "accountLevel";
inline constexpr char PIGGY_MIN_ACCOUNT_LEVEL[] = "minAccountLevel";
inline constexpr char PIGGY_LEVEL_AT_ACTIVATION[] = "accountLevelAtActivation";
inline constexpr char PIGGY_CURRENT_COINS[] = "currentCoins";
inline constexpr char PIGGY_CAPACITY_COINS[] = "capacityCoins";
inline constexpr char PIGGY_BADGE_PROGRESS[] = "badgeProgress";
inline constexpr char PIGGY_BADGES_TO_FILL[] = "requiredMvpBadgesToFill";
inline constexpr char PIGGY_THRESHOLD_COINS[] = "purchaseThresholdCoins";
inline constexpr char PIGGY_THRESHOLD_PERCENT[] = "purchaseThresholdPercent";
inline constexpr char PIGGY_PRICE[] = "price";
inline constexpr char PIGGY_CURRENCY[] = "currency";
inline constexpr char PIGGY_SKU[] = "sku";
inline constexpr char PIGGY_DISCOUNT[] = "discount";
inline constexpr char PIGGY_SERVER_TIME[] = "serverTime";
inline constexpr char PIGGY_STARTED_AT[] = "startedAt";
inline constexpr char PIGGY_FILLING_ENDS_AT[] = "fillingEndsAt";
inline constexpr char PIGGY_GRACE_ENDS_AT[] = "graceEndsAt";
inline constexpr char PIGGY_COOLDOWN_ENDS_AT[] = "cooldownEndsAt";

/// Why a bank cannot be broken: it is not the player's bank of now, it was broken already, it cools down, or it holds
/// too few coins yet. The purchase tells each to the player as its trouble.
enum class PiggyBankRefusal { NotFound, AlreadyBroken, Ineligible, BelowThreshold };
template <>
struct WireNames<PiggyBankRefusal> {
    static constexpr auto NAMES = wireTable<PiggyBankRefusal::BelowThreshold>(
        "bank_not_found", "bank_already_purchased", "bank_ineligible", "threshold_not_reached");
};

// Requests
inline constexpr char REQ_MVP_PIGGY_BANK_STATE[] = "req_mvp_piggy_bank_state";

// Answers
inline constexpr char CMD_MVP_PIGGY_BANK_STATE[] = "cmd_mvp_piggy_bank_state";

// Keys
inline constexpr char KEY_MVP_PIGGY_BANK[] = "key_mvp_piggy_bank";

}  // namespace brannoc
