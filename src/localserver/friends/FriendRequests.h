#pragma once

// Requests for friendship. Two that cross make friends at once, and residents accept after a moment.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class Friends;

class FriendRequests final : public Feature {
public:
    explicit FriendRequests(Server& server);

private:
    TypedObject ask(const Request& request);
    /// Ends the request between the sender of `request` and the player whom it names.
    TypedObject settle(const Request& request, std::string_view action);
    void close(UserId sender, UserId receiver, std::string_view action);
    void letResidentAccept(UserId sender, UserId resident);

    bool isWaiting(UserId sender, UserId receiver);
    bool hasRoom(UserId user);
    TypedObject update(UserId other, std::string_view action);
    TypedObject list(UserId user);

    Friends& _friends;
};

}  // namespace brannoc::localserver
