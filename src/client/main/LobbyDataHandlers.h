#pragma once

#include "client/server/traffic/PlayerTraffic.h"

namespace brannoc {

class LobbyScene;
class Root;

/// Keeps the player's data in `UserData` whichever scene shows, and tells the lobby after each update. It subscribes
/// before any scene exists, so it hears every answer first.
class LobbyDataHandlers final : private Owner {
public:
    explicit LobbyDataHandlers(Root& root);

    void clearUserEmotesRetry() { _emotesRetry.cancel(); }

private:
    void onReceiveUserStats(UserStats& stats);
    void onReceiveUserBalances(Balances& balances);
    void onReceiveUserCartridges(const CartridgesUpdate& update);
    void onReceiveUserEmotes(const EmotesUpdate& update);
    void onReceiveUserDecks(const DeckUpdate& update);
    void scheduleUserEmotesRetry();
    void tellLobby(void (LobbyScene::*onReceive)());

    Root& _root;
    Timer _emotesRetry;
    int _emotesRetryAttempt = 0;
};

}  // namespace brannoc
