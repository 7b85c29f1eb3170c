/*
 * Writes and reads the answers about clans: a player's standing, who is online, lists and
 * profiles, the blacklist, and the outcome of an action or an invitation. Optionals keep a part
 * that the answer does not mention apart from one that is empty or zero. The standing and the push
 * of join requests both go through `clanOutcomeFields`, so requests have the same form in each. A
 * clan goes out as a roster in a standing or profile, a summary in a list and an identity in an
 * outcome. The echoed actions and an outcome's gems are read here but not written.
 */
#include "protocol/ClanAnswers.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Inbox.h"
#include "protocol/PlayerStats.h"
#include "protocol/ReadNested.h"

namespace brannoc {
namespace {

/// The list under the key; nothing where the answer has none.
template <class Read>
auto readListIfPresent(const TypedObject& fields, std::string_view key, Read read) {
    // The test for the key tells an empty list, which says that there are none, from an answer
    // that does not speak of them.
    return fields.has(key) ? std::optional(readList(fields, key, read)) : std::nullopt;
}

// A name outside the enum's table gives nothing, not some default action, so a caller has to
// handle an answer without one.
template <typename Enum>
std::optional<Enum> echoedAction(const TypedObject& fields) {
    return fromWireName<Enum>(fields.getString(KEY_ACTION));
}

// Writes only the id, the name and the tag. The blacklist's readers use the general
// `readClanMember` all the same, so whatever else a `ClanMember` holds does not survive the trip.
TypedObject playerIdentityFields(const ClanMember& player) {
    return {{KEY_DB_USER_ID, player.userId}, {KEY_DB_USERNAME, player.username}, {KEY_PLAYER_TAG, player.playerTag}};
}

}  // namespace

ClanStanding readClanStanding(const TypedObject& fields) {
    // The required level and the wait have fallbacks of their own: a standing written without a
    // clan lacks the wait's key and reads back with `DEFAULT_WAIT_HOURS`. `hasClan` and `clan` are
    // read independently, so code that needs the clan must test `clan` itself.
    return {.unlocked = fields.getBool(KEY_UNLOCKED),
            .hasClan = fields.getBool(KEY_HAS_CLAN),
            .requiredLevel = fields.getInt(KEY_REQUIRED_LEVEL, CLAN_UNLOCK_LEVEL),
            .createCost = fields.getInt(KEY_CLAN_CREATE_COST),
            .renameCost = fields.getInt(KEY_CLAN_RENAME_COST),
            .cooldownRemaining = fields.getInt(KEY_COOLDOWN_REMAINING),
            .clan = readNested(fields, KEY_CLAN, readClan),
            .role = WireWord<ClanRole>::read(fields.getString(KEY_CLAN_ROLE)),
            .benefitsRemainingSeconds = fields.getInt(KEY_CLAN_BENEFITS_REMAINING_SECONDS),
            .benefitsWaitHours = fields.getInt(KEY_CLAN_BENEFITS_WAIT_HOURS, ClanStanding::DEFAULT_WAIT_HOURS),
            .pendingJoinRequest = readNested(fields, KEY_CLAN_JOIN_REQUEST, readClanJoinRequest),
            .joinRequests = readListIfPresent(fields, KEY_CLAN_JOIN_REQUESTS, readClanJoinRequest),
            .blacklistCount = fields.optInt(CLAN_STATE_BLACKLIST_COUNT)};
}

TypedObject clanStandingFields(const ClanStanding& standing) {
    TypedObject fields{{KEY_SUCCESS, true},
                       {KEY_UNLOCKED, standing.unlocked},
                       {KEY_HAS_CLAN, standing.hasClan},
                       {KEY_REQUIRED_LEVEL, standing.requiredLevel},
                       {KEY_CLAN_CREATE_COST, standing.createCost},
                       {KEY_CLAN_RENAME_COST, standing.renameCost},
                       {KEY_COOLDOWN_REMAINING, standing.cooldownRemaining}};
    // The role and the benefits depend on the clan record and not on `hasClan`: with the flag set
    // but no record, none of these four keys goes out.
    if (standing.clan) {
        fields.merge({{KEY_CLAN, clanFields(*standing.clan, ClanDepth::Roster)},
                      {KEY_CLAN_ROLE, standing.role.word()},
                      {KEY_CLAN_BENEFITS_REMAINING_SECONDS, standing.benefitsRemainingSeconds},
                      {KEY_CLAN_BENEFITS_WAIT_HOURS, standing.benefitsWaitHours}});
    }
    // The outcome passed here holds only the requests, so its writer adds no cooldown or costs
    // that could meet those already put in above.
    return fields
        .merge(clanOutcomeFields({.joinRequest = standing.pendingJoinRequest, .joinRequests = standing.joinRequests}))
        .putIf(CLAN_STATE_BLACKLIST_COUNT, standing.blacklistCount);
}

ClanPresence readClanPresence(const TypedObject& fields) {
    // Only a number counts as a count. `getInt` alone would give its fallback for a missing or
    // mistyped field, and an unknown count would pass for a real one.
    const std::optional<int> count =
        fields[KEY_CLAN_ONLINE_COUNT].isNumber() ? std::optional(fields.getInt(KEY_CLAN_ONLINE_COUNT)) : std::nullopt;
    return {fields.getLong(KEY_CLAN_ID), count, fields.getInts(KEY_CLAN_ONLINE_USER_IDS)};
}

TypedObject clanPresenceFields(const ClanPresence& presence) {
    TypedArray online;
    for (const int user : presence.onlineUserIds)
        online.emplace_back(user);
    // The list of ids is written even when empty, but the count only when known, so a reader can
    // tell "no ids" from "no count".
    TypedObject fields{{KEY_CLAN_ID, presence.clanId}, {KEY_CLAN_ONLINE_USER_IDS, online}};
    return fields.putIf(KEY_CLAN_ONLINE_COUNT, presence.onlineCount);
}

std::vector<Clan> readClanList(const TypedObject& fields) {
    return readList(fields, KEY_CLANS, readClan);
}

TypedObject clanListFields(const std::vector<Clan>& clans) {
    // The lambda fixes the depth, because `fieldsOfEach` hands its function the clan alone.
    return {{KEY_CLANS, fieldsOfEach(clans, [](const Clan& clan) { return clanFields(clan, ClanDepth::Summary); })}};
}

std::optional<Clan> readClanProfile(const TypedObject& fields) {
    return readNested(fields, KEY_CLAN, readClan);
}

TypedObject clanProfileFields(const Clan& clan) {
    return {{KEY_CLAN, clanFields(clan, ClanDepth::Roster)}};
}

ClanBlacklistPage readClanBlacklistPage(const TypedObject& fields) {
    // The player's fields and the time of the entry lie side by side in one object, as
    // `clanBlacklistPageFields` writes them, so both are read from the same entry.
    const auto readEntry = [](const TypedObject& entry) {
        return ClanBlacklistPage::Entry{readClanMember(entry), entry.getString(KEY_BLACKLIST_SINCE)};
    };
    return {fields.getLong(KEY_CLAN_ID), readListIfPresent(fields, KEY_BLACKLIST_ENTRIES, readEntry),
            readNested(fields, KEY_BLACKLIST_TARGET, readClanMember), echoedAction<BlacklistAction>(fields)};
}

TypedObject clanBlacklistPageFields(const ClanBlacklistPage& page) {
    TypedObject fields{{KEY_CLAN_ID, page.clanId}};
    // An engaged but empty list still puts its key, which the reader turns back into an empty
    // list; only a page that has no list leaves it out.
    if (page.entries) {
        fields.put(KEY_BLACKLIST_ENTRIES, fieldsOfEach(*page.entries, [](const ClanBlacklistPage::Entry& entry) {
                       return playerIdentityFields(entry.player).put(KEY_BLACKLIST_SINCE, entry.createdAt);
                   }));
    }
    if (page.target)
        fields.put(KEY_BLACKLIST_TARGET, playerIdentityFields(*page.target));
    return fields;
}

ClanOutcome readClanOutcome(const TypedObject& fields) {
    // A reason code that is not among the verdict's names leaves the verdict empty, so an empty
    // verdict does not prove success. The cooldown and the costs are optional here, unlike in a
    // standing, so that silence about a cost is not taken for a cost of 0.
    return {.clan = readNested(fields, KEY_CLAN, readClan),
            .joinRequest = readNested(fields, KEY_CLAN_JOIN_REQUEST, readClanJoinRequest),
            .joinRequests = readListIfPresent(fields, KEY_CLAN_JOIN_REQUESTS, readClanJoinRequest),
            .verdict = fromWireName<ClanJoinVerdict>(fields.getString(KEY_REASON_CODE)),
            .gems = fields.optInt(KEY_GEM),
            .cooldownRemaining = fields.optInt(KEY_COOLDOWN_REMAINING),
            .createCost = fields.optInt(KEY_CLAN_CREATE_COST),
            .renameCost = fields.optInt(KEY_CLAN_RENAME_COST)};
}

TypedObject clanOutcomeFields(const ClanOutcome& outcome) {
    // Each part is written only where it is set, which lets the standing and the push fill in just
    // the requests and reuse this. A gem total set in the outcome is not written.
    TypedObject fields;
    if (outcome.clan)
        fields.put(KEY_CLAN, clanFields(*outcome.clan, ClanDepth::Identity));
    if (outcome.joinRequest)
        fields.put(KEY_CLAN_JOIN_REQUEST, clanJoinRequestFields(*outcome.joinRequest));
    if (outcome.joinRequests)
        fields.put(KEY_CLAN_JOIN_REQUESTS, fieldsOfEach(*outcome.joinRequests, clanJoinRequestFields));
    if (outcome.verdict)
        fields.put(KEY_REASON_CODE, wireName(*outcome.verdict));
    return fields.putIf(KEY_COOLDOWN_REMAINING, outcome.cooldownRemaining)
        .putIf(KEY_CLAN_CREATE_COST, outcome.createCost)
        .putIf(KEY_CLAN_RENAME_COST, outcome.renameCost);
}

TypedObject clanJoinRequestPushFields(const std::vector<ClanJoinRequest>& requests) {
    // The list is always set here, so an empty one goes out as an empty list and tells the
    // receiver that no requests are left.
    return TypedObject{{KEY_SUCCESS, true}}.merge(clanOutcomeFields({.joinRequests = requests}));
}

ClanInviteOutcome readClanInviteOutcome(const TypedObject& fields) {
    // These values are matched to the record's members by position, so their order must follow the
    // declaration; both ids after the first are longs, and swapping them would still compile.
    return {fields.optInt(KEY_TARGET_USER_ID), fields.optLong(KEY_CLAN_INVITE_ID), fields.optLong(KEY_CAMPAIGN_ID),
            readNested(fields, KEY_CLAN_INVITE, readClanInvite), echoedAction<ClanInviteReply>(fields)};
}

TypedObject clanInviteOutcomeFields(const ClanInviteOutcome& outcome) {
    TypedObject fields;
    fields.putIf(KEY_TARGET_USER_ID, outcome.targetUserId)
        .putIf(KEY_CLAN_INVITE_ID, outcome.inviteId)
        .putIf(KEY_CAMPAIGN_ID, outcome.campaignId);
    // The ids stand beside the nested invitation, so an outcome can name an invitation without
    // carrying it.
    return outcome.invite ? fields.put(KEY_CLAN_INVITE, clanInviteFields(*outcome.invite)) : fields;
}

}  // namespace brannoc
