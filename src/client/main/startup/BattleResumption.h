#pragma once

#include "client/server/hub/Hub.h"

namespace brannoc {

class Root;
struct BattleData;
struct RequestRejection;

/// Takes the player back into the battle that they were in when the game stopped or the connection broke, and decides
/// where a refused battle request leaves them.
class BattleResumption final : private Owner {
public:
    explicit BattleResumption(Root& root);

    /// Joins the lobby, and then asks for the stored battle. False, and nothing done, when no battle is stored.
    bool rejoinBattleProcess();

private:
    void startBattleReconnect();
    /// The server puts the player into the room; the request is then repeated from inside it.
    void waitForBattleRoomJoin();
    void onReceiveBattleReconnectData(const std::shared_ptr<BattleData>& data);

    void onRequestRejected(const RequestRejection& rejection);
    bool retryInsideRoom();
    void resetBattleReconnectState();
    void ensureLobbyJoined() const;
    void returnToMenu();

    Root& _root;
    EventDispatcher& _hub = Hub::events();
    std::string _pendingRoom;
    bool _retried = false;
    Subscription _dataWait;
    Subscription _roomWait;
};

}  // namespace brannoc
