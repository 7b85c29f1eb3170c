#pragma once

// Requests for friendship. Two that cross make friends at once, and residents accept after a moment.

#include "localserver/Feature.h"
#include "protocol/Friends.h"

namespace brannoc::localserver {

class Friends;

class FriendRequests final : public Feature {
public:
    explicit FriendRequests(Server& server);

private:
    TypedObject ask(const Request& request);
    /// Ends the request between the sender of `request` and the player whom it names.
    TypedObject settle(const Request& request, FriendRequestAction action);
    void close(UserId sender, UserId receiver, FriendRequestAction action);
    void letResidentAccept(UserId sender, UserId resident);

    bool isWaiting(UserId sender, UserId receiver);
    bool hasRoom(UserId user);
    TypedObject update(UserId other, FriendRequestAction action);
    /// Of the other player, as it stood at that time.
    FriendRequest request(UserId other, FriendRequestAction action, Millis at);
    TypedObject list(UserId user);

    Friends& _friends;
};

}  // namespace brannoc::localserver
