/*
 * Carries a clan and its members between the keyed fields of a message and the records that the
 * game works with, in both directions. Reading a clan reads its member list and its ladder
 * identity on the way, and writing one goes through the matching writers, so a key or a type
 * changed on one side has to change on the other. The ladder identity is the odd one out: it
 * travels as a JSON document within a single field. How much of a clan is written depends on the
 * depth that the caller asks for, while the reader takes whatever depth arrives.
 */
#include "protocol/ClanRecords.h"

#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Friends.h"
#include "protocol/Inbox.h"
#include "protocol/PlayerStats.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

// The three values fill the record by position and are all optional numbers, so a changed order
// here or in the record would still compile and silently swap them.
ClanPlacing readPlacing(const Value& placing) {
    return {placing[PLACING_SEASON].optionalInt(), placing[PLACING_GROUP].optionalInt(),
            placing[PLACING_POSITION].optionalInt()};
}

/// Nothing where it is no object.
std::optional<ClanLadderIdentity> readLadderIdentity(const Value& identity) {
    if (!identity.isObject())
        return std::nullopt;
    // An object without its groups still makes an identity, so a clan with no identity stays
    // distinct from one whose identity has little to tell.
    return ClanLadderIdentity{.currentGroup = identity[IDENTITY_CURRENT_GROUP].optionalInt(),
                              .highestGroup = identity[IDENTITY_HIGHEST_GROUP].optionalInt(),
                              .championships = identity[IDENTITY_CHAMPIONSHIPS].asInt(),
                              .history = readAll(identity[IDENTITY_HISTORY], readPlacing)};
}

Value ladderIdentityDocument(const ClanLadderIdentity& identity) {
    const auto placing = [](const ClanPlacing& placed) {
        return Value::object({{PLACING_SEASON, placed.seasonNumber},
                              {PLACING_GROUP, placed.group},
                              {PLACING_POSITION, placed.position}});
    };
    return Value::object({{IDENTITY_CURRENT_GROUP, identity.currentGroup},
                          {IDENTITY_HIGHEST_GROUP, identity.highestGroup},
                          {IDENTITY_CHAMPIONSHIPS, identity.championships},
                          {IDENTITY_HISTORY, documentsOf(identity.history, placing)}});
}

}  // namespace

// The role keeps the word that came, even one outside the known set, and `clanMemberFields` writes
// that word back.
ClanMember readClanMember(const TypedObject& fields) {
    return {.userId = fields.getInt(KEY_DB_USER_ID),
            .username = fields.getString(KEY_DB_USERNAME),
            .playerTag = fields.getString(KEY_PLAYER_TAG),
            .role = WireWord<ClanRole>::read(fields.getString(KEY_CLAN_ROLE)),
            .accountLevel = fields.getInt(KEY_ACCOUNT_LEVEL),
            .medal = fields.getInt(KEY_MEDAL),
            .online = fields.getBool(KEY_ONLINE)};
}

Clan readClan(const TypedObject& fields) {
    // Only a missing or empty type becomes open. A word that the game does not know is not empty,
    // so it stays as it came and is not taken for open.
    const auto type = WireWord<ClanType>::read(fields.getString(KEY_CLAN_TYPE));
    return {.id = fields.getLong(KEY_CLAN_ID),
            .tag = fields.getString(KEY_CLAN_TAG),
            .name = fields.getString(KEY_CLAN_NAME),
            .badgeId = fields.getString(KEY_CLAN_BADGE_ID),
            .frameId = fields.getString(KEY_CLAN_FRAME_ID),
            .type = type.empty() ? ClanType::Open : type,
            .description = fields.getString(KEY_CLAN_DESCRIPTION),
            .memberCount = fields.optInt(KEY_CLAN_MEMBER_COUNT),
            .memberCap = fields.optInt(KEY_CLAN_MEMBER_CAP),
            .level = fields.getInt(KEY_CLAN_LEVEL, 1),
            .xp = fields.getInt(KEY_CLAN_XP),
            .isFrozen = fields.getBool(KEY_CLAN_IS_FROZEN),
            .minMedals = fields.getInt(KEY_CLAN_MIN_MEDALS),
            .ladderIdentity = readLadderIdentity(fields.getJson(KEY_KESH_MAP_LADDER_IDENTITY)),
            .adminName = fields.getString(KEY_CLAN_ADMIN_NAME),
            .members = readList(fields, KEY_CLAN_MEMBERS, readClanMember),
            .onlineCount = fields.optInt(KEY_CLAN_ONLINE_COUNT),
            .role = WireWord<ClanRole>::read(fields.getString(KEY_CLAN_ROLE))};
}

TypedObject clanMemberFields(const ClanMember& member) {
    return {{KEY_DB_USER_ID, member.userId},
            {KEY_DB_USERNAME, member.username},
            {KEY_PLAYER_TAG, member.playerTag},
            {KEY_CLAN_ROLE, member.role.word()},
            {KEY_ACCOUNT_LEVEL, member.accountLevel},
            {KEY_MEDAL, member.medal},
            {KEY_ONLINE, member.online}};
}

// Each depth adds to the one before and returns early, so the place where a field is added decides
// which messages carry it. Any depth but the first two gets everything.
TypedObject clanFields(const Clan& clan, ClanDepth depth) {
    TypedObject fields{{KEY_CLAN_ID, clan.id},
                       {KEY_CLAN_TAG, clan.tag},
                       {KEY_CLAN_NAME, clan.name},
                       {KEY_CLAN_BADGE_ID, clan.badgeId},
                       {KEY_CLAN_FRAME_ID, clan.frameId},
                       {KEY_CLAN_TYPE, clan.type.word()}};
    // Read back by `readClan`, a clan of this depth has level 1, 0 xp and no member count.
    if (depth == ClanDepth::Identity)
        return fields;
    // A count that is absent goes out as 0, so after a round trip an unknown count can no longer
    // be told from a real zero.
    fields.merge({{KEY_CLAN_DESCRIPTION, clan.description},
                  {KEY_CLAN_MEMBER_COUNT, clan.memberCount.value_or(0)},
                  {KEY_CLAN_MEMBER_CAP, clan.memberCap.value_or(0)},
                  {KEY_CLAN_LEVEL, clan.level},
                  {KEY_CLAN_XP, clan.xp},
                  {KEY_CLAN_IS_FROZEN, clan.isFrozen},
                  {KEY_CLAN_MIN_MEDALS, clan.minMedals}});
    if (clan.ladderIdentity)
        fields.put(KEY_KESH_MAP_LADDER_IDENTITY, toJson(ladderIdentityDocument(*clan.ladderIdentity)));
    if (depth == ClanDepth::Summary)
        return fields;
    if (!clan.adminName.empty())
        fields.put(KEY_CLAN_ADMIN_NAME, clan.adminName);
    // The list is put even when the clan has no members, unlike the leader's name, which is left
    // out when empty.
    TypedArray members;
    for (const ClanMember& member : clan.members)
        members.push_back(clanMemberFields(member));
    // This role shares its key with the role in each member's fields; they do not clash, as each
    // member is an object of its own within the list.
    return fields.put(KEY_CLAN_MEMBERS, members)
        .put(KEY_CLAN_ONLINE_COUNT, clan.onlineCount.value_or(0))
        .put(KEY_CLAN_ROLE, clan.role.word());
}

}  // namespace brannoc
