/*
 * Turns each clan request into wire fields and back, in pairs: a writer builds what the client
 * sends, and its reader takes the same keys out into the same record. Writers mostly leave out a
 * part that says nothing, and readers turn the gap into nothing or a fallback, so a pair must
 * change together. A founding is the settings' fields plus the name of a rename, so a change to
 * either reaches it too.
 */
#include "protocol/ClanRequests.h"

#include "platform/net/TypedObject.h"
#include "protocol/ActionKeys.h"
#include "protocol/Clans.h"
#include "protocol/ReadNested.h"

#include <array>

namespace brannoc {
namespace {

// The enum chooses the name table, so the one action key is matched against a different closed set
// in each reader that calls this.
template <typename Enum>
std::optional<Enum> actionOf(const TypedObject& fields) {
    return fromWireName<Enum>(fields.getString(KEY_ACTION));
}

}  // namespace

TypedObject clanReferenceFields(const ClanReference& clan) {
    // At most one key goes out: id 7 with a tag sends the id alone, id 0 sends the tag, and
    // neither gives an empty object.
    if (clan.id > 0)
        return {{KEY_CLAN_ID, clan.id}};
    return clan.tag.empty() ? TypedObject() : TypedObject{{KEY_CLAN_TAG, clan.tag}};
}

ClanReference readClanReference(const TypedObject& fields) {
    return {fields.getLong(KEY_CLAN_ID), fields.getString(KEY_CLAN_TAG)};
}

TypedObject clanSearchFields(std::string_view query) {
    return {{KEY_QUERY, query}};
}

std::string readClanSearch(const TypedObject& fields) {
    return fields.getString(KEY_QUERY);
}

WireKeys clanSearchEcho() {
    // Static storage keeps the array alive after the return, for a result that may only view it.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_QUERY};
    return KEYS;
}

TypedObject clanSettingsFields(const ClanSettings& settings) {
    TypedObject fields;
    return fields.putIf(KEY_CLAN_DESCRIPTION, settings.description)
        .putIf(KEY_CLAN_BADGE_ID, settings.badgeId)
        .putIf(KEY_CLAN_FRAME_ID, settings.frameId)
        .putIf(KEY_CLAN_TYPE, settings.type ? std::optional(settings.type->word()) : std::nullopt);
}

ClanSettings readClanSettings(const TypedObject& fields) {
    // Every member is filled from the fields, so the record's defaults do not step in: an absent
    // type stays nothing instead of becoming Open.
    const std::optional<std::string> type = readText(fields, KEY_CLAN_TYPE);
    return {readText(fields, KEY_CLAN_DESCRIPTION), readText(fields, KEY_CLAN_BADGE_ID),
            readText(fields, KEY_CLAN_FRAME_ID), type ? std::optional(WireWord<ClanType>::read(*type)) : std::nullopt};
}

TypedObject clanFoundingFields(const ClanFounding& founding) {
    return clanSettingsFields(founding.settings).put(KEY_CLAN_NAME, founding.name);
}

ClanFounding readClanFounding(const TypedObject& fields) {
    return {readClanName(fields), readClanSettings(fields)};
}

TypedObject clanNameFields(std::string_view name) {
    return {{KEY_CLAN_NAME, name}};
}

std::string readClanName(const TypedObject& fields) {
    return fields.getString(KEY_CLAN_NAME);
}

TypedObject clanJoinResolutionFields(const ClanJoinResolution& resolution) {
    // The id is written even when it is 0, unlike in a cancellation; only the decision can be
    // missing.
    TypedObject fields{{KEY_CLAN_JOIN_REQUEST_ID, resolution.requestId}};
    return resolution.decision ? fields.put(KEY_ACTION, wireName(*resolution.decision)) : fields;
}

ClanJoinResolution readClanJoinResolution(const TypedObject& fields) {
    return {fields.getLong(KEY_CLAN_JOIN_REQUEST_ID), actionOf<ClanJoinDecision>(fields)};
}

TypedObject clanJoinCancelFields(std::int64_t requestId) {
    return requestId > 0 ? TypedObject{{KEY_CLAN_JOIN_REQUEST_ID, requestId}} : TypedObject();
}

TypedObject clanInviteResolutionFields(const ClanInviteResolution& resolution) {
    TypedObject fields{{KEY_CLAN_INVITE_ID, resolution.inviteId}};
    return resolution.reply ? fields.put(KEY_ACTION, wireName(*resolution.reply)) : fields;
}

ClanInviteResolution readClanInviteResolution(const TypedObject& fields) {
    return {fields.getLong(KEY_CLAN_INVITE_ID), actionOf<ClanInviteReply>(fields)};
}

WireKeys clanInviteResolutionEcho() {
    static constexpr std::array<std::string_view, 2> KEYS{KEY_CLAN_INVITE_ID, KEY_ACTION};
    return KEYS;
}

TypedObject clanTargetFields(int userId) {
    return {{KEY_TARGET_USER_ID, userId}};
}

int readClanTarget(const TypedObject& fields) {
    return fields.getInt(KEY_TARGET_USER_ID);
}

WireKeys clanInviteEcho() {
    static constexpr std::array<std::string_view, 1> KEYS{KEY_TARGET_USER_ID};
    return KEYS;
}

TypedObject clanBlacklistFields(const ClanBlacklistRequest& request) {
    TypedObject fields;
    // The three parts are tested separately, so an id and a tag can go together. A default request
    // sends its action alone.
    if (request.action)
        fields.put(KEY_ACTION, wireName(*request.action));
    if (request.targetUserId > 0)
        fields.put(KEY_TARGET_USER_ID, request.targetUserId);
    if (!request.targetTag.empty())
        fields.put(KEY_TARGET_PLAYER_TAG, request.targetTag);
    return fields;
}

ClanBlacklistRequest readClanBlacklistRequest(const TypedObject& fields) {
    // An absent action reads as nothing, not as the record's default of List.
    return {actionOf<BlacklistAction>(fields), fields.getInt(KEY_TARGET_USER_ID),
            fields.getString(KEY_TARGET_PLAYER_TAG)};
}

WireKeys clanBlacklistEcho() {
    static constexpr std::array<std::string_view, 1> KEYS{KEY_ACTION};
    return KEYS;
}

}  // namespace brannoc
