/*
 * Puts join requests and clan invitations into flat typed objects and reads them back. A join
 * request is the applicant's fields, the clan's and its own, all merged into one object. An
 * invitation is also an inbox message, so its writer repeats some values under the message's keys,
 * and its reader takes the clan's description from the message's body. What an invitation does not
 * know is left out as a key and reads back as nothing.
 */
#include "protocol/ClanAdmissions.h"

#include "platform/net/TypedObject.h"
#include "protocol/ActionKeys.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Inbox.h"

namespace brannoc {
namespace {

// Only a text that is there goes to `WireWord`, so that an invitation without a clan type stays
// distinct from one whose type is an empty or unfamiliar word.
template <typename Enum>
std::optional<WireWord<Enum>> readWord(const TypedObject& fields, std::string_view key) {
    const std::optional<std::string> word = fields.optString(key);
    return word ? std::optional(WireWord<Enum>::read(*word)) : std::nullopt;
}

// Gives a view and not a copy, so it has to be put into the fields while the word's owner still
// lives.
template <typename Enum>
std::optional<std::string_view> wordOf(const std::optional<WireWord<Enum>>& word) {
    return word ? std::optional(word->word()) : std::nullopt;
}

}  // namespace

ClanJoinRequest readClanJoinRequest(const TypedObject& fields) {
    // The same object is passed to both readers, since the applicant and the clan are not nested;
    // each picks out its own keys.
    return {.id = fields.getLong(KEY_CLAN_JOIN_REQUEST_ID),
            .applicant = readClanMember(fields),
            .clan = readClan(fields),
            .expiresAt = fields.getLong(KEY_EXPIRES_AT)};
}

ClanInvite readClanInvite(const TypedObject& fields) {
    // The status is taken from the general key if that is present at all, and otherwise from the
    // invitation's own, the one that `clanInviteFields` writes. The choice rests on the key's
    // presence, not on whether its value reads as text.
    return {.clanId = fields.optLong(KEY_CLAN_ID),
            .clanTag = fields.optString(KEY_CLAN_TAG),
            .clanName = fields.optString(KEY_CLAN_NAME),
            .clanBadgeId = fields.optString(KEY_CLAN_BADGE_ID),
            .clanFrameId = fields.optString(KEY_CLAN_FRAME_ID),
            .clanType = readWord<ClanType>(fields, KEY_CLAN_TYPE),
            .clanDescription = fields.optString(KEY_BODY),
            .id = fields.optLong(KEY_CLAN_INVITE_ID),
            .campaignId = fields.optLong(KEY_CAMPAIGN_ID),
            .status = fields.has(KEY_STATUS) ? fields.optString(KEY_STATUS) : fields.optString(KEY_CLAN_INVITE_STATUS),
            .inviterUserId = fields.optInt(KEY_INVITER_USER_ID),
            .inviterName = fields.optString(KEY_INVITER_NAME),
            .targetUserId = fields.optInt(KEY_TARGET_USER_ID),
            .createdAt = fields.optLong(KEY_CREATED_AT),
            .expiresAt = fields.optLong(KEY_EXPIRES_AT),
            .resolvedAt = fields.optLong(KEY_RESOLVED_AT),
            .resolvedByUserId = fields.optInt(KEY_RESOLVED_BY_USER_ID)};
}

TypedObject clanJoinRequestFields(const ClanJoinRequest& request) {
    // Three groups of keys share one object, so a key added to one of them must not clash with the
    // others.
    return clanMemberFields(request.applicant)
        .merge(clanFields(request.clan, ClanDepth::Identity))
        .merge({{KEY_CLAN_JOIN_REQUEST_ID, request.id}, {KEY_EXPIRES_AT, request.expiresAt}});
}

TypedObject clanInviteFields(const ClanInvite& invite) {
    TypedObject fields;
    // The message type is the only field put without a condition. An invitation with just the clan
    // name "Owls" and a creation time of 5000 goes out with "Owls" as name and title, 5000 as both
    // the created and the read time, and the type.
    fields.putIf(KEY_CLAN_ID, invite.clanId)
        .putIf(KEY_CLAN_TAG, invite.clanTag)
        .putIf(KEY_CLAN_NAME, invite.clanName)
        .putIf(KEY_CLAN_BADGE_ID, invite.clanBadgeId)
        .putIf(KEY_CLAN_FRAME_ID, invite.clanFrameId)
        .putIf(KEY_CLAN_TYPE, wordOf(invite.clanType))
        .putIf(KEY_CLAN_INVITE_ID, invite.id)
        .putIf(KEY_CAMPAIGN_ID, invite.campaignId)
        .put(KEY_MESSAGE_TYPE, MESSAGE_TYPE_CLAN_INVITE)
        .putIf(KEY_CLAN_INVITE_STATUS, invite.status)
        .putIf(KEY_INVITER_USER_ID, invite.inviterUserId)
        .putIf(KEY_INVITER_NAME, invite.inviterName)
        .putIf(KEY_TARGET_USER_ID, invite.targetUserId)
        .putIf(KEY_TITLE, invite.clanName)
        .putIf(KEY_BODY, invite.clanDescription)
        .putIf(KEY_CREATED_AT, invite.createdAt)
        .putIf(KEY_READ_AT, invite.createdAt)
        .putIf(KEY_EXPIRES_AT, invite.expiresAt)
        .putIf(KEY_RESOLVED_AT, invite.resolvedAt)
        .putIf(KEY_RESOLVED_BY_USER_ID, invite.resolvedByUserId);
    return fields;
}

}  // namespace brannoc
