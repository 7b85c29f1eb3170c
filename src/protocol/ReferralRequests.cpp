/*
 * Writes and reads the fields of a referral request and of its answer. Optional members are left
 * out when unset, and the readers turn a missing key back into an unset member.
 */
#include "protocol/ReferralRequests.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"

#include <array>

namespace brannoc {

TypedObject referralRequestFields(const ReferralRequest& request) {
    TypedObject fields;
    if (request.action)
        fields.put(KEY_ACTION, wireName(*request.action));
    // An empty tag counts as none, whereas a device id that is set to empty text is still written
    // and reads back as set.
    if (!request.referrerPlayerTag.empty())
        fields.put(KEY_REFERRER_PLAYER_TAG, request.referrerPlayerTag);
    if (request.deviceId)
        fields.put(KEY_DEVICE_ID, *request.deviceId);
    return fields;
}

ReferralRequest readReferralRequest(const TypedObject& fields) {
    return {.action = fromWireName<ReferralAction>(fields.getString(KEY_ACTION)),
            .referrerPlayerTag = fields.getString(KEY_REFERRER_PLAYER_TAG),
            .deviceId = fields.has(KEY_DEVICE_ID) ? std::optional(fields.getString(KEY_DEVICE_ID)) : std::nullopt};
}

WireKeys referralRequestEcho() {
    // Static, so that the array outlives the call for a result that may only refer to it.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_ACTION};
    return KEYS;
}

// The action is not written here, though the reader below looks for it; its key is the one that
// `referralRequestEcho` lists. The gems are written even when 0.
TypedObject referralAnswerFields(const ReferralAnswer& answer) {
    TypedObject fields{{KEY_GRANTED_GEMS, answer.grantedGems}};
    if (answer.standing)
        fields.put(KEY_REFERRAL_STATE, TypedObject::fromValue(referralStandingDocument(*answer.standing)));
    return fields;
}

// A standing that is not an object reads as none, and an action whose name is unknown reads as
// unset.
ReferralAnswer readReferralAnswer(const TypedObject& fields) {
    return {.action = fromWireName<ReferralAction>(fields.getString(KEY_ACTION)),
            .grantedGems = fields.getInt(KEY_GRANTED_GEMS),
            .standing = fields[KEY_REFERRAL_STATE].isObject()
                            ? std::optional(readReferralStanding(fields.getObject(KEY_REFERRAL_STATE).toValue()))
                            : std::nullopt};
}

}  // namespace brannoc
