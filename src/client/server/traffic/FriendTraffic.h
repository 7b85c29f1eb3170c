#pragma once

// Friends and friend requests.

#include "client/server/hub/Traffic.h"

namespace brannoc {

class FriendTraffic final : public Traffic {
public:
    void requestFriendRequestAccept(std::string_view buddyName);
    void requestFriendRequestDecline(std::string_view buddyName);
    void requestFriendRequestCancel(std::string_view buddyName);
    void requestFriendRequestList();

private:
    void answerFriendRequest(std::string_view request, std::string_view buddyName);
};

}  // namespace brannoc
