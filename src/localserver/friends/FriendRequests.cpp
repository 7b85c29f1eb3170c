/*
 * Keeps open friend requests in a table, one row per sender and receiver, until each becomes a
 * friendship or is dropped. A request enters through ask and leaves through close, whether a
 * player settles it, a block ends it or a resident accepts it. When a player settles one, they get
 * the outcome as their answer and the other player is sent it as a message.
 */
#include "localserver/friends/FriendRequests.h"

#include "localserver/accounts/Accounts.h"
#include "localserver/friends/Friends.h"
#include "localserver/player/Residents.h"
#include "protocol/Friends.h"

namespace brannoc::localserver {
namespace {

constexpr int MAX_FRIENDS = 100;
constexpr int MAX_OPEN_REQUESTS = 50;
constexpr Millis RESIDENT_DELAY = 2 * SECOND_MS;

}  // namespace

FriendRequests::FriendRequests(Server& server) : Feature(server), _friends(feature<Friends>()) {
    db().define(
        "CREATE TABLE IF NOT EXISTS friend_requests (sender INTEGER, receiver INTEGER, sent_at INTEGER, PRIMARY KEY "
        "(sender, receiver))");
    answer(REQ_FRIEND_REQUEST_LIST, CMD_FRIEND_REQUEST_LIST,
           [this](const Request& request) { return list(request.user); });
    answer(REQ_FRIEND_REQUEST_SEND, CMD_FRIEND_REQUEST, &FriendRequests::ask);
    for (const auto& [name, action] : {std::pair(+REQ_FRIEND_REQUEST_ACCEPT, FriendRequestAction::Accepted),
                                       std::pair(+REQ_FRIEND_REQUEST_DECLINE, FriendRequestAction::Declined),
                                       std::pair(+REQ_FRIEND_REQUEST_CANCEL, FriendRequestAction::Canceled)}) {
        answer(name, CMD_FRIEND_REQUEST,
               [this, action = action](const Request& request) { return settle(request, action); });
    }

    on(hooks().lobbyJoined, [this](UserId user) { send(user, CMD_FRIEND_REQUEST_LIST, list(user)); });
    // Requests to residents that were stored before the start need a new task to accept them;
    // letResidentAccept passes over other receivers.
    on(hooks().started, [this] {
        for (const Row& row : db().query("SELECT sender, receiver FROM friend_requests"))
            letResidentAccept(row.integer(0), row.integer(1));
    });
    // A block ends requests in both directions. Friends raises this once the block is stored, and
    // as close tells nobody of a dropped request, both players get their whole list anew.
    on(_friends.blockAdded, [this](UserId user, UserId blocked) {
        close(user, blocked, FriendRequestAction::Canceled);
        close(blocked, user, FriendRequestAction::Declined);
        for (const UserId each : {user, blocked})
            send(each, CMD_FRIEND_REQUEST_LIST, list(each));
    });
}

TypedObject FriendRequests::ask(const Request& request) {
    const UserId user = request.user;
    const UserId other = _friends.find(readBuddyName(request.params));
    require(other != user, FriendRefusal::RequestSelf);
    require(!_friends.areFriends(user, other), FriendRefusal::AlreadyFriends);
    require(!_friends.blocks(user, other) && !_friends.blocks(other, user), FriendRefusal::RequestFailed);
    // Requests that cross count as acceptance. This comes before the limit on open requests, so a
    // player with 50 of their own waiting can still accept one this way.
    if (isWaiting(other, user))
        return settle(request, FriendRequestAction::Accepted);
    if (isWaiting(user, other))
        throw Refusal(wireName(FriendRefusal::RequestAlreadySent), playerIdentityFields(_friends.identityOf(other)));
    // Only the sender's room is checked here; settle checks both sides on acceptance. With 49 own
    // requests open one more goes through, with 50 it is refused, and incoming ones do not count.
    require(
        hasRoom(user) && db().number("SELECT COUNT(*) FROM friend_requests WHERE sender = ?", user) < MAX_OPEN_REQUESTS,
        FriendRefusal::ListFull);

    db().run("INSERT INTO friend_requests VALUES (?, ?, ?)", user, other, now());
    send(other, CMD_FRIEND_REQUEST, update(user, FriendRequestAction::Incoming));
    letResidentAccept(user, other);
    return update(other, FriendRequestAction::Sent);
}

TypedObject FriendRequests::settle(const Request& request, FriendRequestAction action) {
    const UserId other = _friends.find(readBuddyName(request.params));
    // Whoever cancels is the sender, and whoever accepts or declines is the receiver. If 7 cancels
    // towards 9 the row is (7, 9); if 7 accepts 9, it is (9, 7).
    const auto [sender, receiver] =
        action == FriendRequestAction::Canceled ? std::pair(request.user, other) : std::pair(other, request.user);
    require(isWaiting(sender, receiver), FriendRefusal::RequestGone);
    // Checked before close deletes the row, so a refused acceptance leaves the request waiting.
    require(action != FriendRequestAction::Accepted || (hasRoom(sender) && hasRoom(receiver)), FriendRefusal::ListFull);
    close(sender, receiver, action);
    send(other, CMD_FRIEND_REQUEST, update(request.user, action));
    return update(other, action);
}

void FriendRequests::close(UserId sender, UserId receiver, FriendRequestAction action) {
    db().run("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", sender, receiver);
    if (action == FriendRequestAction::Accepted)
        _friends.befriend(sender, receiver);
}

void FriendRequests::letResidentAccept(UserId sender, UserId resident) {
    if (!feature<Residents>().contains(resident))
        return;
    after(RESIDENT_DELAY, [this, sender, resident] {
        // The request may have been cancelled, or ended by a block, during the delay.
        if (isWaiting(sender, resident)) {
            close(sender, resident, FriendRequestAction::Accepted);
            send(sender, CMD_FRIEND_REQUEST, update(resident, FriendRequestAction::Accepted));
        }
    });
}

bool FriendRequests::isWaiting(UserId sender, UserId receiver) {
    return db().number("SELECT 1 FROM friend_requests WHERE sender = ? AND receiver = ?", sender, receiver) != 0;
}

bool FriendRequests::hasRoom(UserId user) {
    return std::ssize(_friends.friendsOf(user)) < MAX_FRIENDS;
}

TypedObject FriendRequests::update(UserId other, FriendRequestAction action) {
    return friendRequestUpdateFields(request(other, action, now()));
}

FriendRequest FriendRequests::request(UserId other, FriendRequestAction action, Millis at) {
    FriendRequest request{_friends.identityOf(other)};
    request.timestamp = isoText(at);
    request.action = action;
    return request;
}

TypedObject FriendRequests::list(UserId user) {
    std::vector<FriendRequest> requests;
    for (const Row& row : db().query(
             "SELECT sender, receiver, sent_at FROM friend_requests WHERE ? IN (sender, receiver) ORDER BY rowid",
             user)) {
        // The list shows whichever of the two is not the user: the receiver of an outgoing
        // request, the sender of an incoming one.
        const bool outgoing = row.integer(0) == user;
        requests.push_back(request(row.integer(outgoing ? 1 : 0),
                                   outgoing ? FriendRequestAction::Outgoing : FriendRequestAction::Incoming,
                                   row.int64(2)));
    }
    return friendRequestListFields(requests);
}

}  // namespace brannoc::localserver
