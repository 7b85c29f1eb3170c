#pragma once

// The player's friends, blocked players and friend requests, as the server last told them. It changes nothing by
// itself: what is asked through `FriendTraffic` shows once the server has sent the lists again.

#include "client/server/traffic/FriendTraffic.h"

#include <map>

namespace brannoc {

struct BattleInvitation;

struct BuddyData {
    /// A record that is older than the last one changes only the block and the battalion.
    void apply(const FriendRecord& record);
    /// Whether an invitation can reach them now.
    bool isAvailable() const { return isOnline && !isBlocked && !inBattle; }

    int id = -1;
    std::string name;
    std::string playerTag;
    std::string clanName;
    std::string clanTag;
    bool isOnline = false;
    bool isBlocked = false;
    bool inBattle = false;
    std::string mode;
    int arena = -1;
    std::string lastSeenAt;
    std::int64_t presenceRevision = -1;
};

struct BuddyListChange {
    /// "reset", "loading", "load_failed", "friend_list", "blocked_list", or for one user "presence" or "profile".
    std::string reason;
    /// The user whose presence or profile changed; 0 for the others.
    int userId = 0;
};
/// The friends, the blocked players or the state of their loading have changed.
inline constexpr EventType<BuddyListChange> BUDDY_LIST_UPDATED{"BUDDY_LIST_UPDATED"};
/// The requests have changed: one of them, or all when the payload has no action.
inline constexpr EventType<FriendRequest> BUDDY_PENDING_UPDATED{"BUDDY_PENDING_UPDATED"};
inline constexpr EventType<FriendResult> BUDDY_ERROR{"BUDDY_ERROR"};

class BuddyManager final : public EventDispatcher {
public:
    static BuddyManager& instance();
    BuddyManager();

    const std::vector<BuddyData>& buddies() const { return _state.buddies; }
    const std::vector<BuddyData>& blockedUsers() const { return _state.blockedUsers; }
    const std::vector<FriendRequest>& incomingRequests() const { return _state.incoming; }
    const std::vector<FriendRequest>& outgoingRequests() const { return _state.outgoing; }
    /// Null for one who is no friend. It holds until the next list.
    const BuddyData* getBuddyById(int userId) const;
    bool hasOutgoingRequest(int userId, std::string_view playerTag) const;

    /// A list has arrived. It stays while a newer one loads, or fails to.
    bool isListReady() const { return _state.listReady; }
    bool isListLoading() const { return _state.load == Load::AwaitingPush || _state.load == Load::Requested; }
    bool listLoadFailed() const { return _state.load == Load::Failed; }
    /// Gives the server time to push the list, and then asks for it. Only the first call of a login counts.
    void ensureFriendList();
    void requestFriendList();
    /// Asks for all three lists.
    void loadSocialState();

    /// Battle data that reaches the lobby now is that of a friendly battle.
    bool isFriendlyBattlePending() const { return _state.friendlyBattlePending; }
    void clearFriendlyBattlePending() { _state.friendlyBattlePending = false; }
    void replyToFriendlyBattleInvitation(const BattleInvitation& invitation, bool accept);

private:
    enum class Load { NotBegun, AwaitingPush, Requested, Done, Failed };

    struct State {
        std::vector<BuddyData> buddies;
        std::vector<BuddyData> blockedUsers;
        std::vector<FriendRequest> incoming;
        std::vector<FriendRequest> outgoing;
        /// The last presence of each user, for when it overtakes the list that brings them.
        std::map<int, FriendRecord> presences;
        Load load = Load::NotBegun;
        bool listReady = false;
        bool friendlyBattlePending = false;
    };

    void reset();
    void setLoad(Load load);
    void onFriendList(const SocialList<FriendRecord>& list);
    BuddyData mergeFriend(const FriendRecord& record);
    void onBlockList(const SocialList<FriendRecord>& list);
    void onPresence(const FriendRecord& record);
    void onProfile(const FriendRecord& record);
    bool applyToKnownUser(const FriendRecord& record, const char* reason);
    void onResult(const FriendResult& result);
    void onRequestUpdate(const FriendResult& result);
    void onRequestList(const SocialList<FriendRequest>& list);

    State _state;
    Timer _listTimer;
};

}  // namespace brannoc
