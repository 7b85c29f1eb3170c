#pragma once

#include "client/main/startup/TutorialEntry.h"
#include "client/stage/SceneEvent.h"
#include "platform/core/Owner.h"

namespace brannoc {

class Root;

/// Where a proven account goes once it stands in the lobby's room.
enum class Route {
    /// The tutorial battle that is due, or else the lobby.
    FirstScene,
    /// The lobby, locked until the account that was set aside is recovered.
    MandatoryRecovery,
    /// The lobby, opened on the account recovery for a new device's player who has played before. Leaving it starts
    /// the first tutorial battle instead. It lasts until it is followed.
    Recovery,
    /// Back to where the player was when the connection broke.
    Resume,
};

/// Brings a proven account into the room "Lobby", and from there into the game.
class LobbyEntry final {
public:
    explicit LobbyEntry(Root& root) : _root(root), _tutorial(root) {}

    const TutorialEntry& tutorial() const { return _tutorial; }

    void setRoute(Route route) { _route = route; }
    Route route() const { return _route; }
    /// Back into the battle that the player was in, if there was one; else into the lobby.
    void joinProperRoom();
    void joinLobby();
    void followRoute();
    void handleLobbyJoinFailure(const std::string& error, std::string_view handler);

    /// Asks for everything that the lobby needs before it can show.
    void sendCrucialServerRequests();
    void initializeGameAndGotoMenu(std::shared_ptr<SceneData> sceneData = {});
    /// The end of every route: sets the player model up, and opens a scene.
    void initializeGame(const SceneRequest& firstScene);

private:
    void resumeAfterReconnect();

    Root& _root;
    TutorialEntry _tutorial;
    Route _route = Route::FirstScene;
};

/// Joins the room "Lobby" unless the player is in it. One of the two callbacks runs, perhaps within this call.
void waitForLobbyJoin(Owner& owner, std::function<void()> onJoined,
                      std::function<void(const std::string& error)> onFailed);

}  // namespace brannoc
