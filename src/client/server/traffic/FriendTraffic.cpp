/*
 * Sends friend, block and friend-request commands and turns the answers into events. The three
 * lists go through relayList, which decides whether an answer counts as a list at all; presence,
 * profile and result answers are read and relayed directly. The senders that name a player pass
 * through changeFriend or changeRequest, which drop empty names and differ in where they send.
 */
#include "client/server/traffic/FriendTraffic.h"

#include "platform/core/Runtime.h"
#include "protocol/Friends.h"

namespace brannoc {
namespace {

FriendResult readResult(const TypedObject& params) {
    return {Outcome::read(params), readFriendRequest(params)};
}

}  // namespace

FriendTraffic& FriendTraffic::instance() {
    return service<FriendTraffic>();
}

template <class Record, class Read>
void FriendTraffic::relayList(std::string_view response, const EventType<SocialList<Record>>& event, FriendList list,
                              Read read, bool needsList) {
    // The handler outlives this call, so it keeps the address of the event rather than the
    // reference parameter. The event passed in must therefore live as long as the route, as the
    // namespace-level constants do.
    route(response, [this, event = &event, list, read, needsList](const TypedObject& params) {
        // With needsList set, an answer that reports success but lacks its list is published as
        // failed, with no records. Without it, the same answer stays a success and goes to the
        // reader.
        const bool success = Outcome::read(params).success && (!needsList || carriesFriendList(params, list));
        publish(*event, {success, success ? read(params) : std::vector<Record>()});
    });
}

FriendTraffic::FriendTraffic() {
    // Builds a reader bound to one list. The list is captured by value because the reader is still
    // called after the constructor has returned.
    const auto records = [](FriendList list) {
        return [list](const TypedObject& params) { return readFriendRecords(params, list); };
    };
    // Without its list an answer would empty the friends as if the player had none.
    relayList(CMD_FRIEND_LIST, FRIEND_LIST, FriendList::Friends, records(FriendList::Friends), true);
    relayList(CMD_FRIEND_BLOCK_LIST, FRIEND_BLOCK_LIST, FriendList::Blocked, records(FriendList::Blocked));
    relayList(CMD_FRIEND_REQUEST_LIST, FRIEND_REQUEST_LIST, FriendList::Requests, readFriendRequests);
    relay(CMD_FRIEND_PRESENCE, FRIEND_PRESENCE, readFriendRecord);
    relay(CMD_FRIEND_PROFILE_UPDATED, FRIEND_PROFILE_UPDATED, readFriendRecord);
    relay(CMD_FRIEND_REMOVE, FRIEND_REMOVE_RESULT, readResult);
    // Blocking and unblocking share this one answer, so a listener must look at the subject to
    // tell them apart.
    relay(CMD_FRIEND_BLOCK, FRIEND_BLOCK_RESULT, readResult);
    relay(CMD_FRIEND_REQUEST, FRIEND_REQUEST_UPDATE, readResult);
}

bool FriendTraffic::requestFriendList() {
    // The connection is checked first, so without one nothing is attempted and the caller gets
    // false.
    return Hub::isConnected() && sendToKnownLobby(REQ_FRIEND_LIST);
}

void FriendTraffic::requestFriendBlockList() {
    sendToKnownLobby(REQ_FRIEND_BLOCK_LIST);
}

void FriendTraffic::requestFriendRequestList() {
    sendToKnownLobby(REQ_FRIEND_REQUEST_LIST);
}

void FriendTraffic::requestFriendRemove(std::string_view buddyName) {
    changeFriend(REQ_FRIEND_REMOVE, buddyName);
}

void FriendTraffic::requestFriendBlock(std::string_view buddyName) {
    changeFriend(REQ_FRIEND_BLOCK, buddyName);
}

void FriendTraffic::requestFriendUnblock(std::string_view buddyName) {
    changeFriend(REQ_FRIEND_UNBLOCK, buddyName);
}

void FriendTraffic::requestFriendRequestSend(std::string_view buddyName) {
    changeRequest(REQ_FRIEND_REQUEST_SEND, buddyName);
}

void FriendTraffic::requestFriendRequestAccept(std::string_view buddyName) {
    changeRequest(REQ_FRIEND_REQUEST_ACCEPT, buddyName);
}

void FriendTraffic::requestFriendRequestDecline(std::string_view buddyName) {
    changeRequest(REQ_FRIEND_REQUEST_DECLINE, buddyName);
}

void FriendTraffic::requestFriendRequestCancel(std::string_view buddyName) {
    changeRequest(REQ_FRIEND_REQUEST_CANCEL, buddyName);
}

void FriendTraffic::changeFriend(std::string_view request, std::string_view buddyName) {
    if (!buddyName.empty())
        sendToKnownLobby(request, buddyNameFields(buddyName));
}

// Unlike changeFriend, this sends through sendToLobbyOrZone, so the two helpers are not
// interchangeable.
void FriendTraffic::changeRequest(std::string_view request, std::string_view buddyName) {
    if (!buddyName.empty())
        sendToLobbyOrZone(request, buddyNameFields(buddyName));
}

}  // namespace brannoc
