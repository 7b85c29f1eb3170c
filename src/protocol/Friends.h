#pragma once

// Friends, blocked players and friend requests as both ends read and write them. Who a player is to a profile's
// viewer is in Relationship.h, friendly battles and parties in FriendlyBattles.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/WireNames.h"
#include "protocol/WireWord.h"

namespace brannoc {

class TypedObject;
/// Of ClanKinds.h, which the records' readers and writers include.
enum class ClanType;

inline constexpr char FRIEND_REQUEST_INCOMING[] = "incoming";
inline constexpr char FRIEND_REQUEST_SENT[] = "sent";
/// What a list calls a request that was sent.
inline constexpr char FRIEND_REQUEST_OUTGOING[] = "outgoing";
inline constexpr char FRIEND_REQUEST_ACCEPTED[] = "accepted";
inline constexpr char FRIEND_REQUEST_DECLINED[] = "declined";
inline constexpr char FRIEND_REQUEST_CANCELED[] = "canceled";

/// Why the server refuses a friend request or a change to the lists; each name is also the key of its text. The client
/// acts on `RequestAlreadySent`, which leaves the request waiting, and shows the others.
enum class FriendRefusal {
    RequestSelf,
    AlreadyFriends,
    RequestFailed,
    RequestAlreadySent,
    ListFull,
    RequestGone,
    NotAFriend,
    Error
};
template <>
struct WireNames<FriendRefusal> {
    static constexpr auto NAMES = wireTable<FriendRefusal::Error>(
        "buddy_request_self", "buddy_already_friends", "buddy_request_failed", "buddy_request_already_sent",
        "buddy_list_full", "buddy_request_gone", "buddy_not_a_friend", "buddy_error");
};

inline constexpr char FRIEND_BLOCKED[] = "blocked";
inline constexpr char FRIEND_UNBLOCKED[] = "unblocked";

/// Where a friend request stands, under `KEY_ACTION`: an answer says that one came in, was sent or was settled; a
/// list says which way each waiting one goes, incoming or outgoing.
enum class FriendRequestAction { Incoming, Sent, Outgoing, Accepted, Declined, Canceled };
template <>
struct WireNames<FriendRequestAction> {
    static constexpr auto NAMES = wireTable<FriendRequestAction::Canceled>(
        FRIEND_REQUEST_INCOMING, FRIEND_REQUEST_SENT, FRIEND_REQUEST_OUTGOING, FRIEND_REQUEST_ACCEPTED,
        FRIEND_REQUEST_DECLINED, FRIEND_REQUEST_CANCELED);
};

/// What the answer to a block or an unblock says was done, under `KEY_ACTION`.
enum class BlockAction { Blocked, Unblocked };
template <>
struct WireNames<BlockAction> {
    static constexpr auto NAMES = wireTable<BlockAction::Unblocked>(FRIEND_BLOCKED, FRIEND_UNBLOCKED);
};

// The records. Any part may be missing, and missing is not false or 0: a client keeps what a record leaves out.

struct PlayerIdentity {
    bool operator==(const PlayerIdentity&) const = default;

    /// The id, else the name, else the tag; "" with none of them.
    std::string key() const;
    /// Takes what the other has.
    void merge(const PlayerIdentity& other);

    std::optional<int> userId = {};
    std::optional<std::string> username = {};
    std::optional<std::string> playerTag = {};
};

/// A friend or a blocked player as a list shows them, with their presence, or their presence alone.
struct FriendRecord : PlayerIdentity {
    bool operator==(const FriendRecord&) const = default;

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
    std::optional<std::int64_t> clanId = {};
    std::optional<std::string> clanBadgeId = {};
    std::optional<std::string> clanFrameId = {};
    std::optional<WireWord<ClanType>> clanType = {};
    std::optional<int> medal = {};
    /// When the record is a whole answer.
    std::optional<bool> success = {};
    std::optional<std::string> messageId = {};
};

/// A friend request, as an answer or a list tells it, of the other player.
struct FriendRequest : PlayerIdentity {
    bool operator==(const FriendRequest&) const = default;

    /// As the server words it; empty when it says none.
    std::string timestamp;
    /// Nothing for an action that the set lacks, or none.
    std::optional<FriendRequestAction> action;
};

// Each reads loosely: a field that is absent or of another wire type reads as absent.
PlayerIdentity readPlayerIdentity(const TypedObject& fields);
FriendRecord readFriendRecord(const TypedObject& fields);
FriendRequest readFriendRequest(const TypedObject& fields);
enum class FriendList;
std::vector<FriendRecord> readFriendRecords(const TypedObject& answer, FriendList list);
std::vector<FriendRequest> readFriendRequests(const TypedObject& answer);

TypedObject playerIdentityFields(const PlayerIdentity& player);
TypedObject friendRecordFields(const FriendRecord& record);
/// A request in a list.
TypedObject friendRequestFields(const FriendRequest& request);
/// A request as an answer, or as the news of it to the other side.
TypedObject friendRequestUpdateFields(const FriendRequest& request);
/// Of the friend list or of the blocked players.
TypedObject friendListFields(FriendList list, const std::vector<FriendRecord>& records);
/// Whether the answer holds the list as a list, which a friend list must hold to be taken.
bool carriesFriendList(const TypedObject& answer, FriendList list);
TypedObject friendRequestListFields(const std::vector<FriendRequest>& requests);
/// The answer to a block or an unblock: whom, and what was done.
TypedObject blockAnswerFields(const PlayerIdentity& player, BlockAction action);

/// What every request of a friend or of a friend request sends: the name, or the tag, of the other player.
TypedObject buddyNameFields(std::string_view nameOrTag);
std::string readBuddyName(const TypedObject& fields);

// Requests
inline constexpr char REQ_FRIEND_LIST[] = "req_friend_list";
inline constexpr char REQ_FRIEND_REMOVE[] = "req_friend_remove";
inline constexpr char REQ_FRIEND_BLOCK[] = "req_friend_block";
inline constexpr char REQ_FRIEND_UNBLOCK[] = "req_friend_unblock";
inline constexpr char REQ_FRIEND_BLOCK_LIST[] = "req_friend_block_list";
inline constexpr char REQ_FRIEND_REQUEST_SEND[] = "req_friend_request_send";
inline constexpr char REQ_FRIEND_REQUEST_ACCEPT[] = "req_friend_request_accept";
inline constexpr char REQ_FRIEND_REQUEST_DECLINE[] = "req_friend_request_decline";
inline constexpr char REQ_FRIEND_REQUEST_CANCEL[] = "req_friend_request_cancel";
inline constexpr char REQ_FRIEND_REQUEST_LIST[] = "req_friend_request_list";

// Answers
inline constexpr char CMD_FRIEND_LIST[] = "cmd_friend_list";
inline constexpr char CMD_FRIEND_PRESENCE[] = "cmd_friend_presence";
inline constexpr char CMD_FRIEND_PROFILE_UPDATED[] = "cmd_friend_profile_updated";
inline constexpr char CMD_FRIEND_REMOVE[] = "cmd_friend_remove";
inline constexpr char CMD_FRIEND_BLOCK[] = "cmd_friend_block";
inline constexpr char CMD_FRIEND_BLOCK_LIST[] = "cmd_friend_block_list";
inline constexpr char CMD_FRIEND_REQUEST[] = "cmd_friend_request";
inline constexpr char CMD_FRIEND_REQUEST_LIST[] = "cmd_friend_request_list";

// Keys
inline constexpr char KEY_BUDDY_NAME[] = "key_buddy_name";
inline constexpr char KEY_FRIENDS[] = "key_friends";
inline constexpr char KEY_FRIEND_REQUESTS[] = "key_friend_requests";
inline constexpr char KEY_BLOCKED_USERS[] = "key_blocked_users";
inline constexpr char KEY_ONLINE[] = "key_online";
inline constexpr char KEY_PRESENCE_REVISION[] = "key_presence_revision";
inline constexpr char KEY_IN_BATTLE[] = "key_in_battle";
inline constexpr char KEY_MODE[] = "key_mode";
inline constexpr char KEY_LAST_SEEN_AT[] = "key_last_seen_at";
inline constexpr char KEY_IS_BLOCKED_BY_ME[] = "key_is_blocked_by_me";

/// The lists of players that the answers carry, each under its key: the friends, the blocked players, and the friend
/// requests that wait.
enum class FriendList { Friends, Blocked, Requests };
template <>
struct WireNames<FriendList> {
    static constexpr auto NAMES = wireTable<FriendList::Requests>(KEY_FRIENDS, KEY_BLOCKED_USERS, KEY_FRIEND_REQUESTS);
};

}  // namespace brannoc
