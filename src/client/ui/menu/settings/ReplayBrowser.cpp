/*
 * Runs the requests for the replay list, a single replay and a battle report, and shows their
 * results. A tap sends a request and sets a loading state; the answer comes back as an event of
 * the hub, where a handler clears that state and shows a pop-up, a toast or the battle scene.
 * Requests that can't be sent and lost connections go through the same handlers as answers, so the
 * buttons are released in one place. Entries and pop-ups are held weakly and may be gone when an
 * answer arrives.
 */
#include "client/ui/menu/settings/ReplayBrowser.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/battle/BattleDiagnosticsTraffic.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/replay/RecordedBattles.h"
#include "client/server/replay/ReplayData.h"
#include "client/server/traffic/ReplayTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/settings/BattleReplayEntry.h"
#include "client/ui/menu/settings/ReplayIdPrompt.h"
#include "client/ui/menu/settings/SettingsParts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Alert.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "protocol/ReplayFormat.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr Point PANEL_SIZE{760, 520};
constexpr double MAX_SHARE_OF_SCREEN = 0.8;
constexpr double ROW_GAP = 8;
constexpr int EMPTY_TEXT_SIZE = 22;
constexpr double LOADING_TOAST_SECONDS = 0.5;
constexpr double FAILURE_TOAST_SECONDS = 0.8;
constexpr double REJECTION_TOAST_SECONDS = 0.9;

// A reason that isn't a known wire name gives no refusal, equals neither case and ends at the
// general text.
const char* rejectionTextKey(std::string_view reason) {
    const std::optional<ReplayRefusal> refusal = fromWireName<ReplayRefusal>(reason);
    if (refusal == ReplayRefusal::Forbidden)
        return "replay_access_denied";
    return refusal == ReplayRefusal::NotFound ? "replay_not_found_for_battle" : "replay_request_rejected";
}

}  // namespace

void ReplayBrowser::initialize() {
    EventDispatcher& hub = Hub::events();
    listen(hub, RECEIVE_BATTLE_REPLAY_LIST, &ReplayBrowser::onReceiveReplayList);
    listen(hub, RECEIVE_BATTLE_REPLAY, &ReplayBrowser::onReceiveReplayData);
    listen(hub, BATTLE_DIAGNOSTIC_REPORT_RESULT, &ReplayBrowser::onReportResult);
    listen(hub, REQUEST_REJECTED, &ReplayBrowser::onRequestRejected);
    listen(hub, DISCONNECT, &ReplayBrowser::onDisconnect);
}

// The pop-ups are not children of the settings screen, and their handlers use this object, so they
// have to go with it.
void ReplayBrowser::onDispose() {
    _listPopUp.disposeAndReset();
    _idPrompt.disposeAndReset();
    _reportAlert.disposeAndReset();
}

Ref<Button> ReplayBrowser::makeListButton() {
    _listButton = settings::makeOptionButton(getString("battle_replays"), "icon_battle");
    _listButton->setName("replays_btn");
    _listButton->setEnabled(Save::isTutorialPassed(TUTORIAL_BATTLE_4));
    listen(*_listButton, TRIGGERED, &ReplayBrowser::onTapReplayList);
    return _listButton;
}

Ref<Button> ReplayBrowser::makeByIdButton() {
    _byIdButton = settings::makeOptionButton("Replay By ID", "icon_battle", styles::SIMPLE_CALL_TO_ACTION_BUTTON);
    listen(*_byIdButton, TRIGGERED, &ReplayBrowser::showIdPrompt);
    return _byIdButton;
}

void ReplayBrowser::onTapReplayList() {
    playSound("sfx_gui_click");
    // Zero switches off the check of ids in onReceiveReplayData.
    _pendingReplayBattleId = 0;
    // Loading is set before the request, because onReceiveReplayList ignores a result that nobody
    // waits for while a list is open, and a request that fails at once ends there.
    setListLoading(true);
    if (!ReplayTraffic::instance().requestBattleReplayList())
        onReceiveReplayList({});
}

void ReplayBrowser::setListLoading(bool loading) {
    // The button is touched only when the state really changes. Without this, a rejected replay
    // request would enable a list button that the tutorial still keeps disabled.
    if (std::exchange(_isListLoading, loading) != loading)
        _listButton->setEnabled(!loading);
}

void ReplayBrowser::onReceiveReplayList(const ReplayList& list) {
    // An answer that comes while nothing is loading must not replace the list the player is
    // looking at.
    if (!_isListLoading && _listPopUp)
        return;
    setListLoading(false);
    if (list.success) {
        showReplayListPopup(list.battles);
    } else {
        Toast::show(getString("replay_fetch_list_failed"), FAILURE_TOAST_SECONDS);
    }
}

void ReplayBrowser::showReplayListPopup(const std::vector<ReplayRecord>& battles) {
    // The old list goes first, so there is never more than one, and its entries are dropped with
    // it.
    _listPopUp.disposeAndReset();
    _entries.clear();

    const auto panel = make<Panel>(getString("battle_replays"));
    panel->setName("replay_list");
    // On a fill height of 600 the panel is 480 high; from 650 upwards it stays at 520.
    panel->setSize(PANEL_SIZE.x, std::min(PANEL_SIZE.y, MAX_SHARE_OF_SCREEN * fillHeight()));
    panel->setHorizontalScrollPolicy(ScrollPolicy::Off);
    panel->setLayout(VerticalLayout{
        .gap = ROW_GAP, .hAlign = HAlign::Center, .vAlign = battles.empty() ? VAlign::Center : VAlign::Top});
    if (battles.empty()) {
        panel
            ->addChild(make<TextBox>(BattleReplayEntry::ENTRY_WIDTH, EMPTY_TEXT_SIZE, getString("replay_records_empty"),
                                     TextBoxFormat::body(EMPTY_TEXT_SIZE).centered()))
            ->autoSizeVertically();
    }
    for (const ReplayRecord& record : battles) {
        if (record.battleId > 0)
            _entries.emplace_back(panel->addChild(makeEntry(record)));
    }
    _listPopUp = popUps().add(panel);
}

Ref<BattleReplayEntry> ReplayBrowser::makeEntry(const ReplayRecord& record) {
    // The handlers outlive this call, and record is a reference into the answer, so they capture
    // the id by value.
    const int battleId = record.battleId;
    // Reporting needs a test user and a recording of this battle, since the recording's path is
    // what gets sent. Without both, reportButton() is null and must not be used.
    const bool allowsReport = PlayerAccount::isTestUser() && findRecordedBattle(battleId);
    const auto entry = make<BattleReplayEntry>(record, loggedInUserID(), allowsReport);
    // A list opened while a report is under way starts with reporting disabled; onReportResult
    // enables it again.
    entry->setReportingEnabled(_reportedBattleId == 0);
    listen(entry->watchButton(), TRIGGERED, [this, battleId] {
        playSound("sfx_gui_click");
        requestReplay(battleId);
    });
    if (allowsReport)
        listen(*entry->reportButton(), TRIGGERED, [this, battleId] { askToReport(battleId); });
    return entry;
}

// Entries of a closed list have become null. Dropping them here lets the callers loop without a
// check, over nothing if no list is open.
std::vector<BattleReplayEntry*> ReplayBrowser::shownEntries() const {
    std::vector<BattleReplayEntry*> entries(_entries.begin(), _entries.end());
    std::erase(entries, nullptr);
    return entries;
}

void ReplayBrowser::showIdPrompt() {
    playSound("sfx_gui_click");
    _idPrompt.disposeAndReset();
    const auto prompt = make<ReplayIdPrompt>();
    _idPrompt = prompt;
    listen(*prompt, REPLAY_ID_CHOSEN, &ReplayBrowser::requestReplay);
    prompt->show();
}

void ReplayBrowser::requestReplay(int battleId) {
    if (!ReplayTraffic::instance().requestBattleReplay(battleId))
        return onReceiveReplayData(nullptr);
    // The id is noted only once the request has gone out; a failed one doesn't replace the id that
    // is being waited for.
    _pendingReplayBattleId = battleId;
    setReplayLoading(true);
    Toast::show(replaceFirst(getString("replay_loading_id"), "###", battleId), LOADING_TOAST_SECONDS);
}

void ReplayBrowser::setReplayLoading(bool loading) {
    _isReplayLoading = loading;
    for (BattleReplayEntry* const entry : shownEntries())
        entry->setActionsEnabled(!loading);
    // The button exists only if makeByIdButton was called, which the settings screen does for
    // debuggers alone.
    if (_byIdButton)
        _byIdButton->setEnabled(!loading);
}

void ReplayBrowser::onReceiveReplayData(const std::shared_ptr<ReplayData>& replay) {
    if (!replay) {
        Toast::show(getString("replay_load_failed"), FAILURE_TOAST_SECONDS);
        return setReplayLoading(false);
    }
    // A replay other than the awaited one is dropped and loading goes on: while 57 is pending, an
    // answer for 41 changes nothing.
    if (_pendingReplayBattleId > 0 && replay->replayBattleId != _pendingReplayBattleId)
        return;
    _pendingReplayBattleId = 0;
    setReplayLoading(false);
    // The list is closed before the change of scene bubbles, as it isn't part of the screen that
    // the change replaces.
    _listPopUp.disposeAndReset();
    _screen.bubble(CHANGE_SCENE, {.sceneName = SceneName::Battle, .sceneData = replay});
}

void ReplayBrowser::onRequestRejected(const RequestRejection& rejection) {
    const std::string& request = rejection.request;
    // The hub announces rejections of other requests too, which are not this object's concern.
    if (request != REQ_BATTLE_REPLAY_LIST && request != REQ_BATTLE_REPLAY_OPEN && request != REQ_BATTLE_REPLAY_CHUNK)
        return;
    setListLoading(false);
    setReplayLoading(false);
    Toast::show(getString(rejectionTextKey(rejection.reason)), REJECTION_TOAST_SECONDS);
}

/// No answer will come any more.
void ReplayBrowser::onDisconnect() {
    if (_isListLoading)
        onReceiveReplayList({});
    if (_isReplayLoading)
        onReceiveReplayData(nullptr);
    // Needs no check here, because onReportResult returns at once when no report is under way.
    onReportResult({});
}

void ReplayBrowser::askToReport(int battleId) {
    // The recording is looked up again at the tap, as it may have gone since the entry was made.
    const std::optional<std::string> path = findRecordedBattle(battleId);
    if (!path) {
        Toast::show(getString("battle_issue_report_failed"));
        return;
    }
    const auto send = guarded([this, battleId, path] { sendReport(battleId, *path); });
    _reportAlert = Alert::show({.title = getString("report_battle_issue"),
                                .message = getString("report_battle_issue_body"),
                                .buttons = {{getString("report"), send}, {getString("cancel")}}});
}

void ReplayBrowser::sendReport(int battleId, const std::string& path) {
    // One report runs at a time. The id must be set before sending, since onReportResult ignores a
    // result while it is 0.
    _reportedBattleId = battleId;
    for (BattleReplayEntry* const entry : shownEntries())
        entry->setReportingEnabled(false);
    BattleDiagnosticsTraffic::instance().requestBattleDiagnosticReport(battleId, path);
}

void ReplayBrowser::onReportResult(const DiagnosticReportResult& result) {
    // A result that carries no id counts for the report under way; one with the id of another
    // battle is ignored.
    if (_reportedBattleId == 0 || (result.battleId > 0 && result.battleId != _reportedBattleId))
        return;
    const int battleId = std::exchange(_reportedBattleId, 0);
    for (BattleReplayEntry* const entry : shownEntries()) {
        if (result.success && entry->battleId() == battleId)
            entry->markReported();
        entry->setReportingEnabled(true);
    }
    Toast::show(getString(result.success ? "battle_issue_reported" : "battle_issue_report_failed"));
}

}  // namespace brannoc
