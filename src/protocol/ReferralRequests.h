#pragma once

// A referral's request and the server's answer to it, as both ends write and read them.

#include "protocol/PackListing.h"
#include "protocol/Referrals.h"
#include "protocol/WireKeys.h"

#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

struct ReferralRequest {
    bool operator==(const ReferralRequest&) const = default;

    /// Nothing for an action that the table lacks.
    std::optional<ReferralAction> action;
    /// The referrer's tag; empty where the request names none.
    std::string referrerPlayerTag;
    /// The device that names a referrer, which is checked against the referrer's own.
    std::optional<std::string> deviceId;
};

/// Its success and refusal are the answer's outcome; the action, as the request named it, is the server's router's.
struct ReferralAnswer {
    bool operator==(const ReferralAnswer&) const = default;

    /// Nothing for an action that the table lacks.
    std::optional<ReferralAction> action;
    int grantedGems = 0;
    /// The player's standing after the answer, where the server sends it.
    std::optional<ReferralStanding> standing;
};

// The readers read loosely: a field that is absent or of another wire type reads as absent.
/// A tag and a device go only where the request has them.
TypedObject referralRequestFields(const ReferralRequest& request);
ReferralRequest readReferralRequest(const TypedObject& fields);
/// The key of a request that every answer to it repeats, refusals included.
WireKeys referralRequestEcho();
/// The gems and the standing.
TypedObject referralAnswerFields(const ReferralAnswer& answer);
ReferralAnswer readReferralAnswer(const TypedObject& fields);

}  // namespace brannoc
