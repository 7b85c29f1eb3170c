/*
 * Searches for a battle and keeps the player at the radar until battle data arrives, the search is
 * refused or the player leaves. Reaching the stage builds the views, subscribes to the hub and
 * then starts the flow that fits: waiting on an invitation, a party menu, a challenge search, a
 * map request, or a timed search that ends by asking for bots. Battle data ends the search and is
 * presented, and onPresentationComplete changes to the battle scene. Modes run by the entry
 * coordinator get their data through presentBattleEntry instead of the hub. The ways out pass
 * through cleanup, whose _matchmakingClosed tells later events that the search is over.
 */
#include "client/scene/BattlePreloader.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/scene/MenuSceneData.h"
#include "client/scene/entry/MatchmakingTiming.h"
#include "client/scene/entry/Radar.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/model/BattleAccess.h"
#include "client/server/model/PlayerBattleEntry.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/stage/Assets.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/general/TipLine.h"
#include "client/ui/menu/screen/ScreenId.h"
#include "client/ui/menu/screen/challenge/ChallengeTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/GameMode.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

namespace brannoc {
namespace {

using TextManager::getString;

// Counted from the request for bots, not from the start of the search.
constexpr int BATTLE_DATA_GRACE_AFTER_BOT_REQUEST_SEC = 30;
/// The search can no longer be left this long before the request for bots.
constexpr int CANCEL_CUTOFF_SEC = 2;
// Rolled once a second, so the count changes about every four seconds on average.
constexpr double COUNT_FLICKER_CHANCE = 0.25;

// Serves both as the reason code to compare with and as the key of the text shown for it.
constexpr std::string_view WAITING_FOR_NEW_OPPONENT = "kesh_map_waiting_new_opponent";

constexpr Point RADAR_CENTER{DESIGN_WIDTH / 2, 310};
constexpr double MARGIN = 20;
constexpr double BACK_BUTTON_WIDTH = 240;
constexpr double BACK_BUTTON_SPINNER_MAX_SIZE = 34;
constexpr Point TEXT_SIZE{340, 44};
constexpr int COUNT_FONT_SIZE = 26;
constexpr int MODE_FONT_SIZE = 34;
constexpr int MIN_FONT_SIZE = 16;
constexpr Color MODE_COLOR = 0xFFE08A;
// In heights of the count text.
constexpr double COUNT_LINES_ABOVE_BOTTOM = 4;
constexpr double MODE_LINES_ABOVE_COUNT = 1.4;
constexpr Point TIP_SIZE{DESIGN_WIDTH * 0.6, 40};
constexpr double TIP_ABOVE_BOTTOM = 90;
/// Room for the arrows at its ends.
constexpr double TIP_SIDE_ROOM = 50;
constexpr double BEHIND_DIM_FADE_SECONDS = 0.5;

// A mode that is not in the table counts as a duel: Brawl5 gives 5, while Challenge and MapWar
// fall through to 2.
int totalPlayersOf(const WireWord<GameMode>& mode) {
    constexpr std::pair<GameMode, int> CROWDS[] = {{GameMode::TwoVsTwo, 4},
                                                   {GameMode::ThreeVsThree, 6},
                                                   {GameMode::OneVsThree, 4},
                                                   {GameMode::Brawl3, 3},
                                                   {GameMode::Brawl5, 5}};
    for (const auto& [crowdedMode, players] : CROWDS) {
        if (mode == crowdedMode)
            return players;
    }
    return 2;
}

// The server's reason doubles as a text key. An empty one is replaced by the fallback, one without
// a text is returned as it stands, and the surrender cooldown gets its remaining minutes filled
// in.
std::string describeRejection(const RequestRejection& rejection, std::string_view fallbackKey) {
    const std::string key(rejection.reason.empty() ? fallbackKey : rejection.reason);
    if (!TextManager::hasString(key))
        return key;
    if (fromWireName<SearchRefusal>(key) != SearchRefusal::SurrenderCooldown)
        return getString(key);
    // A counted text, in the language's digits.
    const int minutes = battleBlockMinutes(rejection.battleAccess.cooldownRemaining);
    return StringUtil::formatCount(key, minutes, concat(minutes));
}

}  // namespace

// The count is read from _search, because the parameter has been moved from. Members are
// initialized in the order of their declaration, so _search has to be declared before
// _totalPlayers.
BattlePreloader::BattlePreloader(MatchSearch search)
    : _search(std::move(search)), _totalPlayers(totalPlayersOf(_search.mode)) {}

// The views come first, since the request's listeners write into them. The entry lock comes last,
// so that its text and button state prevail over those the flow has just set.
void BattlePreloader::onAddedToStage() {
    addViews();
    prepareServerRequest();
    updateEntryLock();
    AudioManager::instance().crossFadeMusic("music_radar_search");
    dispatch(READY);
}

// Closes a search that is still open when the scene goes; after an earlier cleanup no second
// announcement is sent.
void BattlePreloader::onDispose() {
    cleanup();
}

bool BattlePreloader::isChallenge() const {
    return _search.mode == GameMode::Challenge;
}

bool BattlePreloader::isKeshMapMode() const {
    return _search.mode == GameMode::MapWar;
}

// When true, battle data is not taken from the hub, and cleanup does not tell the server that the
// player is no longer ready.
bool BattlePreloader::isCoordinated() const {
    return entryCoordinator().coordinates(_search.mode.word());
}

void BattlePreloader::addViews() {
    addBackgroundImage(keshTexture("menu_bg"));
    _radar = addChild(make<Radar>());
    _radar->setPosition(RADAR_CENTER);

    const auto addText = [this](std::string name, const TextBoxFormat& format) {
        const auto text = addChild(make<TextBox>(TEXT_SIZE.x, TEXT_SIZE.y, "",
                                                 format.aligned(HAlign::Right).singleLine().shrinkTo(MIN_FONT_SIZE)));
        text->setName(std::move(name));
        // With the pivot at the right edge, resizeViewport can place the texts by the right margin
        // whatever their length.
        text->alignPivot(HAlign::Right, VAlign::Center);
        text->setShadow();
        return text;
    };
    _playersTB = addText("player_count", TextBoxFormat::title(COUNT_FONT_SIZE));
    // The player alone is the first to be counted.
    showPlayerCount(1);
    _modeNameTB = addText("mode_name", TextBoxFormat::title(MODE_FONT_SIZE, MODE_COLOR));
    _modeNameTB->setText(getString(concat("game_mode_", _search.mode.word())));

    _tipLine = addChild(make<TipLine>(TIP_SIZE.x, TIP_SIZE.y));

    _backButton = addChild(make<Button>(getString("cancel"), styles::SEARCH_BACK_BUTTON));
    _backButton->setName("search_back_btn");
    _backButton->setWidth(BACK_BUTTON_WIDTH);
    listen(*_backButton, TRIGGERED, &BattlePreloader::onTapBack);
}

void BattlePreloader::resizeViewport() {
    BattleVersusOverlay::resizeViewport();
    placePartyViews();
    const Rect visible = visibleCanvas();
    _backButton->setPosition(visible.x + MARGIN, visible.y + MARGIN);
    // With a text height of 44, the count stands 176 above the visible bottom and the mode's name
    // another 61.6 above that.
    _playersTB->setPosition(visible.right() - MARGIN, visible.bottom() - COUNT_LINES_ABOVE_BOTTOM * TEXT_SIZE.y);
    _modeNameTB->setPosition(_playersTB->x(), _playersTB->y() - MODE_LINES_ABOVE_COUNT * TEXT_SIZE.y);
    _tipLine->setScale(std::min(1.0, (visible.width - 2 * TIP_SIDE_ROOM) / TIP_SIZE.x));
    _tipLine->setPosition(DESIGN_CENTER.x - TIP_SIZE.x * _tipLine->scale() / 2, visible.bottom() - TIP_ABOVE_BOTTOM);
}

// Only a challenge is watched from frame to frame. Once it is no longer engaged while the search
// is open, an empty reason leaves as a tap on exit would, and a given reason is shown first.
void BattlePreloader::update() {
    BattleVersusOverlay::update();
    if (!isChallenge())
        return;
    const ChallengeManager& challenge = ChallengeManager::instance();
    _backButton->setEnabled(!challenge.starting() && !_battleData);
    if (_matchmakingClosed || challenge.isEngaged())
        return;
    if (challenge.reason().empty())
        return onTapExit();
    // Sets _matchmakingClosed, so the next frame returns early instead of raising a second alert.
    cleanup();
    showAlertThenLeave(challenge.eventName(), ChallengeTexts::failure(challenge));
}

void BattlePreloader::showPlayerCount(int count) {
    _playersTB->setText(concat(getString("num_players"), " ", count, "/", _totalPlayers));
}

// _spinner doubles as the record of the waiting state. The enabled flag is set before the early
// return because other methods change it directly, so it may be out of step with the spinner.
void BattlePreloader::setBackButtonWaiting(bool waiting) {
    _backButton->setEnabled(!waiting);
    if (waiting == static_cast<bool>(_spinner))
        return;
    if (!waiting) {
        // The button lets go of the icon before the spinner is disposed of.
        _backButton->setIcon(Ref<DisplayObject>());
        _spinner.disposeAndReset();
    } else {
        _spinner = make<Image>(keshTexture("loading_circle"));
        _spinner->scaleToFit(BACK_BUTTON_SPINNER_MAX_SIZE, BACK_BUTTON_SPINNER_MAX_SIZE);
        _spinner->alignPivot();
        _backButton->setIcon(_spinner);
        tween(*_spinner, 1).rotateTo(2 * PI).forever();
    }
    // The content has changed its height or width with the icon, so it is centred anew in both
    // cases.
    KeshTheme::centerButtonContentVertically(*_backButton);
}

// Subscribes before a flow starts, so that no answer to its request can come unheard.
void BattlePreloader::prepareServerRequest() {
    EventDispatcher& hub = Hub::events();
    listen(hub, ROOM_JOIN, &BattlePreloader::onRoomJoin);
    listen(hub, UPDATE_READY_USER_COUNT, &BattlePreloader::onReadyUserCount);
    listen(hub, REQUEST_REJECTED, &BattlePreloader::onRequestRejected);
    if (!isCoordinated())
        listen(hub, RECEIVE_BATTLE_DATA, &BattlePreloader::onReceiveBattleData);

    // A player who came by invitation only waits: this branch sends no request and starts no timer
    // for bots.
    if (_search.cameByInvite) {
        _radar->startSweep();
    } else if (maxPartyGuests(_search.mode.value()) > 0) {
        addRankedPartyMenu();
    } else {
        startNormalFlow();
    }
}

void BattlePreloader::startNormalFlow() {
    _radar->startSweep();
    if (isChallenge()) {
        // A challenge is withdrawn through its manager, so cleanup must not announce the player as
        // not ready as well.
        _shouldAnnounceNotReady = false;
        ChallengeManager::instance().setReturnToChallenge();
        ChallengeManager::instance().search();
    } else if (isKeshMapMode()) {
        announce(false);
    } else {
        // Where solo matchmaking is with bots only, the first request is left out, and the one at
        // the end of the wait is the first to be sent.
        startBotSuggestionTimer();
        if (!PlayerBattleEntry::soloBotOnlyMatchmaking())
            announce(false);
    }
}

// Sends nothing unless the lobby was the last room joined. The deck index is 0 outside the map
// mode.
void BattlePreloader::announce(bool includeBots) const {
    if (RoomTraffic::instance().lastJoinedRoom() == VAL_LOBBY_ROOM_NAME) {
        BattleEntryTraffic::instance().announceBattleRequest(
            {.gameMode = std::string(_search.mode.word()),
             .includeBots = includeBots,
             .teamMates = _teamMates,
             .keshMapDeckIndex = isKeshMapMode() ? getKeshMapDeckIndex() : 0});
    }
}

int BattlePreloader::getKeshMapDeckIndex() const {
    // The search's own choice comes before the stored one, and the result is at least 1: a stored
    // 0 becomes 1, a stored 3 stays 3.
    return std::max(1, _search.keshMapDeckIndex.value_or(LocalStore::readValue(StoreKey::KeshMapDeckIndex).asInt()));
}

// For a wait of 20 seconds, the back button locks at 18, bots are requested at 20, and missing
// battle data is reported at 50. A wait of 1 locks the button at once. All of it hangs on
// _botWait, so one cancelAll stops the whole sequence. delayCall takes seconds, while every and
// after take milliseconds.
void BattlePreloader::startBotSuggestionTimer() {
    const int wait = MatchmakingTiming::chooseWaitSeconds(PlayerProgress::medal(), PlatformUtil::isDebugger());
    _botWait.delayCall(std::max(0, wait - CANCEL_CUTOFF_SEC), [this] { setBackButtonWaiting(true); });
    _botWait.delayCall(wait + BATTLE_DATA_GRACE_AFTER_BOT_REQUEST_SEC, [this] { onBattleDataFailsafeTimeout(); });

    // Stays below the full count, which is shown only when battle data arrives: a battle for four
    // shows 1 to 3.
    Timer flicker = _botWait.every(1000, [this] {
        if (Random& random = Runtime::current().random(); random.chance(COUNT_FLICKER_CHANCE))
            showPlayerCount(random.integer(1, _totalPlayers - 1));
    });
    // The handle is captured by value, as the local one is gone by then, and the lambda is mutable
    // so that it can be cancelled. The flicker ends before bots are requested.
    _botWait.after(wait * 1000, [this, flicker]() mutable {
        flicker.cancel();
        announce(true);
    });
}

// Gives the player the back button again and logs the case. The search itself stays open, so
// battle data that comes later is still accepted.
void BattlePreloader::onBattleDataFailsafeTimeout() {
    setBackButtonWaiting(false);
    HubDiagnostics::instance().logServerEventIssue(
        "scene::BattlePreloader", "onBattleDataFailsafeTimeout", "battle data timeout after bot request",
        Value::object({{"modeID", _search.mode.word()},
                       {"cameByInvite", _search.cameByInvite},
                       {"totalPlayers", _totalPlayers},
                       {"lastJoinedRoom", RoomTraffic::instance().lastJoinedRoom()}}));
}

void BattlePreloader::onRoomJoin(const RoomJoin& join) {
    if (join.success)
        return GameLog::print("Joined the room:", join.roomName);
    GameLog::print("Failed to join room.");
    playSound("sfx_gui_fail");
    // Exit goes through onTapExit, so the search is withdrawn just as with the back button.
    whenUncovered([this] {
        Alert::show({.title = getString("error"),
                     .message = getString("server_full_message"),
                     .buttons = {{getString("exit"), guarded([this] { onTapExit(); })}}});
    });
}

void BattlePreloader::onReadyUserCount(const ReadyUserCount& ready) {
    if (isKeshMapMode() && ready.reasonCode == WAITING_FOR_NEW_OPPONENT) {
        _playersTB->setText(getString(ready.reasonCode));
    } else {
        showPlayerCount(ready.userCount);
    }
}

void BattlePreloader::onRequestRejected(const RequestRejection& rejection) {
    // The hub carries refusals of other requests too; only that of a new battle ends the search.
    if (rejection.request != REQ_NEW_BATTLE)
        return;
    // Ends the search before the early return below, so the timer cannot ask for bots while the
    // player is taken back into the running battle.
    cleanup();
    playSound("sfx_gui_fail");
    // The scene host takes the player back into that battle.
    if (namesRunningBattle(rejection))
        return;
    showAlertThenLeave(" ", describeRejection(rejection, isKeshMapMode() ? "kesh_map_battle_entry_failed"
                                                                         : "no_proper_opponent_found"));
}

// Once the search is closed, late data is dropped, except for a challenge that has no battle yet;
// that one goes on to the battle without being presented.
void BattlePreloader::onReceiveBattleData(const BattleDataPtr& data) {
    if (_matchmakingClosed) {
        // A challenge match that crossed the cancellation stands, and to stay away would cost the run a life.
        if (isChallenge() && data->gameMode == _search.mode && !_battleData) {
            _battleData = data;
            onPresentationComplete();
        }
        return;
    }
    // Cleared before cleanup, which would otherwise tell the server that the player is not ready
    // for the battle just received.
    _shouldAnnounceNotReady = false;
    cleanup();
    closePartyViews();
    _battleData = data;
    showPlayerCount(_totalPlayers);
    showBattleData(*data);
    // They would show through the dim, among the players' names; the radar, turning on unseen, as a sight on the
    // tank in the middle.
    for (DisplayObject* const view : std::initializer_list<DisplayObject*>{_playersTB, _modeNameTB, _tipLine})
        tween(*view, BEHIND_DIM_FADE_SECONDS).fadeTo(0);
    // Once the radar is gone, to the renderer a scene begins, so that it lets go of the radar's pages before the
    // lightning's are loaded, rather than hold them beside the players' tanks until the lightning has struck.
    tween(*_radar, BEHIND_DIM_FADE_SECONDS).fadeTo(0).onComplete([] { stage().beginScene(); });
}

// A coordinated entry changes the scene only while the coordinator still owns the presentation of
// this battle. Needs _battleData to be set.
void BattlePreloader::onPresentationComplete() {
    if (!_presentsCoordinatedEntry || entryCoordinator().ownsPresentation(*_battleData))
        bubble(CHANGE_SCENE, {.sceneName = SceneName::Battle, .sceneData = _battleData});
}

// Brings the view in line with the coordinator, and does nothing unless it runs this mode and owns
// an entry. A locked entry closes the party views, and the pending text appears in two phases
// only.
void BattlePreloader::updateEntryLock() {
    const BattleEntryCoordinator& entry = entryCoordinator();
    if (!isCoordinated() || !entry.owns())
        return;
    if (entry.locked()) {
        using enum BattleEntryCoordinator::Phase;
        closePartyViews();
        _radar->startSweep();
        if (entry.phase() == Pending || entry.phase() == Accepting)
            _playersTB->setText(getString("ranked_party_pending"));
    }
    _backButton->setEnabled(entry.canCancel() && !entry.cancelPending());
}

void BattlePreloader::presentBattleEntry(const BattleDataPtr& data) {
    // Set before the data is handed on, because onPresentationComplete decides by it whether to
    // ask the coordinator.
    _presentsCoordinatedEntry = true;
    onReceiveBattleData(data);
    // Has to follow onReceiveBattleData, whose cleanup enables the button again.
    _backButton->setEnabled(false);
}

// Completes a cancellation that the coordinator handled, so the flag is cleared and cleanup
// announces nothing. If an alert is due, its removal calls gotoMenu instead.
void BattlePreloader::finishEntryCancellation() {
    TelemetryManager::instance().battleCancel();
    _shouldAnnounceNotReady = false;
    cleanup();
    // A refusal ends its attempt at once, but the player has yet to read it.
    if (!_leavesAfterAlert)
        gotoMenu();
}

// For an entry that the coordinator owns this only asks for cancellation, and the scene stays;
// finishEntryCancellation leaves later. Otherwise the search is closed and left at once, except
// for a challenge that is starting or already closed.
void BattlePreloader::onTapExit() {
    if (BattleEntryCoordinator& entry = entryCoordinator(); isCoordinated() && entry.owns()) {
        // Read before cancel is called, so the record names the attempt that the player wanted to
        // end.
        const Value attempt = Value::object({{"attemptId", entry.attemptId()}});
        if (entry.cancel()) {
            // No request for bots may go out while the cancellation is pending.
            _botWait.cancelAll();
            setBackButtonWaiting(true);
            RecordTraffic::instance().requestRecordEvent("matchmaking_cancel_requested", attempt);
        }
        return;
    }
    if (isChallenge() && (_matchmakingClosed || ChallengeManager::instance().starting()))
        return;
    TelemetryManager::instance().battleCancel();
    playSound("sfx_gui_cancel");
    cleanup();
    gotoMenu();
}

// Ends the search without leaving the scene, and can be called again: the timers and the challenge
// are cancelled anew, but the announcement is not repeated.
void BattlePreloader::cleanup() {
    _matchmakingClosed = true;
    _botWait.cancelAll();
    if (isChallenge())
        ChallengeManager::instance().cancel();
    // The exchange takes the flag down as it reads it, so the announcement goes out at most once,
    // even when onDispose follows an earlier cleanup.
    if (std::exchange(_shouldAnnounceNotReady, false) && !isCoordinated())
        BattleEntryTraffic::instance().announceNotReady();
    // The scene may be disposed of before addViews has made the button.
    if (_backButton)
        setBackButtonWaiting(false);
}

void BattlePreloader::showAlertThenLeave(std::string title, std::string message) {
    // Set at once, not when the alert appears, so that a cancellation finishing in between does
    // not leave before the message is read.
    _leavesAfterAlert = true;
    // Over the search that it ends, rather than over the cover that is still opening on it.
    whenUncovered([this, title = std::move(title), message = std::move(message)] {
        const Ref<Alert> alert = Alert::show({.title = title, .message = message, .buttons = {{getString("ok")}}});
        listen(*alert, REMOVED_FROM_STAGE, &BattlePreloader::gotoMenu);
    });
}

void BattlePreloader::gotoMenu() {
    // A challenge that has its battle is on the way into it, so closing an alert that is still
    // open must not lead to the menu.
    if (isChallenge() && _battleData)
        return;
    const auto data = std::make_shared<MenuSceneData>();
    if (isChallenge()) {
        data->startScreenID = SCREEN_ID_CHALLENGE;
    } else if (isKeshMapMode()) {
        // The map is the default where the search names no screen to return to. Modes other than
        // these two leave the start screen unset.
        data->startScreenID = _search.returnMenuScreenID.empty() ? SCREEN_ID_MAP : _search.returnMenuScreenID;
    }
    bubble(CHANGE_SCENE, {.sceneName = SceneName::Menu, .sceneData = data});
}

}  // namespace brannoc
