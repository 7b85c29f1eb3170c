#include "client/server/model/ClanRecords.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Friends.h"
#include "protocol/Inbox.h"
#include "protocol/Player.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

#include <algorithm>

namespace brannoc {

namespace {

ClanPlacing readPlacing(const Value& placing) {
    return {placing[PLACING_SEASON].optionalInt(), placing[PLACING_GROUP].optionalInt(),
            placing[PLACING_POSITION].optionalInt()};
}

std::optional<ClanLadderIdentity> readLadderIdentity(const Value& identity) {
    if (!identity.isObject())
        return std::nullopt;
    return ClanLadderIdentity{.currentGroup = identity[IDENTITY_CURRENT_GROUP].optionalInt(),
                              .highestGroup = identity[IDENTITY_HIGHEST_GROUP].optionalInt(),
                              .championships = identity[IDENTITY_CHAMPIONSHIPS].asInt(),
                              .history = readAll(identity[IDENTITY_HISTORY], readPlacing)};
}

}  // namespace

std::string normalizeTag(std::string_view tag) {
    return tag.empty() || tag.starts_with('#') ? std::string(tag) : concat("#", tag);
}

std::string nameOrTag(std::string_view typed) {
    std::string ascii = toAsciiDigits(typed);
    const bool isTag = ascii.starts_with('#') || std::ranges::all_of(ascii, [](char letter) {
                           return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
                       });
    return isTag ? ascii : std::string(typed);
}

ClanMember readClanMember(const TypedObject& params) {
    return {.userId = params.getInt(KEY_DB_USER_ID),
            .username = params.getString(KEY_DB_USERNAME),
            .playerTag = params.getString(KEY_PLAYER_TAG),
            .role = params.getString(KEY_CLAN_ROLE),
            .accountLevel = params.getInt(KEY_ACCOUNT_LEVEL),
            .medal = params.getInt(KEY_MEDAL),
            .online = params.getBool(KEY_ONLINE)};
}

Clan readClan(const TypedObject& params) {
    const std::string type = params.getString(KEY_CLAN_TYPE);
    return {.id = params.getLong(KEY_CLAN_ID),
            .tag = params.getString(KEY_CLAN_TAG),
            .name = params.getString(KEY_CLAN_NAME),
            .description = params.getString(KEY_CLAN_DESCRIPTION),
            .badgeId = params.getString(KEY_CLAN_BADGE_ID),
            .frameId = params.getString(KEY_CLAN_FRAME_ID),
            .type = type.empty() ? CLAN_TYPE_OPEN : type,
            .role = params.getString(KEY_CLAN_ROLE),
            .adminName = params.getString(KEY_CLAN_ADMIN_NAME),
            .memberCount = params.optInt(KEY_CLAN_MEMBER_COUNT),
            .memberCap = params.optInt(KEY_CLAN_MEMBER_CAP),
            .onlineCount = params.optInt(KEY_CLAN_ONLINE_COUNT),
            .isFrozen = params.getBool(KEY_CLAN_IS_FROZEN),
            .minMedals = params.getInt(KEY_CLAN_MIN_MEDALS),
            .level = params.getInt(KEY_CLAN_LEVEL, 1),
            .xp = params.getInt(KEY_CLAN_XP),
            .ladderIdentity = readLadderIdentity(params.getJson(KEY_KESH_MAP_LADDER_IDENTITY)),
            .members = readList(params, KEY_CLAN_MEMBERS, readClanMember)};
}

ClanJoinRequest readClanJoinRequest(const TypedObject& params) {
    return {.id = params.getLong(KEY_CLAN_JOIN_REQUEST_ID),
            .clanId = params.getLong(KEY_CLAN_ID),
            .clanName = params.getString(KEY_CLAN_NAME),
            .clanTag = params.getString(KEY_CLAN_TAG),
            .applicant = readClanMember(params),
            .expiresAt = params.getLong(KEY_EXPIRES_AT)};
}

ClanInvite readClanInvite(const TypedObject& params) {
    return {.id = params.optLong(KEY_CLAN_INVITE_ID),
            .campaignId = params.optLong(KEY_CAMPAIGN_ID),
            .status = params.has(KEY_STATUS) ? params.optString(KEY_STATUS) : params.optString(KEY_CLAN_INVITE_STATUS),
            .clanId = params.optLong(KEY_CLAN_ID),
            .clanTag = params.optString(KEY_CLAN_TAG),
            .clanName = params.optString(KEY_CLAN_NAME),
            .clanBadgeId = params.optString(KEY_CLAN_BADGE_ID),
            .clanFrameId = params.optString(KEY_CLAN_FRAME_ID),
            .inviterUserId = params.optInt(KEY_INVITER_USER_ID),
            .inviterName = params.optString(KEY_INVITER_NAME),
            .targetUserId = params.optInt(KEY_TARGET_USER_ID),
            .createdAt = params.optLong(KEY_CREATED_AT),
            .expiresAt = params.optLong(KEY_EXPIRES_AT),
            .resolvedAt = params.optLong(KEY_RESOLVED_AT),
            .resolvedByUserId = params.optInt(KEY_RESOLVED_BY_USER_ID)};
}

ClanState ClanState::read(const TypedObject& params) {
    ClanState state{Outcome::read(params)};
    state.unlocked = params.getBool(KEY_UNLOCKED);
    state.hasClan = params.getBool(KEY_HAS_CLAN);
    state.accountLevel = params.getInt(KEY_ACCOUNT_LEVEL);
    state.requiredLevel = params.getInt(KEY_REQUIRED_LEVEL, CLAN_UNLOCK_LEVEL);
    state.createCost = params.getInt(KEY_CLAN_CREATE_COST);
    state.renameCost = params.getInt(KEY_CLAN_RENAME_COST);
    state.cooldownRemaining = params.getInt(KEY_COOLDOWN_REMAINING);
    state.benefitsRemainingSeconds = params.getInt(KEY_CLAN_BENEFITS_REMAINING_SECONDS);
    state.benefitsReceivedAtMs = uptimeMs();
    state.benefitsWaitHours = params.getInt(KEY_CLAN_BENEFITS_WAIT_HOURS, DEFAULT_WAIT_HOURS);
    state.role = params.getString(KEY_CLAN_ROLE);
    state.chatEnabled = params.getBool(KEY_CHAT_ENABLED, true);
    state.chatRestricted = params.getBool(KEY_CHAT_RESTRICTED);
    state.chatUnreadCount = params.getInt(KEY_CHAT_UNREAD_COUNT);
    state.clan = readNested(params, KEY_CLAN, readClan);
    state.pendingJoinRequest = readNested(params, KEY_CLAN_JOIN_REQUEST, readClanJoinRequest);
    state.joinRequests = readList(params, KEY_CLAN_JOIN_REQUESTS, readClanJoinRequest);
    state.blacklistCount = params.optInt(CLAN_STATE_BLACKLIST_COUNT);
    return state;
}

}  // namespace brannoc
