#pragma once

// Friends, blocked players and friend requests. Views use BuddyManager, which keeps what these events tell.

#include "client/server/hub/Traffic.h"
#include "protocol/Friends.h"
#include "protocol/Outcome.h"

namespace brannoc {

/// A failed list is empty.
template <class Record>
struct SocialList {
    bool success = false;
    std::vector<Record> records;
};
inline constexpr EventType<SocialList<FriendRecord>> FRIEND_LIST{"FRIEND_LIST"};
inline constexpr EventType<SocialList<FriendRecord>> FRIEND_BLOCK_LIST{"FRIEND_BLOCK_LIST"};
inline constexpr EventType<SocialList<FriendRequest>> FRIEND_REQUEST_LIST{"FRIEND_REQUEST_LIST"};

inline constexpr EventType<FriendRecord> FRIEND_PRESENCE{"FRIEND_PRESENCE"};
inline constexpr EventType<FriendRecord> FRIEND_PROFILE_UPDATED{"FRIEND_PROFILE_UPDATED"};

struct FriendResult : Outcome {
    /// Whom it concerns, and what was done.
    FriendRequest subject;
};
inline constexpr EventType<FriendResult> FRIEND_REMOVE_RESULT{"FRIEND_REMOVE_RESULT"};
/// Of an unblocking too.
inline constexpr EventType<FriendResult> FRIEND_BLOCK_RESULT{"FRIEND_BLOCK_RESULT"};
/// The answer to anything done with a request, by either side.
inline constexpr EventType<FriendResult> FRIEND_REQUEST_UPDATE{"FRIEND_REQUEST_UPDATE"};

/// Nothing is sent for an empty name.
class FriendTraffic final : public Traffic {
public:
    static FriendTraffic& instance();
    FriendTraffic();

    /// Says whether the request left.
    bool requestFriendList();
    void requestFriendBlockList();
    void requestFriendRequestList();

    // By user name.
    void requestFriendRemove(std::string_view buddyName);
    void requestFriendBlock(std::string_view buddyName);
    void requestFriendUnblock(std::string_view buddyName);

    // By user name or tag.
    void requestFriendRequestSend(std::string_view buddyName);
    void requestFriendRequestAccept(std::string_view buddyName);
    void requestFriendRequestDecline(std::string_view buddyName);
    void requestFriendRequestCancel(std::string_view buddyName);

private:
    /// A list that must be held as a list fails without it; the others then read as empty.
    template <class Record, class Read>
    void relayList(std::string_view response, const EventType<SocialList<Record>>& event, FriendList list, Read read,
                   bool needsList = false);
    void changeFriend(std::string_view request, std::string_view buddyName);
    void changeRequest(std::string_view request, std::string_view buddyName);
};

}  // namespace brannoc
