/*
 * Takes the game from one scene to the next, as a request, a commit and a creation that may lie
 * many frames apart. A request closes the cover and may wait for the lobby join; once both are
 * done the old scene is retired, the assets are replaced and the new scene is made, then activated
 * when it reports READY. Every accepted request raises `_generation`, and a scene whose
 * `_sceneGeneration` differs from it is no longer the wanted one. Code that calls into a scene
 * must therefore compare the two afterwards, since the scene may have asked for another.
 */
#include "client/main/SceneSwitcher.h"

#include "client/log/GameLog.h"
#include "client/main/InvitationPrompts.h"
#include "client/main/Root.h"
#include "client/main/SceneTable.h"
#include "client/main/SlowConnectionIcon.h"
#include "client/main/startup/AccountGate.h"
#include "client/main/startup/ConnectionAlerts.h"
#include "client/main/startup/LobbyEntry.h"
#include "client/main/startup/StartupFlow.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/main/startup/TutorialEntry.h"
#include "client/manager/AnalyticsManager.h"
#include "client/scene/LiveOpsSplashManager.h"
#include "client/scene/SceneTransition.h"
#include "client/scene/Splash.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryCoordinator.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/general/GateAlert.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "client/util/SaveAuth.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeName.h"
#include "platform/display/Stage.h"

namespace brannoc {

SceneSwitcher::SceneSwitcher(Root& root) : _root(root), _invitations(std::make_unique<InvitationPrompts>(*this)) {
    listen(loop(), ENTER_FRAME, &SceneSwitcher::update);
    // A battle whose assets wait for fresher data is no longer awaited once the connection is lost: what comes after
    // the reconnection asks for its scene anew.
    listen(Hub::events(), DISCONNECT, [this] { _awaitsFreshData = false; });
}

SceneSwitcher::~SceneSwitcher() = default;

// Taken from the scene object's run-time type, so it is a class name and not the text that
// `nameOf` gives for a SceneName. Empty between scenes.
std::string SceneSwitcher::currentSceneName() const {
    return _scene ? typeName(typeid(*_scene.get())) : "";
}

Splash* SceneSwitcher::splash() const {
    return dynamic_cast<Splash*>(_scene.get());
}

LobbyScene* SceneSwitcher::lobby() const {
    return dynamic_cast<LobbyScene*>(_scene.get());
}

LobbyScene* SceneSwitcher::lobbyAwaitingRecovery() const {
    return lobby() && Save::hasPendingAccountRecoveryForSelectedTarget() ? lobby() : nullptr;
}

// Turns false as soon as another scene is requested, though the old one is still in view: a scene
// of generation 4 no longer matches once the request makes it 5.
bool SceneSwitcher::isShowing(SceneName name) const {
    return _sceneInitialized && _sceneName == name && _sceneGeneration == _generation;
}

void SceneSwitcher::ensureCover() {
    if (!_cover) {
        _cover = _root.addChild(make<SceneTransition>());
        // A commit tried while the cover was still closing was turned away; this tries it again
        // once the cover is shut.
        listen(*_cover, COMPLETE, &SceneSwitcher::tryCommitPendingSceneChange);
        listen(*_cover, UNCOVERED, [this] {
            // The cover is read by every frame of a scene's opening, and by none after it: to the renderer the scene
            // begins again once in view, so that it lets go of the cover's pages, and of any that only the opening
            // drew.
            stage().beginScene();
            if (_scene && _sceneInitialized) {
                _scene->markUncovered();
            }
        });
    }
}

// The refusals come before anything changes, so a refused request leaves a change in progress as
// it was. While `_retiring` is set, requests made by a scene or pop-up being disposed of are
// dropped.
void SceneSwitcher::request(const SceneRequest& request) {
    if (_retiring || !_battleEntry.allows(request) ||
        isBlockedByRecovery(request.sceneName, "mandatory_recovery_scene_request_blocked")) {
        return;
    }
    abandonChange();
    _reserved = request;
    _committed = false;
    // Only the menu can wait for the lobby join; for other scenes the flag has no effect.
    _lobbyReady = !request.waitForLobbyJoin || request.sceneName != SceneName::Menu;

    // Only the very first scene can do without the cover: `instantly` is ignored when there is a
    // scene to hide.
    if (_scene || !request.instantly) {
        ensureCover();
        _cover->show();
    }
    if (_scene) {
        _scene->setTouchable(false);
    }
    if (_lobbyReady) {
        tryCommitPendingSceneChange();
        return;
    }
    const auto onJoined = [this] {
        _lobbyReady = true;
        tryCommitPendingSceneChange();
    };
    waitForLobbyJoin(_waits, onJoined, [this](const std::string& error) {
        cancelPendingSceneChange();
        _root.lobbyEntry().handleLobbyJoinFailure(error, "onRequestChangeScene");
    });
}

// A lobby with a pending account recovery may be left only for the menu or the splash, unless the
// entry coordinator owns the change. Anything else brings up the recovery chooser instead.
bool SceneSwitcher::isBlockedByRecovery(SceneName name, std::string_view trace) {
    LobbyScene* const locked = lobbyAwaitingRecovery();
    if (!locked || entryCoordinator().owns() || name == SceneName::Menu || name == SceneName::Splash) {
        return false;
    }
    _root.watchdog().trace(trace, Value::object({{"sceneName", nameOf(name)}}));
    locked->showMandatoryAccountRecoveryChooser();
    return true;
}

// The new generation disowns the present scene, and `_committed` keeps late cover or join events
// from committing the dropped request. `request` clears that flag again for its own change.
void SceneSwitcher::abandonChange() {
    ++_generation;
    _committed = true;
    _awaitsFreshData = false;
    _waits.cancelAll();
    _assets.cancel();
}

void SceneSwitcher::cancelPendingSceneChange() {
    abandonChange();
    if (!_scene) {
        return;
    }
    _scene->setTouchable(true);
    // The scene in place is adopted under the new number. If it became READY while the change was
    // pending, its activation was refused for the old number, and the next call makes up for it.
    const int generation = _sceneGeneration = _generation;
    activateCurrentScene();
    // Activation can lead to a new request, and the closed cover then belongs to that one.
    if (_generation == generation && _cover) {
        _cover->hide();
    }
}

// Tried from the request, the lobby join and the closing of the cover, in whatever order they
// come. The last condition to be met lets it through, and `_committed` lets it through only once.
void SceneSwitcher::tryCommitPendingSceneChange() {
    const bool coverReady = !_cover || !_cover->isShowing() || _cover->isCovered();
    if (_committed || !_lobbyReady || !coverReady) {
        return;
    }
    _committed = true;
    _waits.cancelAll();
    if (_reserved.sceneName == SceneName::Menu) {
        // The check uses the same `_waits`, emptied just above, so a newer request cancels it
        // along with everything else.
        _root.startup().checkMaintenanceFlag(
            _waits, [this] { changeScene(); }, [this] { cancelPendingSceneChange(); });
    } else {
        changeScene();
    }
}

void SceneSwitcher::changeScene() {
    const SceneName name = _reserved.sceneName;
    // Asked again because a recovery can become pending between the request and the closing of the
    // cover.
    if (isBlockedByRecovery(name, "mandatory_recovery_scene_change_blocked")) {
        cancelPendingSceneChange();
        return;
    }
    TelemetryManager::instance().scene(nameOf(name));
    AnalyticsManager::instance().logWiseTrackScreen(nameOf(name));
    // Read before the old scene is retired, after which its name would be empty.
    _lastChange = {std::string(nameOf(name)), currentSceneName(), wallMs()};
    GameLog::print("Root ::: Change scene:", nameOf(name));

    // Opens the teardown record before `retireCurrentScene` notes moments in it. `_sceneName`
    // keeps its value when the scene is gone, so `_scene` has to be tested too.
    _assets.beginChange({_generation, name, _lastChange.from, _lastChange.atMs, _scene && isBattle(_sceneName)});
    if (_scene) {
        _scene->onLeaving(name);
    }
    retireCurrentScene();
    // Sent ahead of `replaceAssets`, which creates the menu within its own call, having nothing to
    // load for it.
    if (name == SceneName::Menu) {
        _root.lobbyEntry().sendCrucialServerRequests();
        ShopTraffic::instance().requestUserShop();
    }
    _assets.replaceAssets([this] { createScene(); });
}

void SceneSwitcher::retireCurrentScene() {
    // The member is emptied and `_updating` cleared before the disposal, so that code run by it
    // finds no current scene and `update` cannot reach a null one.
    Ref<SceneAbstract> old = std::exchange(_scene, nullptr);
    _sceneGeneration = 0;
    _sceneReady = _sceneInitialized = _updating = false;

    _retiring = true;
    // A connection lost during the change still needs its retry button.
    disposePopUpsExcept([this](const DisplayObject& popUp) { return _root.alerts().isAwaitingRetry(popUp); });
    _root.accountGate().destroyNewUserPopup();
    _assets.noteTeardown("beforeDestroy");
    old.disposeAndReset();
    _assets.noteTeardown("afterDestroy");
    _retiring = false;

    loop().animations().purge();
    _root.slowConnectionIcon().refresh();
    if (_cover) {
        _cover->resumeLoadingSpinner();
    }
}

// If the assets are in and only the data was stale, this completes the creation. Otherwise the
// data just waits in the request until `createScene` reads it.
void SceneSwitcher::replaceSceneData(std::shared_ptr<SceneData> data) {
    _reserved.sceneData = std::move(data);
    if (_awaitsFreshData) {
        createScene();
    }
}

// May end without a scene: stale battle data leaves `_awaitsFreshData` set, and `replaceSceneData`
// calls this again. The new data passes through the same check.
void SceneSwitcher::createScene() {
    _awaitsFreshData = _battleEntry.refreshIfStale(_reserved.sceneData.get());
    if (_awaitsFreshData) {
        return;
    }
    if (const auto* battle = dynamic_cast<const BattleData*>(_reserved.sceneData.get())) {
        TutorialEntry::recordCheckpoint(battle->tutorialBattleName, "assetsLoaded");
    }
    _scene = makeScene(_reserved.sceneName, _reserved.sceneData);
    _sceneName = _reserved.sceneName;
    _sceneGeneration = _generation;
    // Connected before the scene joins the display list, so a READY sent while it is being added
    // is not missed. A second READY is ignored.
    listen(*_scene, READY, [this] {
        if (!std::exchange(_sceneReady, true)) {
            activateCurrentScene();
        }
    });
    _root.addChildAt(_scene, 0);
}

// Runs once for each scene, and only while it is the wanted one. `_sceneInitialized` is set before
// `init`, so a nested call returns at once.
void SceneSwitcher::activateCurrentScene() {
    if (!_sceneReady || _sceneInitialized || _sceneGeneration != _generation) {
        return;
    }
    _sceneInitialized = true;
    const int generation = _generation;
    if (_sceneName != SceneName::Splash) {
        _root.watchdog().endAttempt();
        _root.alerts().clearStartupAlert();
    }
    initializeScene(*_scene);
    // The scene may have asked for another one already.
    if (_generation != generation) {
        return;
    }
    stage().beginScene();
    reportActivation();
    if (_cover) {
        _cover->hide();
    }
    // With no cover, or one already open, the scene is in view now and is told here; otherwise the
    // cover's UNCOVERED listener does it.
    if (!_cover || _cover->isOpen()) {
        _scene->markUncovered();
    }
    // Set last, so the scene gets no frame updates until `init` has returned and the activation is
    // reported.
    _updating = true;
    _battleEntry.onSceneActivated();
    _invitations->presentPendingRankedInvite();
}

void SceneSwitcher::initializeScene(SceneAbstract& scene) {
    ClientErrorDiagnostics::mark("Root.scene.init:" + currentSceneName());
    try {
        scene.init();
        // Skipped if `init` asked for another scene, as this one is about to go.
        if (_sceneGeneration == _generation) {
            scene.resizeViewport();
        }
    } catch (...) {
        // The error is recorded and thrown on, which ends the activation: the cover stays and
        // updates do not begin. For the lobby, Root is told first and offers a recovery alert.
        ClientErrorDiagnostics::captureCurrent("Root.scene.init", true);
        if (lobby()) {
            _root.dispatch(MENU_SCREEN_FAILED);
        }
        throw;
    }
}

void SceneSwitcher::reportActivation() {
    if (_sceneName == SceneName::Menu || _sceneName == SceneName::BattleTutorial) {
        TelemetryManager::instance().startupReady(currentSceneName());
    }
    if (isBattle(_sceneName)) {
        TelemetryManager::instance().battleStage("scene_ready");
    }
    if (_sceneName != SceneName::Splash) {
        LiveOpsSplashManager::instance().startPendingUpdate();
    }
}

void SceneSwitcher::update() {
    if (_updating) {
        loop().runProtected([this] { _scene->update(); });
    }
}

// A scene not yet initialised can miss a resize, because `initializeScene` lays it out after
// `init`.
void SceneSwitcher::resizeViewport() {
    if (_sceneInitialized) {
        _scene->resizeViewport();
        _friendlyBattleEntry.resizeViewport();
    }
}

// A `transitionId` of 7 beside a `sceneGeneration` of 6 shows a change pending over the old scene;
// a `sceneGeneration` of 0 shows that it is retired and the next not yet made.
Value SceneSwitcher::getErrorDiagnosticContext() const {
    return Value::object({{"transitionId", _generation},
                          {"sceneGeneration", _sceneGeneration},
                          {"targetScene", nameOf(_reserved.sceneName)},
                          {"sceneReadyReceived", _sceneReady},
                          {"sceneInitEntered", _sceneInitialized},
                          {"retiringScene", _retiring},
                          {"assetLoadGeneration", _assets.isLoading() ? _generation : 0},
                          {"coverShowing", _cover && _cover->isShowing()},
                          {"coverComplete", _cover && _cover->isCovered()},
                          {"menu", lobby() ? lobby()->getErrorDiagnosticContext() : nullptr}});
}

}  // namespace brannoc
