/*
 * Gathers the lobby's data behind a gate, builds the lobby when the gate opens, and from then on
 * passes screen changes and new data between its parts. The gate calls `open`, whose READY makes
 * the host run `init`; that builds the views, makes the features, shows the root screen and starts
 * the features, in this order. Data may arrive before any of this exists, so the receiving methods
 * check for the views and then tick the gate. Requests for a screen go to the drawer, whose change
 * events come back to update the top bars, the dock and the screen itself.
 */
#include "client/scene/Menu.h"

#include "client/config/LoginConfigs.h"
#include "client/config/ShopConfig.h"
#include "client/manager/AudioManager.h"
#include "client/scene/menu/DailyRewards.h"
#include "client/scene/menu/ReadyGate.h"
#include "client/scene/menu/account/AccountRecovery.h"
#include "client/scene/tutorial/menu/MenuTutorialController.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerChests.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/TutorialEvents.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/Unlocks.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/menu/shell/Dock.h"
#include "client/ui/menu/shell/FlyingRewards.h"
#include "client/ui/menu/shell/LobbyTable.h"
#include "client/ui/menu/shell/MenuDrawer.h"
#include "client/ui/menu/shell/TopBars.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "client/util/SaveAuth.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "protocol/ChestSlots.h"
#include "protocol/Progress.h"
#include "protocol/Shop.h"
#include "protocol/TutorialSteps.h"

#include <algorithm>

namespace brannoc {
namespace {

/// A menu tutorial that is due allows the next battle itself, when its steps get there.
bool isMenuTutorialDue() {
    // With no saved steps at all, the tutorial counts as due. The fourth menu tutorial counts only
    // once the fourth battle's has been passed.
    return !Save::readTutorialSteps().hasValue() || Save::isTutorialPending(TUTORIAL_MENU_1) ||
           Save::isTutorialPending(TUTORIAL_MENU_2) ||
           (Save::isTutorialPending(TUTORIAL_MENU_4) && Save::isTutorialPassed(TUTORIAL_BATTLE_4));
}

}  // namespace

// `_table` is declared before `_gate` and so is built first, as the gate takes its awaited list
// from it. Data that is null or of another kind leaves `_data` at its defaults.
Menu::Menu(const std::shared_ptr<SceneData>& data)
    : _table(std::make_unique<LobbyTable>(describeLobby())),
      _gate(std::make_unique<ReadyGate>(_table->awaited, [this] { open(); })) {
    if (const auto* given = dynamic_cast<const MenuSceneData*>(data.get())) {
        _data = *given;
    }
    // This can only switch the lock on: a recovery still pending in the save locks the lobby even
    // if the scene data did not ask for it.
    _data.mandatoryAccountRecovery |= Save::hasPendingAccountRecoveryForSelectedTarget();
    // A mandatory recovery always forbids the battle. Otherwise a requested recovery allows it
    // even while a menu tutorial is due.
    _tutorialBattleStartAllowed = !isRecoveryMandatory() && (_data.startRecoverAccount || !isMenuTutorialDue());
}

Menu::~Menu() = default;

void Menu::onAddedToStage() {
    ProgressTraffic::instance().requestUserMedalPath();
    AccountTraffic::instance().requestCurrentTimestamp();
    AudioManager::instance().crossFadeMusic("music_menu");
    // The gate starts after the requests are out.
    _gate->start();
}

void Menu::onDispose() {
    // Its callback holds `this`, so the gate is stopped before the features are taken down.
    _gate->cancelAll();
    for (const Ref<LobbyFeature>& each : _features) {
        each->dispose();
    }
}

void Menu::open() {
    // The host calls `init` in here, unless another scene is already on its way.
    dispatch(READY);
    // False if the host never ran `init`, or if the lobby was disposed while READY was being
    // handled.
    if (_initComplete && !isDisposed()) {
        for (const Ref<LobbyFeature>& each : _features) {
            each->onOpened();
        }
    }
}

// The steps depend on their order, and each names its phase first, so that an error report tells
// how far the build came.
void Menu::init() {
    buildViews();

    enterPhase("listeners");
    // Listening begins before the first screen is shown, so that a change event raised by it is
    // not missed.
    listenToViews();
    // The views exist by now, so a feature may use them while it is being made.
    for (const auto& makeFeature : _table->features) {
        _features.push_back(makeFeature(*this));
    }

    enterPhase("root_screen");
    _drawer->showRootScreen();

    enterPhase("features");
    // A separate loop, so that any feature can find any other through `feature` when it starts,
    // wherever it stands in the table.
    for (const Ref<LobbyFeature>& each : _features) {
        each->start();
    }

    enterPhase("medal_path_request");
    ProgressTraffic::instance().requestUserMedalPath();

    enterPhase("start_screen");
    // Comes after the root screen and the features' start, and fades over to the wanted screen.
    if (!_data.startScreenID.empty()) {
        fadeToScreen(_data.startScreenID);
    }

    // Set only when everything above has succeeded. If a step throws, this stays false and
    // `needsReconnectRebuild` asks for a fresh lobby.
    _initComplete = true;
    enterPhase("complete");
}

void Menu::enterPhase(const char* phase) {
    _initPhase = phase;
    ClientErrorDiagnostics::mark(concat("Menu.init.", phase));
}

void Menu::buildViews() {
    enterPhase("base_layer");
    addBackgroundImage(keshTexture("menu_bg"));
    _baseLayer = addChild(make<Sprite>());
    // The lock covers the drawer, the dock and the top bars. Overlays added to the menu itself lie
    // outside this layer and still take touches, as the recovery needs.
    _baseLayer->setTouchable(!isRecoveryMandatory());
    enterPhase("drawer");
    _drawer = _baseLayer->addChild(make<MenuDrawer>(*_table));
    enterPhase("dock");
    _dock = _baseLayer->addChild(make<Dock>(_table->badges));
    enterPhase("hud");
    _topBars = _baseLayer->addChild(make<TopBars>());
}

void Menu::listenToViews() {
    listen(*this, SCREEN_REQUEST, &Menu::onScreenRequest);
    listen(*this, TUTORIAL_DRAWER_SCREEN_CHANGE, &Menu::onScreenChange);
    listen(*this, TUTORIAL_DRAWER_SCREEN_OPEN, &Menu::onScreenOpen);
    listen(*this, REQUEST_STATS_EFFECT, &Menu::showStatEffects);
    listen(*_dock, DOCK_SELECT, &Menu::onDockSelect);
}

void Menu::update() {
    _drawer->updateScreen();
}

void Menu::resizeViewport() {
    // The top bars are built last, so once they exist the dock does too.
    if (_topBars) {
        _topBars->resizeViewport();
        _dock->resizeViewport();
    }
}

// Screens

MenuScreenAbstract* Menu::currentScreen() const {
    // Null before the drawer is built, which lets `activeScreen` be asked at any time.
    return _drawer ? _drawer->screen() : nullptr;
}

void Menu::fadeToScreen(const std::string& screenID, const ScreenProperties& properties) {
    _drawer->fadeScreen(screenID, properties);
    // The button follows the screen that the drawer reports, not the one that was asked for.
    _dock->selectButton(_drawer->activeScreenId());
}

void Menu::slideToScreen(const std::string& screenID) {
    _drawer->slideScreen(screenID);
    _dock->selectButton(_drawer->activeScreenId());
}

void Menu::onScreenRequest(const ScreenRequest& request) {
    // An empty name is ignored, and so is a request for the shop while it is locked.
    if (!request.screenID.empty() && (request.screenID != SCREEN_ID_SHOP || isShopUnlocked())) {
        fadeToScreen(request.screenID, request.properties);
    }
}

void Menu::onDockSelect(const std::string& screenID) {
    auto* shop = activeScreen<ShopTabScreen>();
    // Choosing the shop while it is already showing is handed to the shop screen instead of
    // sliding to it again.
    if (shop && screenID == SCREEN_ID_SHOP) {
        shop->onShopDockTriggered();
    } else {
        _drawer->slideScreen(screenID);
    }
}

void Menu::onScreenChange(const std::string& screenID) {
    TelemetryManager::instance().screenView(screenID, "menu");
    _topBars->followScreen(screenID);
    _dock->followScreen(screenID);
    if (MenuScreenAbstract* screen = currentScreen()) {
        screen->onActivated();
    }
}

void Menu::onScreenOpen(const std::string& screenID) {
    onScreenChange(screenID);
    // Hands the stored permission to the screen that has just opened, as a battle tab that was not
    // showing when it changed has not heard of it.
    setTutorialBattleStartAllowed(_tutorialBattleStartAllowed);
}

void Menu::showStatEffects(const StatsEffect& effect) {
    launchFlyingRewards(*this, *_topBars, effect);
}

void Menu::setTutorialBattleStartAllowed(bool allowed) {
    // Stored first, whatever screen is showing. If it is set to false while the shop is open,
    // `onScreenOpen` applies it when the battle tab opens.
    _tutorialBattleStartAllowed = allowed;
    if (auto* battleTab = activeScreen<BattleTabScreen>()) {
        battleTab->setTutorialBattleStartAllowed(allowed);
    }
}

const std::optional<RetentionRewards>& Menu::dailyRewardsStatus() const {
    return feature<DailyRewards>()->status();
}

void Menu::showGameModesMenu(bool show) {
    if (auto* battleTab = activeScreen<BattleTabScreen>()) {
        battleTab->showGameModes(show);
    }
}

bool Menu::canPresentReviewInvitation() const {
    // One busy feature is enough to refuse. Before `init` the list is empty and none would be
    // busy, so `_initComplete` has to be tested as well.
    return _initComplete && isOnStage() && !isRecoveryMandatory() && activeScreen<BattleTabScreen>() &&
           std::none_of(_features.begin(), _features.end(), [](const auto& each) { return each->isBusy(); });
}

// What the host asks

void Menu::showMandatoryAccountRecoveryChooser() {
    if (auto* recovery = feature<AccountRecovery>()) {
        recovery->showChooser();
    }
}

void Menu::handleMandatoryAccountRecoveryBack() {
    if (auto* recovery = feature<AccountRecovery>()) {
        recovery->stepBack();
    }
}

bool Menu::needsReconnectRebuild() const {
    // The first test also guards the second, since there may be no drawer until `init` has
    // completed.
    return !_initComplete || _drawer->initializationFailed();
}

void Menu::setPurchasePendingSuspended(bool suspended) {
    if (auto* shop = activeScreen<ShopTabScreen>()) {
        shop->setPurchasePendingSuspended(suspended);
    }
}

// Each of these ticks the gate last: a lobby that this opens is built from the new data, and needs no refreshing.

void Menu::onRootReceiveUserCartridges() {
    refresh(&MenuScreenAbstract::onCartridgesChanged);
    _gate->tick(ReadyGate::CARTRIDGES);
}

void Menu::onRootReceiveMedalPath() {
    refresh(&MenuScreenAbstract::onMedalPathChanged);
    _gate->tick(ReadyGate::MEDAL_PATH);
}

void Menu::onRootReceiveDatabaseTimestamp() {
    _gate->tick(ReadyGate::DATABASE_TIME);
}

void Menu::onRootReceiveChestData() {
    // Only the badges are refreshed here; the active screen is not told of new chests.
    if (_dock) {
        _dock->updateBadges();
    }
    _gate->tick(ReadyGate::CHESTS);
}

void Menu::onRootReceiveShopConfig() {
    // The features hear of the new config before the screen does, so a screen that asks one of
    // them finds it up to date.
    for (const Ref<LobbyFeature>& each : _features) {
        each->onShopConfig();
    }
    refresh(&MenuScreenAbstract::onShopConfigChanged);
    _gate->tick(ReadyGate::SHOP);
}

void Menu::refresh(void (MenuScreenAbstract::*hook)()) {
    // Before `init` there is neither a screen nor a dock, so early data passes through here
    // without effect and only ticks the gate.
    if (MenuScreenAbstract* screen = currentScreen()) {
        (screen->*hook)();
    }
    if (_dock) {
        _dock->updateBadges();
    }
}

// May be called at any stage of the build, so each view is tested before it is used. A count of -1
// means that the data has not arrived, as distinct from 0 for an empty collection.
Value Menu::getErrorDiagnosticContext() const {
    return Value::object({
        {"phase", _initPhase},
        {"initComplete", _initComplete},
        {"readyDispatched", _gate->isOpen()},
        {"readyReason", _gate->reason()},
        {"pendingData", _gate->pending()},
        {"onStage", isOnStage()},
        {"hasBaseLayer", _baseLayer != nullptr},
        {"hasDrawer", _drawer != nullptr},
        {"hasShopConfig", shopConfig().has_value()},
        {"hasDock", _dock != nullptr},
        {"hasHud", _topBars != nullptr},
        {"hasTutorialController", feature<MenuTutorialController>() != nullptr},
        {"activeScreen", currentScreen() ? Value(_drawer->activeScreenId()) : nullptr},
        {"activeScreenInitialized", currentScreen() && currentScreen()->isSetUp()},
        {"hasCartridges", PlayerCollection::hasCartridges()},
        {"cartridgeCount",
         PlayerCollection::hasCartridges() ? Value(PlayerCollection::cartridges().size()) : Value(-1)},
        {"hasMedalPath", !PlayerProgress::medalPathRewards().empty()},
        {"chestCount", PlayerChests::chests() ? Value(PlayerChests::chests()->size()) : Value(-1)},
        {"hasTankConfig", loginConfigs().game != nullptr},
        {"hasUpgradesConfig", loginConfigs().game != nullptr},
    });
}

}  // namespace brannoc
