/*
 * Writes and reads the player that a request is about: the writer sends at most one of the two
 * keys, while the reader accepts either or both.
 */
#include "protocol/PlayerTarget.h"

#include "platform/net/TypedObject.h"
#include "protocol/ActionKeys.h"

namespace brannoc {

TypedObject playerTargetFields(const PlayerTarget& target) {
    if (target.userId > 0)
        return {{KEY_TARGET_USER_ID, target.userId}};
    return target.tag.empty() ? TypedObject() : TypedObject{{KEY_TARGET_PLAYER_TAG, target.tag}};
}

std::optional<PlayerTarget> readPlayerTarget(const TypedObject& fields) {
    // Presence decides, not value: an id sent as 0 still gives a target.
    if (!fields.has(KEY_TARGET_USER_ID) && !fields.has(KEY_TARGET_PLAYER_TAG))
        return std::nullopt;
    return PlayerTarget{fields.getInt(KEY_TARGET_USER_ID), fields.getString(KEY_TARGET_PLAYER_TAG)};
}

}  // namespace brannoc
