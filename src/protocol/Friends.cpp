/*
 * Converts players, friend records and friend requests between their structs and the wire's
 * fields, for lists as well as for single answers. The identity that records and requests share is
 * read and written by one pair of functions, and the other readers and writers build on it. A part
 * that is not known stays an empty optional and its key is left out, so a receiver can tell "not
 * said" from false or 0. Lists go under the wire name of their FriendList value, and the same name
 * finds them again when read.
 */
#include "protocol/Friends.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/ClanKinds.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/PlayerStats.h"
#include "protocol/ReadNested.h"

namespace brannoc {
namespace {

// Adds to the fields it is given and returns them, so that a caller can chain on.
// friendRecordFields needs this, as it puts other keys before the identity.
TypedObject& putIdentity(TypedObject& fields, const PlayerIdentity& player) {
    return fields.putIf(KEY_DB_USER_ID, player.userId)
        .putIf(KEY_DB_USERNAME, player.username)
        .putIf(KEY_PLAYER_TAG, player.playerTag);
}

// Serves both forms of a request: a row of a list passes no success and so carries no such key,
// while an answer passes true.
TypedObject requestFields(const FriendRequest& request, std::optional<bool> success) {
    TypedObject fields = playerIdentityFields(request);
    fields.putIf(KEY_SUCCESS, success);
    // An action that could not be read is left out rather than sent as an empty word. The
    // timestamp is put in either case, even when it is empty.
    if (request.action)
        fields.put(KEY_ACTION, wireName(*request.action));
    return fields.put(KEY_TIMESTAMP, request.timestamp);
}

}  // namespace

// An id of 7 with the name "Ann" gives "7"; without the id, "Ann"; with an empty name and the tag
// "T1", "T1". A player first known by name gets another key once merge brings the id, so anything
// filed under the old key must be filed anew.
std::string PlayerIdentity::key() const {
    if (userId)
        return std::to_string(*userId);
    return username && !username->empty() ? *username : playerTag.value_or("");
}

// Never clears a part: what the other lacks stays as it was. A part that is present but empty
// still counts, so a username of "" replaces "Ann".
void PlayerIdentity::merge(const PlayerIdentity& other) {
    if (other.userId)
        userId = other.userId;
    if (other.username)
        username = other.username;
    if (other.playerTag)
        playerTag = other.playerTag;
}

PlayerIdentity readPlayerIdentity(const TypedObject& fields) {
    // The values fill the members by position. The name and the tag have the same type, so
    // swapping them here or in the struct would still compile.
    return {fields.optInt(KEY_DB_USER_ID), fields.optString(KEY_DB_USERNAME), fields.optString(KEY_PLAYER_TAG)};
}

FriendRecord readFriendRecord(const TypedObject& fields) {
    FriendRecord record;
    // Assigns the base part alone; the record's own fields are filled one by one below.
    static_cast<PlayerIdentity&>(record) = readPlayerIdentity(fields);
    record.clanName = fields.optString(KEY_CLAN_NAME);
    record.clanTag = fields.optString(KEY_CLAN_TAG);
    record.isOnline = fields.optBool(KEY_ONLINE);
    record.inBattle = fields.optBool(KEY_IN_BATTLE);
    record.mode = fields.optString(KEY_MODE);
    record.arena = fields.optInt(KEY_ARENA);
    record.lastSeenAt = fields.optString(KEY_LAST_SEEN_AT);
    record.presenceRevision = fields.optLong(KEY_PRESENCE_REVISION);
    record.isBlockedByMe = fields.optBool(KEY_IS_BLOCKED_BY_ME);
    record.clanId = fields.optLong(KEY_CLAN_ID);
    record.clanBadgeId = fields.optString(KEY_CLAN_BADGE_ID);
    record.clanFrameId = fields.optString(KEY_CLAN_FRAME_ID);
    // The type stays empty when the answer names none. Otherwise it is kept as a WireWord, from
    // which friendRecordFields writes the word back.
    if (const std::optional<std::string> type = fields.optString(KEY_CLAN_TYPE))
        record.clanType = WireWord<ClanType>::read(*type);
    record.medal = fields.optInt(KEY_MEDAL);
    record.success = fields.optBool(KEY_SUCCESS);
    record.messageId = fields.optString(KEY_MESSAGE_ID);
    return record;
}

FriendRequest readFriendRequest(const TypedObject& fields) {
    FriendRequest request;
    static_cast<PlayerIdentity&>(request) = readPlayerIdentity(fields);
    request.timestamp = fields.getString(KEY_TIMESTAMP);
    request.action = fromWireName<FriendRequestAction>(fields.getString(KEY_ACTION));
    return request;
}

std::vector<FriendRecord> readFriendRecords(const TypedObject& answer, FriendList list) {
    return readList(answer, wireName(list), readFriendRecord);
}

std::vector<FriendRequest> readFriendRequests(const TypedObject& answer) {
    return readList(answer, wireName(FriendList::Requests), readFriendRequest);
}

bool carriesFriendList(const TypedObject& answer, FriendList list) {
    // Tells a list that is missing from one that is there but empty, which the vector from
    // readFriendRecords cannot show.
    return answer[wireName(list)].isArray();
}

TypedObject playerIdentityFields(const PlayerIdentity& player) {
    TypedObject fields;
    return putIdentity(fields, player);
}

// A friend's clan's name and tag come first: the server says them even of a player outside any clan, so that the
// client forgets those of a clan left.
TypedObject friendRecordFields(const FriendRecord& record) {
    TypedObject fields;
    fields.putIf(KEY_CLAN_NAME, record.clanName)
        .putIf(KEY_CLAN_TAG, record.clanTag)
        .putIf(KEY_IS_BLOCKED_BY_ME, record.isBlockedByMe);
    // The clan type is kept as a WireWord but sent as its word, so the word is wrapped in an
    // optional of its own to let putIf skip it when there is no type.
    return putIdentity(fields, record)
        .putIf(KEY_CLAN_ID, record.clanId)
        .putIf(KEY_CLAN_BADGE_ID, record.clanBadgeId)
        .putIf(KEY_CLAN_FRAME_ID, record.clanFrameId)
        .putIf(KEY_CLAN_TYPE, record.clanType ? std::optional(record.clanType->word()) : std::nullopt)
        .putIf(KEY_ONLINE, record.isOnline)
        .putIf(KEY_IN_BATTLE, record.inBattle)
        .putIf(KEY_PRESENCE_REVISION, record.presenceRevision)
        .putIf(KEY_MODE, record.mode)
        .putIf(KEY_ARENA, record.arena)
        .putIf(KEY_LAST_SEEN_AT, record.lastSeenAt)
        .putIf(KEY_MEDAL, record.medal)
        .putIf(KEY_SUCCESS, record.success)
        .putIf(KEY_MESSAGE_ID, record.messageId);
}

TypedObject friendRequestFields(const FriendRequest& request) {
    return requestFields(request, std::nullopt);
}

TypedObject friendRequestUpdateFields(const FriendRequest& request) {
    // Success is true for a declined or canceled request too: it does not say how the request
    // ended, which is what KEY_ACTION tells.
    return requestFields(request, true);
}

TypedObject friendListFields(FriendList list, const std::vector<FriendRecord>& records) {
    TypedArray rows;
    for (const FriendRecord& record : records)
        rows.push_back(friendRecordFields(record));
    // With no records the key is still put, with an empty array, so that carriesFriendList accepts
    // the answer.
    return {{KEY_SUCCESS, true}, {wireName(list), rows}};
}

TypedObject friendRequestListFields(const std::vector<FriendRequest>& requests) {
    TypedArray list;
    for (const FriendRequest& request : requests)
        list.push_back(friendRequestFields(request));
    return {{KEY_SUCCESS, true}, {wireName(FriendList::Requests), list}};
}

TypedObject blockAnswerFields(const PlayerIdentity& player, BlockAction action) {
    // Unlike the lists, this puts no KEY_SUCCESS itself.
    return playerIdentityFields(player).put(KEY_ACTION, wireName(action));
}

TypedObject buddyNameFields(std::string_view nameOrTag) {
    return {{KEY_BUDDY_NAME, nameOrTag}};
}

std::string readBuddyName(const TypedObject& fields) {
    return fields.getString(KEY_BUDDY_NAME);
}

}  // namespace brannoc
