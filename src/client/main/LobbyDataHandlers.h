#pragma once

#include "platform/core/Owner.h"

namespace brannoc {

class LobbyScene;
class Root;
struct CartridgesUpdate;
struct DeckUpdate;
struct EmotesUpdate;
struct UserStats;

/// Acts on the answers about the player whichever scene shows, and tells the lobby after each. `UserData` already holds
/// what they say, so it needs to hear them neither first nor last.
class LobbyDataHandlers final : private Owner {
public:
    explicit LobbyDataHandlers(Root& root);

    void clearUserEmotesRetry() { _emotesRetry.cancel(); }

private:
    void onReceiveUserStats(const UserStats& stats);
    void onReceiveUserBalances();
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
