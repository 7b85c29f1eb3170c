#pragma once

// What the server says of a friend or of a friend request. Any part may be missing, and missing is not false or 0.

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

class TypedObject;

struct PlayerIdentity {
    static PlayerIdentity read(const TypedObject& params);

    /// The id, else the name, else the tag; "" with none of them.
    std::string key() const;
    /// Takes what the other has.
    void merge(const PlayerIdentity& other);

    std::optional<int> userId = {};
    std::optional<std::string> username = {};
    std::optional<std::string> playerTag = {};
};

struct FriendRecord : PlayerIdentity {
    static FriendRecord read(const TypedObject& params);

    bool tellsPresence() const { return isOnline || inBattle; }

    std::optional<std::string> clanName = {};
    std::optional<std::string> clanTag = {};
    std::optional<bool> isOnline = {};
    std::optional<bool> inBattle = {};
    std::optional<std::string> mode = {};
    std::optional<int> arena = {};
    std::optional<std::string> lastSeenAt = {};
    /// A higher one is newer.
    std::optional<std::int64_t> presenceRevision = {};
    std::optional<bool> isBlockedByMe = {};
    std::optional<std::string> clanBadgeId = {};
    std::optional<std::string> clanFrameId = {};
    std::optional<int> medal = {};
    /// When the record is a whole answer.
    std::optional<bool> success = {};
    std::optional<std::string> messageId = {};
};

struct FriendRequest : PlayerIdentity {
    static FriendRequest read(const TypedObject& params);

    std::string timestamp;
    /// One of the words of protocol/Friends.h, or "".
    std::string action;
};

}  // namespace brannoc
