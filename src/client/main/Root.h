#pragma once

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class AccountGate;
class BattleResumption;
class ConnectionAlerts;
class LobbyDataHandlers;
class LobbyEntry;
class SceneSwitcher;
class SlowConnectionIcon;
class StartupFlow;
class StartupWatchdog;

/// The scene host: the design canvas, centred on the stage. It loads the lobby's assets, and is the front door to the
/// start-up, the scene changes and the reconnection, each of which is a collaborator of its own.
class Root final : public Sprite {
public:
    /// Null until the language and the splash cache have loaded.
    static Root* instance();

    Root();
    /// Begins reading the start's assets off the loop, before the host loads them, each in its time.
    static void readAssetsAhead();

    SceneSwitcher& scenes() { return *_scenes; }
    StartupFlow& startup() { return *_startup; }
    StartupWatchdog& watchdog() { return *_watchdog; }
    AccountGate& accountGate() { return *_accountGate; }
    LobbyEntry& lobbyEntry() { return *_lobbyEntry; }
    BattleResumption& battleResumption() { return *_battleResumption; }
    LobbyDataHandlers& lobbyData() { return *_lobbyData; }
    ConnectionAlerts& alerts() { return *_alerts; }
    SlowConnectionIcon& slowConnectionIcon() { return *_slowConnectionIcon; }

    /// Above the scene and the cover: it carries a won chest from the result screen into its slot in the lobby.
    Sprite& bondDisplayContainer() { return *_bondDisplayContainer; }

    /// The hand-over from the start-up: from now on the host hears its scenes' requests and the back key.
    void listenToScenes();
    void resizeViewport();
    /// The scenes' error context, a document as each scene's is, with the start-up's phase.
    Value getErrorDiagnosticContext();

private:
    ~Root() override;
    void initialize() override;
    void onDispose() override;

    void loadAssets(std::string_view bundle, std::string_view folder, void (Root::*onLoaded)());
    void onCrucialAssetsLoaded();
    void onLobbyAssetsLoaded();
    void addIdLabel();
    void onBackKey();
    void onMenuScreenFailed();

    std::unique_ptr<SceneSwitcher> _scenes;
    std::unique_ptr<StartupWatchdog> _watchdog;
    std::unique_ptr<ConnectionAlerts> _alerts;
    std::unique_ptr<AccountGate> _accountGate;
    std::unique_ptr<LobbyDataHandlers> _lobbyData;
    std::unique_ptr<LobbyEntry> _lobbyEntry;
    std::unique_ptr<BattleResumption> _battleResumption;
    std::unique_ptr<StartupFlow> _startup;
    Ref<SlowConnectionIcon> _slowConnectionIcon;
    Ref<Sprite> _bondDisplayContainer;
    Ref<DisplayObject> _idLabel;
    Rect _visible;
};

}  // namespace brannoc
