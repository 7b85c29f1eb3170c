#pragma once

// Friendships, blocks and presence. Residents are always online and never in a battle.

#include "localserver/Feature.h"
#include "protocol/Friends.h"

namespace brannoc::localserver {

class Friends final : public Feature {
public:
    explicit Friends(Server& server);

    bool areFriends(UserId one, UserId other);
    bool blocks(UserId user, UserId blocked);
    std::vector<UserId> friendsOf(UserId user);
    /// Makes them friends, and sends both their lists.
    void befriend(UserId one, UserId other);

    /// The id, the name and the tag.
    PlayerIdentity identityOf(UserId user);
    /// The player that a name or a tag stands for. Refuses an unknown one.
    UserId find(std::string_view nameOrTag);
    /// Why a host cannot invite this guest to a battle now, as a locale key; empty if they can.
    std::string_view obstacleToInviting(UserId host, UserId guest);
    /// Tells the player's friends of a new name or battalion.
    void announceProfile(UserId user);

    /// Who blocks, and whom.
    Hook<UserId, UserId> blockAdded;

private:
    TypedObject remove(const Request& request);
    TypedObject setBlocked(const Request& request, bool blocked);

    TypedObject friendList(UserId user);
    TypedObject blockList(UserId user);
    FriendRecord describe(UserId viewer, UserId user);
    FriendRecord presence(UserId viewer, UserId user);
    void announcePresence(UserId user);

    /// Rises with every presence that is told. Clients forget it with their connection.
    std::int64_t _presenceRevision = 0;
};

}  // namespace brannoc::localserver
