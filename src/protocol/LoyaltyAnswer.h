#pragma once

// The monthly loyalty's answer: the month's state, and the receipt of a month that was claimed. Its own header, since
// the state is the shop's record: what names the loyalty's words need not name the shop's.

#include "protocol/Loyalty.h"
#include "protocol/Shop.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

/// A month's reward, granted. The account keeps each receipt under its claim id, to tell the player once.
struct LoyaltyReceipt {
    bool operator==(const LoyaltyReceipt&) const = default;

    std::string claimId;
    std::string rewardMonth;
    /// Present only when it is a whole number.
    std::optional<double> rewardGems;
};

/// Reads loosely, as a document's fields read, from the answer and from the account's record alike.
LoyaltyReceipt readLoyaltyReceipt(const Value& receipt);
Value loyaltyReceiptDocument(const LoyaltyReceipt& receipt);

/// The request's id, which the server's router echoes, as it writes the success and the reason of a refusal; the rest
/// is the loyalty's own.
struct LoyaltyAnswer {
    std::string clientRequestId;
    bool success = false;
    std::string reasonCode;
    /// Of a refusal, where it says.
    std::optional<std::int64_t> serverTime;
    /// It settles the month asked for, with its receipt if the month was ever granted, and otherwise without.
    bool definitive = false;
    LoyaltyState state;
    std::optional<LoyaltyReceipt> receipt;
};

/// The receipt where there is one, whether the answer is definitive, and the state.
TypedObject loyaltyAnswerFields(const LoyaltyAnswer& answer);
/// Reads loosely: a receipt that is absent or null reads as none.
LoyaltyAnswer readLoyaltyAnswer(const TypedObject& answer);

}  // namespace brannoc
