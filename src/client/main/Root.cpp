/*
 * Hosts the scenes on one root sprite and runs the two asset loads that open the game. When the
 * first folder is in, the start picture gives way to the splash scene and the lobby's folder is
 * queued; when that one is in, StartupFlow takes over. The collaborators are built in
 * `initialize`, and the accessors dereference them unchecked, so nothing may use them earlier.
 * After `listenToScenes`, scene requests go straight to SceneSwitcher, while the back key and a
 * failed menu are handled here.
 */
#include "client/main/Root.h"

#include "client/config/BuildConfig.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/main/LobbyDataHandlers.h"
#include "client/main/Main.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/SlowConnectionIcon.h"
#include "client/main/startup/AccountGate.h"
#include "client/main/startup/BattleResumption.h"
#include "client/main/startup/ConnectionAlerts.h"
#include "client/main/startup/LobbyEntry.h"
#include "client/main/startup/StartupFlow.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/manager/AnalyticsManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/analytics/WiseTrackAnalyticsProvider.h"
#include "client/scene/Splash.h"
#include "client/stage/Assets.h"
#include "client/stage/BondLayer.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/general/GateAlert.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveAuth.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

/// The start's assets: the splash's, then the lobby's.
constexpr std::string_view CRUCIAL_ASSETS = "asset/crucial";
constexpr std::string_view LOBBY_ASSETS = "asset/kesh";
constexpr Point ID_LABEL_SIZE{300, 18};
constexpr Point ID_LABEL_MARGIN{40, 2};

}  // namespace

Root* Root::instance() {
    return Main::instance().root();
}

Root::Root() = default;
Root::~Root() = default;

void Root::readAssetsAhead() {
    assetsKesh().readAhead({CRUCIAL_ASSETS, LOBBY_ASSETS});
}

// Each collaborator keeps to its own task and gets this host by reference. The load comes last
// because its callbacks use `_scenes` and `_startup`.
void Root::initialize() {
    _scenes = std::make_unique<SceneSwitcher>(*this);
    _watchdog = std::make_unique<StartupWatchdog>(*this);
    _alerts = std::make_unique<ConnectionAlerts>(*this);
    _accountGate = std::make_unique<AccountGate>(*this);
    _lobbyData = std::make_unique<LobbyDataHandlers>(*this);
    _lobbyEntry = std::make_unique<LobbyEntry>(*this);
    _battleResumption = std::make_unique<BattleResumption>(*this);
    _startup = std::make_unique<StartupFlow>(*this);
    // Made here but put on the display list only in `listenToScenes`, once the cover that it must
    // lie above exists.
    _bondDisplayContainer = make<Sprite>();
    BondLayer::hold(*_bondDisplayContainer);
    _slowConnectionIcon = make<SlowConnectionIcon>();
    loadAssets("crucial", CRUCIAL_ASSETS, &Root::onCrucialAssetsLoaded);
}

void Root::onDispose() {
    _scenes->shutDown();
}

// Queues one folder and calls `onLoaded` when the queue is done. The telemetry id is captured by
// value, so each load closes its own record even though a second load follows the first.
void Root::loadAssets(std::string_view bundle, std::string_view folder, void (Root::*onLoaded)()) {
    const std::string load = TelemetryManager::instance().assetStart(bundle);
    const auto onComplete = [this, load, onLoaded] {
        // Closed before `onLoaded` runs, because that callback may start the next load: the
        // "crucial" record ends before the "menu" one begins.
        TelemetryManager::instance().assetEnd(load, "success");
        (this->*onLoaded)();
    };
    const auto onError = [load](const std::string& message) {
        TelemetryManager::instance().assetEnd(load, "failure", "asset_loader_error");
        GameLog::log("Error while loading assets: " + message, GameLog::Level::Error);
    };
    // While the crucial folder loads there is no splash yet, so its progress is dropped. The lobby
    // folder's progress reaches the splash for as long as that is the current scene.
    const auto onProgress = [this](double ratio) {
        if (Splash* splash = _scenes->splash()) {
            splash->setLoadingRatio(ratio);
        }
    };
    assetsKesh().enqueue(folder);
    assetsKesh().loadQueue(*this, {onComplete, onError, onProgress});
}

// The wisetrack settings are an object in the asset store, so analytics can be configured only
// once this folder is in.
void Root::onCrucialAssetsLoaded() {
    const std::string market = BuildConfig::market();
    AnalyticsManager::instance().configureAppMetrica(BuildConfig::settings().appMetricaApiKey, market,
                                                     Main::handleDeferredAttributionDeepLink);
    AnalyticsManager::instance().configureWiseTrack(market, WiseTrackSettings::read(assetsKesh().object("wisetrack")));
    Main::instance().removePreLoader();
    // With no scene and no cover yet, an instant request goes through to the creation of the
    // splash within this call. It therefore precedes the lobby load, whose progress is shown on
    // the splash.
    _scenes->request({.sceneName = SceneName::Splash, .instantly = true});
    playSound("sfx_transition_reach", 0);
    loadAssets("menu", LOBBY_ASSETS, &Root::onLobbyAssetsLoaded);
    addIdLabel();
}

void Root::onLobbyAssetsLoaded() {
    KeshTheme::install();
    _startup->begin();
}

void Root::addIdLabel() {
    const auto account = Save::readAuthObject();
    const std::string market = toUpper(BuildConfig::market());
    // With the tag "AB12", version "1.4.0" and market "demo" the label reads "AB12-1.4.0-DEMO";
    // with neither account nor market it is just "1.4.0".
    const std::string text =
        concat(account ? account->playerTag + "-" : "", PlatformUtil::appVersion(), market.empty() ? "" : "-", market);
    _idLabel = addChild(
        make<TextBox>(ID_LABEL_SIZE.x, ID_LABEL_SIZE.y, text, TextBoxFormat::global(14).aligned(HAlign::Left)));
    _idLabel->setAlpha(0.5);
    _idLabel->setTouchable(false);
    // The pivot carries the margin: at (-40, 20) on the visible area's bottom left corner, the
    // label starts 40 to the right of the corner and its box ends 2 above the bottom. A resize
    // thus has only to set the position again.
    _idLabel->setPivot(-ID_LABEL_MARGIN.x, ID_LABEL_SIZE.y + ID_LABEL_MARGIN.y);
    _idLabel->setPosition(_visible.x, _visible.bottom());
}

// The order of adding is the order of drawing: the cover, then the bond container, then the
// connection icon. Scenes go in at index 0, beneath them all.
void Root::listenToScenes() {
    _scenes->ensureCover();
    _bondDisplayContainer->disposeChildren();
    addChild(_bondDisplayContainer);
    addChild(_slowConnectionIcon)->startWatching();

    _scenes->listen(*this, CHANGE_SCENE, &SceneSwitcher::request);
    _startup->listen(*this, ACCOUNT_RECOVERED, &StartupFlow::onAccountRecovered);
    _startup->listen(*this, CHANGE_SERVER_TARGET, &StartupFlow::onServerTargetChange);
    listen(*this, MENU_SCREEN_FAILED, &Root::onMenuScreenFailed);
    listen(stage(), BACK_PRESSED, &Root::onBackKey);
}

void Root::resizeViewport() {
    // The exchange stores the new area and yields the old one, so an unchanged area ends the call
    // here.
    if (std::exchange(_visible, visibleCanvas()) == visibleCanvas()) {
        return;
    }
    // Brings the visible area's corner to the stage's origin: an area starting at x = -50 moves
    // the host 50 to the right.
    setPosition(-_visible.x, -_visible.y);
    GameLog::print("Root ::: screen", stage().screenWidth(), stage().screenHeight(), "fill", fillWidth(), fillHeight());
    if (_idLabel) {
        _idLabel->setPosition(_visible.x, _visible.bottom());
    }
    _scenes->resizeViewport();
}

// The first case that applies takes the key: a pending account recovery, then open pop-ups, then
// the lobby's exit question, then the scene's own handling. A GateAlert is spared but still counts
// as a pop-up, so with one open the key neither closes it nor asks about leaving.
void Root::onBackKey() {
    if (LobbyScene* lobby = _scenes->lobbyAwaitingRecovery()) {
        lobby->handleMandatoryAccountRecoveryBack();
    } else if (popUps().count() > 0) {
        disposePopUpsExcept([](const DisplayObject& popUp) { return dynamic_cast<const GateAlert*>(&popUp); });
    } else if (_scenes->lobby()) {
        playSound("sfx_gui_click");
        Alert::show({.title = TextManager::getString("exit_app_title"),
                     .message = TextManager::getString("exit_app_body"),
                     .buttons = {{TextManager::getString("exit"), exitApp, styles::DANGER_BUTTON},
                                 {TextManager::getString("cancel")}}});
    } else if (SceneAbstract* scene = _scenes->currentScene()) {
        scene->onBackKey();
    }
}

// SceneSwitcher dispatches this when the lobby's `init` throws.
void Root::onMenuScreenFailed() {
    _startup->clearReconnectListeners();
    _alerts->showStartupRecoveryAlert(TextManager::getString("server_resp_error"), TextManager::getString("error"));
}

Value Root::getErrorDiagnosticContext() {
    return _scenes->getErrorDiagnosticContext().set("startupPhase", _watchdog->phase());
}

}  // namespace brannoc
