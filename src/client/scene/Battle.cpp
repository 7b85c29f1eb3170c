/*
 * Builds one battle when the scene reaches the stage, passes frames, resizes and battle events on
 * to its session, and leads the player out again. The session is created once the viewer is found
 * in one of the teams; without it the scene reports the bad data and offers only the way back to
 * the lobby. A winner from the server shuts off surrender, waits a moment, then leads to the
 * result screen, by way of an advertisement where one can be shown. Surrender skips the result and
 * goes straight to the lobby. Both ways out set _isDecided, which keeps a later tap from asking to
 * surrender.
 */
#include "client/scene/Battle.h"

#include <algorithm>

#include "battle/controller/ServerSync.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/HandMemoryFeed.h"
#include "client/battle/controller/HardLimitCountdown.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/TimeUpReason.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/replay/BattleRecording.h"
#include "client/battle/view/BattleSky.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/console/BattleMemoryOverlay.h"
#include "client/battle/view/hud/BattleOptionsMenu.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/TerrainAssets.h"
#include "client/scene/BattleResultScreen.h"
#include "client/scene/MenuSceneData.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleResult.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/battle/BattleTraffic.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/model/BattleAccess.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerBattleEntry.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/menu/screen/ScreenId.h"
#include "client/ui/prompt/InterstitialAdManager.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveRoomLog.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "protocol/BattleMoves.h"
#include "protocol/Rooms.h"

namespace brannoc {
namespace {

using TextManager::getString;

// One name for the start on stage, the muting at the outcome and the stop on disposal, so the
// three act on the same track.
constexpr const char* MUSIC = "music_battle_layer1";
constexpr double OPTIONS_MARGIN = 20;
constexpr double INDICATOR_TOP = 30;
constexpr double OUTCOME_DELAY_SECONDS = 1.5;
constexpr double INDICATOR_FADE_SECONDS = 0.5;

// A null pointer fails the cast just as another scene's data does, and both end in the exception.
// It runs in the constructor's initializer list, so the const _data can be dereferenced everywhere
// without a check.
std::shared_ptr<BattleData> requireBattleData(const std::shared_ptr<SceneData>& data) {
    auto battleData = std::dynamic_pointer_cast<BattleData>(data);
    if (!battleData)
        throw std::invalid_argument("A battle scene needs battle data");
    return battleData;
}

/// The sky is that of the player's own arena, whichever ground is fought on.
Texture backgroundTexture() {
    // An arena whose background is not found gets that of arena 1.
    const Texture own =
        assetsKesh().findTexture(TerrainAssets::getBattleBackgroundName(PlayerProgress::currentArena()));
    return own ? own : keshTexture(TerrainAssets::getBattleBackgroundName(1));
}

}  // namespace

Battle::Battle(const std::shared_ptr<SceneData>& data) : _data(requireBattleData(data)) {}

// The order matters: the viewer is checked before a session is built, and the options menu exists
// before the battle begins, because changeState may hide it. The early return leaves _session
// null, which is why onDispose, onLeaving and onTapSurrender test it.
void Battle::onAddedToStage() {
    const auto background = addChildAt(make<BattleSky>(backgroundTexture()), 0);
    background->alignPivot();
    background->setPosition(DESIGN_CENTER);
    const int myID = chooseViewer();
    if (_data->teamIndexOf(myID) < 0)
        return handleInvalidBattleData(myID);

    ensureBattleRoomLogger();
    _session = make<BattleSession>(BattleSession::Setup{_data, myID, *this, *background, *this});
    background->standBehind(_session->world().view());
    if (PlatformUtil::isDebugger())
        _memoryOverlay = attachMemoryOverlay(*_session);
    if (BattleRecording::isWantedFor(*_data))
        _recording = make<BattleRecording>(*_session);
    _optionsMenu = addChild(make<BattleOptionsMenu>());
    addSurrenderButton();
    // Starting to aim closes the opened menu, so that it does not lie over the field.
    listen(_session->input(), REQUEST_AIM_DATA, [this] { _optionsMenu->collapse(); });

    beginBattle();
    dispatch(READY);
    AudioManager::instance().crossFadeMusic(MUSIC);
}

// A subclass may seat the viewer elsewhere, but the id has to belong to one of the teams, or
// onAddedToStage gives up the battle.
int Battle::chooseViewer() const {
    return loggedInUserID();
}

void Battle::beginBattle() {
    _session->goLive();
}

// Reports the viewer's id beside those of the teams, flattened into one list: teams of 7, 8 and of
// 9 give 7, 8, 9. The two can then be compared in the record.
void Battle::handleInvalidBattleData(int myID) {
    Value teamIds = Value::array();
    for (const auto& team : _data->teamsData) {
        for (const BattlePlayer& player : team)
            teamIds.push(player.playerID);
    }
    RecordTraffic::instance().requestRecordEvent("error", HubDiagnostics::instance()
                                                              .errorContext()
                                                              .set("error", "battle_missing_self")
                                                              .set("myId", myID)
                                                              .set("teamIds", teamIds)
                                                              .set("teamsCount", _data->teamsData.size())
                                                              .set("isReconnectData", _data->isReconnectData)
                                                              .set("gameMode", _data->gameMode.word()));
    // The lobby room is requested while the alert is still being read; the scene change that
    // follows is sent with waitForLobbyJoin.
    RoomTraffic::instance().joinRoom(VAL_LOBBY_ROOM_NAME);
    // However the alert goes, this scene has nothing else to offer.
    const Ref<Alert> alert = Alert::show(
        {.title = getString("error"), .message = getString("server_resp_error"), .buttons = {{getString("ok")}}});
    listen(*alert, REMOVED_FROM_STAGE, [this] { leaveForLobby(nullptr); });
}

// The recording and the overlay were built on the session, so they go before it. The session may
// be null here, when the viewer was in no team.
void Battle::onDispose() {
    if (!_data->isReplay)
        TelemetryManager::instance().battleEnd("scene_closed");
    AudioManager::instance().stopSound(MUSIC);
    _recording.disposeAndReset();
    _memoryOverlay.disposeAndReset();
    if (_session)
        _session->dispose();
    Save::closeRoomLogger();
}

void Battle::update() {
    _session->update();
}

void Battle::resizeViewport() {
    const Rect visible = visibleCanvas();
    _session->world().view().fitScreen();
    _session->input().resizeViewport();
    // Offsets count from the visible edge, not from the design's origin. With visible.y at -40 the
    // indicator stands at -10 and the options menu at -20.
    _session->indicator().setPosition(DESIGN_CENTER.x, visible.y + INDICATOR_TOP);
    _optionsMenu->setPosition(visible.x + OPTIONS_MARGIN, visible.y + OPTIONS_MARGIN);
    if (_resultScreen)
        _resultScreen->resizeViewport();
}

void Battle::suspendForReconnect() {
    if (_session)
        _session->suspendForReconnect();
}

// When another battle scene follows, the controls are not released here.
void Battle::onLeaving(SceneName next) {
    if (_session && !isBattle(next))
        _session->controls().release();
}

// The turn machine changes first. The menu is then hidden only for a live session; otherwise it
// stays in reach after the finish.
void Battle::changeState(battle::BattleState state) {
    _session->turns().changeState(state);
    if (state == battle::BattleState::Finished && _session->isLive())
        _optionsMenu->setVisible(false);
}

void Battle::startStateTimer() {
    _session->timer().start();
}

void Battle::onServerUpdateHealth(const battle::ByID<double>& healths) {
    _session->controller().sync().forceUpdateHealths(healths);
}

// Follows whichever view is in front. Once undoOutcome has disposed of the result screen, emotes
// go to the field again.
void Battle::onBattleEmote(const BattleEmote& emote) {
    if (_resultScreen) {
        _resultScreen->showBattleEmote(emote.userID, emote.emoteID);
    } else {
        _session->world().showEmote(emote.userID, emote.emoteID);
    }
}

// The flag is set and an open surrender question removed at once, since the outcome follows only
// after a delay. Otherwise the player could still confirm a surrender in a battle that already has
// its winner.
void Battle::onServerUpdateWinner(const BattleResult& result) {
    _isDecided = true;
    _surrenderAlert.disposeAndReset();
    _session->controls().silence();
    _session->controls().release();
    if (_session->isLive()) {
        TelemetryManager::instance().battleEnd("result_received");
        _optionsMenu->setVisible(false);
    }
    if (_recording)
        _recording->onWinner(result);
    // The reason is worked out now, because it depends on the time remaining at the moment of the
    // result, not after the delay.
    scheduleOutcome({.battleData = _data,
                     .result = result,
                     .myBattleID = _session->myID(),
                     .isReplay = _data->isReplay,
                     .reason = timeUpReason(*_data, result, _session->myID(), _session->hardLimit().remainingMs())});
}

// The outcome is moved into the callback, as the argument is gone by the time the delay ends.
void Battle::scheduleOutcome(BattleOutcome outcome) {
    delayCall(OUTCOME_DELAY_SECONDS, [this, outcome = std::move(outcome)] { gotoBattleOutcome(outcome); });
}

void Battle::gotoBattleOutcome(BattleOutcome outcome) {
    // Muted rather than stopped, so that undoOutcome can bring the track back by its volume alone.
    AudioManager::instance().setVolume(MUSIC, 0);
    tween(_session->indicator(), INDICATOR_FADE_SECONDS).fadeTo(0);
    _session->input().showCommandConsole(false);

    const auto showResult = [this, outcome] { showBattleResult(outcome); };
    const auto openShop = [this, outcome] { openShopAfterBattle(outcome); };
    // The replay test comes first, so a replay does not reach the advertisement manager. When
    // showIfReady returns true, the callbacks decide between result and shop; when it returns
    // false, the result is shown at once.
    if (!canShowPostBattleInterstitial() ||
        !InterstitialAdManager::instance().showIfReady(InterstitialAdManager::PLACEMENT_NORMAL_RESULT,
                                                       guarded(showResult), guarded(openShop))) {
        showResult();
    }
}

// The counterpart of gotoBattleOutcome and showBattleResult: something newly hidden or muted there
// for the outcome has to be restored here too.
void Battle::undoOutcome() {
    _resultScreen.disposeAndReset();
    showUnitLabels(true);
    _optionsMenu->setVisible(true);
    StateIndicator& indicator = _session->indicator();
    // A fade still running would pull the alpha down again after it is set to 1.
    removeTweens(indicator);
    indicator.setAlpha(1);
    AudioManager::instance().setVolume(MUSIC, 1);
}

bool Battle::canShowPostBattleInterstitial() const {
    return !_data->isReplay;
}

// This way passes over the result screen, so the coins and medals added travel with the menu's
// data instead.
void Battle::openShopAfterBattle(const BattleOutcome& outcome) {
    const auto lobby = std::make_shared<MenuSceneData>();
    lobby->startScreenID = SCREEN_ID_SHOP;
    lobby->addedCoins = outcome.addedCoins();
    lobby->addedMedals = outcome.addedMedals();
    leaveForLobby(lobby);
}

void Battle::showBattleResult(BattleOutcome outcome) {
    // A repeated call keeps the screen that is already there.
    if (_resultScreen)
        return;
    // The result's cards name the players and give their healths; the field's own names and health bars would show
    // through its dim.
    showUnitLabels(false);
    _resultScreen = addChild(make<BattleResultScreen>(std::move(outcome)));
}

void Battle::showUnitLabels(bool shown) {
    for (const FieldLayer layer : {FieldLayer::Bars, FieldLayer::Labels})
        _session->world().view().layer(layer).setVisible(shown);
}

// Needs _optionsMenu, so onAddedToStage calls it right after making the menu.
void Battle::addSurrenderButton() {
    _optionsMenu
        ->addButton(
            "button_icon_surrender", [this] { onTapSurrender(); }, styles::SIMPLE_DANGER_BUTTON)
        ->setName("surrender_btn");
}

/// Somebody who gave up last time too is told what a run of surrenders costs.
std::string Battle::surrenderQuestion() const {
    const BattleAccess& access = PlayerBattleEntry::battleAccess();
    if (access.consecutiveSurrenders <= 0)
        return getString("surrender_body");
    // Counts the surrender now being considered, capped at the limit. With a limit of 3, one
    // earlier surrender gives 2, and five earlier ones give 3.
    const int number = std::min(access.consecutiveSurrenders + 1, access.surrenderLimit);
    // The minutes choose the plural form, then the three marks are filled: ### with the number,
    // @@@ with the limit, %%% with the minutes. Each replacement fills one occurrence.
    std::string warning =
        replaceFirst(TextManager::getPlural("surrender_penalty_warning", access.surrenderBlockMinutes), "###",
                     StringUtil::getLocalDigits(number));
    warning = replaceFirst(warning, "@@@", StringUtil::getLocalDigits(access.surrenderLimit));
    warning = replaceFirst(warning, "%%%", StringUtil::getLocalDigits(access.surrenderBlockMinutes));
    return concat(getString("surrender_body"), "\n", warning);
}

// Reached from the menu button and from the back key. The test of _surrenderAlert keeps a repeated
// back key from stacking a second question.
void Battle::onTapSurrender() {
    if (!_session || _isDecided || _surrenderAlert)
        return;
    playSound("sfx_gui_click");
    // A finger may still be aiming when the question opens; its touch is dropped, so that it does
    // not act on the battle behind the alert.
    _session->input().cancelTouches();
    _surrenderAlert = Alert::show({.title = getString("surrender_title"),
                                   .message = surrenderQuestion(),
                                   .buttons = {{getString("surrender"), guarded([this] { onConfirmSurrender(); }),
                                                styles::DANGER_BUTTON, "confirm_surrender_btn"},
                                               {getString("cancel")}}});
}

// _isDecided is set first, so that the back key raises no second question while the change to the
// lobby is pending. The advertisement is left to the menu, which gets the placement in its data.
void Battle::onConfirmSurrender() {
    _isDecided = true;
    playSound("sfx_gui_discard");
    _session->controls().silence();
    BattleTraffic::instance().announceBattleSurrender();

    const auto lobby = std::make_shared<MenuSceneData>();
    lobby->postBattleInterstitialPlacement = InterstitialAdManager::PLACEMENT_SURRENDER;
    leaveForLobby(lobby);
}

// Shared by surrender, the shop and the invalid battle. The stored battle room is cleared before
// the change is requested, so it no longer names a battle the player has left.
void Battle::leaveForLobby(std::shared_ptr<MenuSceneData> data) {
    LocalStore::saveValue(StoreKey::LastBattleRoom, nullptr);
    bubble(CHANGE_SCENE, {.sceneName = SceneName::Menu, .sceneData = std::move(data), .waitForLobbyJoin = true});
}

}  // namespace brannoc
