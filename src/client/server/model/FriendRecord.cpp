/*
 * Reads friends and friend requests from the server's objects, both starting with the same
 * `PlayerIdentity`. Fields that were not sent stay empty, which lets `merge` tell them from sent
 * ones.
 */
#include "client/server/model/FriendRecord.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Friends.h"
#include "protocol/Player.h"

namespace brannoc {

PlayerIdentity PlayerIdentity::read(const TypedObject& params) {
    return {params.optInt(KEY_DB_USER_ID), params.optString(KEY_DB_USERNAME), params.optString(KEY_PLAYER_TAG)};
}

// An empty name is passed over like a missing one: no id, name "" and tag "T1" give "T1". The key
// can change once a merge brings an id.
std::string PlayerIdentity::key() const {
    if (userId)
        return std::to_string(*userId);
    return username && !username->empty() ? *username : playerTag.value_or("");
}

// A part that was sent replaces the held one even if it is an empty text; a part that was not sent
// changes nothing.
void PlayerIdentity::merge(const PlayerIdentity& other) {
    if (other.userId)
        userId = other.userId;
    if (other.username)
        username = other.username;
    if (other.playerTag)
        playerTag = other.playerTag;
}

FriendRecord FriendRecord::read(const TypedObject& params) {
    // These values are matched to the fields by position, so their order must follow the struct's.
    // Many share a type, and a swap would compile unnoticed.
    return {PlayerIdentity::read(params),
            params.optString(KEY_CLAN_NAME),
            params.optString(KEY_CLAN_TAG),
            params.optBool(KEY_ONLINE),
            params.optBool(KEY_IN_BATTLE),
            params.optString(KEY_MODE),
            params.optInt(KEY_ARENA),
            params.optString(KEY_LAST_SEEN_AT),
            params.optLong(KEY_PRESENCE_REVISION),
            params.optBool(KEY_IS_BLOCKED_BY_ME),
            params.optString(KEY_CLAN_BADGE_ID),
            params.optString(KEY_CLAN_FRAME_ID),
            params.optInt(KEY_MEDAL),
            params.optBool(KEY_SUCCESS),
            params.optString(KEY_MESSAGE_ID)};
}

FriendRequest FriendRequest::read(const TypedObject& params) {
    return {PlayerIdentity::read(params), params.getString(KEY_TIMESTAMP), params.getString(KEY_ACTION)};
}

}  // namespace brannoc
