#pragma once

#include "client/main/BattleEntryDrain.h"
#include "client/main/FriendlyBattleEntry.h"
#include "client/main/SceneAssetLoader.h"
#include "client/scene/SceneAbstract.h"

namespace brannoc {

class InvitationPrompts;
class Root;
class SceneTransition;
class Splash;

/// Shows one scene at a time, and replaces it under the cover.
///
/// A change waits for the cover, perhaps for the lobby's room and the maintenance flag, for the new scene's assets and
/// for its READY. A newer request always wins: it ends whatever the older one was waiting for.
class SceneSwitcher final : public Owner {
public:
    struct Change {
        std::string name;
        /// The class of the scene that it replaced.
        std::string from;
        std::int64_t atMs = 0;
    };

    explicit SceneSwitcher(Root& root);
    ~SceneSwitcher() override;

    void request(const SceneRequest& request);
    void ensureCover();
    void resizeViewport();
    /// Stops taking requests, for good.
    void shutDown() { _retiring = true; }

    SceneAbstract* currentScene() const { return _scene; }
    /// Its class, or "".
    std::string currentSceneName() const;
    /// The current scene if it is of that kind, or null.
    Splash* splash() const;
    LobbyScene* lobby() const;
    LobbyScene* lobbyAwaitingRecovery() const;
    /// It is initialised, and no change is under way.
    bool isShowing(SceneName name) const;

    /// The latest request: the scene that is showing, or the one on its way.
    const SceneRequest& reserved() const { return _reserved; }
    bool isRetiring() const { return _retiring; }
    /// The old scene is gone, and the new one is waiting for its assets or for fresher data.
    bool canReplaceSceneData() const { return _assets.isLoading() || _awaitsFreshData; }
    void replaceSceneData(std::shared_ptr<SceneData> data);

    const FriendlyBattleEntry& friendlyBattleEntry() const { return _friendlyBattleEntry; }
    /// Null until a change first needs it.
    const SceneTransition* cover() const { return _cover.get(); }
    const Change& lastChange() const { return _lastChange; }
    /// The change of scenes as an error report tells of it, with the lobby's own context: a document, as a scene's is.
    Value getErrorDiagnosticContext() const;

private:
    bool isBlockedByRecovery(SceneName name, std::string_view trace);
    void abandonChange();
    void cancelPendingSceneChange();
    void tryCommitPendingSceneChange();
    void changeScene();
    void retireCurrentScene();
    void createScene();
    void activateCurrentScene();
    void initializeScene(SceneAbstract& scene);
    void reportActivation();
    void update();

    Root& _root;
    SceneAssetLoader _assets;
    BattleEntryDrain _battleEntry{*this};
    FriendlyBattleEntry _friendlyBattleEntry{*this};
    std::unique_ptr<InvitationPrompts> _invitations;
    Ref<SceneTransition> _cover;

    Ref<SceneAbstract> _scene;
    SceneName _sceneName = SceneName::Splash;
    int _sceneGeneration = 0;
    bool _sceneReady = false;
    bool _sceneInitialized = false;
    bool _updating = false;
    bool _retiring = false;

    /// The latest request, its number, and the owner of all that it waits for.
    SceneRequest _reserved;
    int _generation = 0;
    Owner _waits;
    bool _lobbyReady = true;
    bool _committed = true;
    bool _awaitsFreshData = false;
    Change _lastChange;
};

}  // namespace brannoc
