#include "client/server/model/InboxMessage.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Inbox.h"

namespace brannoc {
namespace {

std::string withLineFeeds(const std::string& text) {
    return replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
}

std::optional<ClanInviteStatus> readInviteStatus(const std::string& name) {
    return name.empty() ? ClanInviteStatus::Pending : fromWireName<ClanInviteStatus>(name);
}

InboxClanInvite readInboxClanInvite(const TypedObject& message) {
    return {.id = message.getLong(KEY_CLAN_INVITE_ID),
            .status = readInviteStatus(message.getString(KEY_CLAN_INVITE_STATUS, message.getString(KEY_STATUS))),
            .canAccept = message.getBool(KEY_CAN_ACCEPT, true),
            .canReject = message.getBool(KEY_CAN_REJECT, true),
            .clanName = message.getString(KEY_CLAN_NAME),
            .badgeId = message.getString(KEY_CLAN_BADGE_ID, "default"),
            .frameId = message.getString(KEY_CLAN_FRAME_ID, "default")};
}

}  // namespace

InboxMessage InboxMessage::read(const TypedObject& message) {
    const auto positive = [&](std::string_view key) { return std::max<std::int64_t>(0, message.getLong(key)); };
    const bool invites = message.getString(KEY_MESSAGE_TYPE) == MESSAGE_TYPE_CLAN_INVITE;
    return {.campaignId = positive(KEY_CAMPAIGN_ID),
            .title = withLineFeeds(message.getString(KEY_TITLE)),
            .body = withLineFeeds(message.getString(KEY_BODY)),
            .linkUrl = message.getString(KEY_LINK_URL),
            .linkLabel = message.getString(KEY_LINK_LABEL),
            .language = message.getString(KEY_LANGUAGE),
            .rewardCoin = std::max(0, message.getInt(KEY_REWARD_COIN)),
            .rewardGem = std::max(0, message.getInt(KEY_REWARD_GEM)),
            .rewardChestId = std::max(0, message.getInt(KEY_REWARD_CHEST_ID)),
            .clanInvite = invites ? std::optional(readInboxClanInvite(message)) : std::nullopt,
            .receivedAt = positive(KEY_RECEIVED_AT) > 0 ? positive(KEY_RECEIVED_AT) : positive(KEY_CREATED_AT),
            .startAt = positive(KEY_START_AT),
            .createdAt = positive(KEY_CREATED_AT),
            .expiresAt = positive(KEY_EXPIRES_AT),
            .readAt = positive(KEY_READ_AT),
            .claimedAt = positive(KEY_CLAIMED_AT)};
}

bool InboxMessage::isExpired() const {
    return expiresAt > 0 && expiresAt <= wallMs();
}

bool InboxMessage::canResolveClanInvite() const {
    return clanInvite && !isExpired() && clanInvite->id > 0 && clanInvite->status == ClanInviteStatus::Pending &&
           (clanInvite->canAccept || clanInvite->canReject);
}

std::string InboxMessage::clanInviteStatusKey() const {
    const std::optional<ClanInviteStatus> status = clanInvite.value().status;
    using enum ClanInviteStatus;
    const ClanInviteStatus shown = status && status != Pending ? *status : isExpired() ? Expired : Pending;
    return concat("clan_invite_status_", wireName(shown));
}

}  // namespace brannoc
