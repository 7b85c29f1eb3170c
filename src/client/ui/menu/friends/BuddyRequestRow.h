#pragma once

/// A waiting friend request, with the buttons that answer or withdraw it.

#include "client/server/traffic/FriendTraffic.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class BuddyRequestRow final : public LayoutGroup {
public:
    BuddyRequestRow(const FriendRequest& request, double width, bool isIncoming);

private:
    using Sender = void (FriendTraffic::*)(std::string_view);

    void addButton(std::string_view key, const char* style, const char* sound, Sender send);

    std::string _playerTag;
};

}  // namespace brannoc
