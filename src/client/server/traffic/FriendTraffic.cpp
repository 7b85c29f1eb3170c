#include "client/server/traffic/FriendTraffic.h"

#include "platform/core/Runtime.h"
#include "protocol/Literature.h"

namespace brannoc {

FriendTraffic& ServerManager::friends() {
    return service<FriendTraffic>();
}

void FriendTraffic::requestFriendRequestAccept(std::string_view buddyName) {
    answerFriendRequest(REQ_FRIEND_REQUEST_ACCEPT, buddyName);
}

void FriendTraffic::requestFriendRequestDecline(std::string_view buddyName) {
    answerFriendRequest(REQ_FRIEND_REQUEST_DECLINE, buddyName);
}

void FriendTraffic::requestFriendRequestCancel(std::string_view buddyName) {
    answerFriendRequest(REQ_FRIEND_REQUEST_CANCEL, buddyName);
}

void FriendTraffic::requestFriendRequestList() {
    sendRequest(REQ_FRIEND_REQUEST_LIST);
}

void FriendTraffic::answerFriendRequest(std::string_view request, std::string_view buddyName) {
    if (buddyName.empty())
        return;
    const TypedObject params{{KEY_BUDDY_NAME, buddyName}};
    if (canReachLobby()) {
        sendRequest(request, params);
    } else {
        sendToZone(request, params);
    }
}

}  // namespace brannoc
