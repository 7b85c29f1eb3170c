/*
 * Runs a battle together with the tutorial steps that the server activates in it. A step state
 * opens a step view and sets the input controls; when the view reports the step done, a completion
 * is sent and repeated until a result answers it, and a success closes the step. A state that
 * comes before the scene is on the stage waits and is replayed there. Whatever belongs to one step
 * is cleared in one place, which opening the next step, a winner and disposal all go through.
 */
#include "client/scene/tutorial/battle/BattleTutorial.h"

#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/view/TankView.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/battle/view/console/WeaponHand.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/battle/view/result/BattleOutcome.h"
#include "client/lang/TextManager.h"
#include "client/manager/AnalyticsManager.h"
#include "client/scene/BattleResultScreen.h"
#include "client/scene/Menu.h"
#include "client/scene/menu/TutorialSkip.h"
#include "client/scene/tutorial/TutorialDocument.h"
#include "client/scene/tutorial/battle/BattleStepView.h"
#include "client/scene/tutorial/battle/TrainingProgressPanel.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/model/LoggedInUser.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/menu/screen/battle/TrainingProgress.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"
#include "protocol/GameMode.h"
#include "protocol/Tutorial.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {
namespace {

using battle::BattleState;

constexpr double RETRY_MS = 2000;
/// From the top right corner of the visible area.
constexpr Point SKIP_BUTTON_OFFSET{-195, 15};
constexpr double DIAL_EMPHASIS_SCALE = 1.5;
constexpr double DIAL_EMPHASIS_SECONDS = 1;
constexpr double DIAL_SETTLE_SECONDS = 0.5;

// Runs in the constructor's initializer list, so a wrong version throws before any player is
// renamed.
TutorialSection loadSection(const BattleData& data) {
    if (data.tutorialConfigVersion != TUTORIAL_PROTOCOL_VERSION)
        throw std::runtime_error("Unsupported tutorial battle protocol");
    loadTutorialSteps();
    return TutorialSection(data.tutorialBattleName);
}

// Each check sees the name as the one before left it, and the player's own ID comes last, so it
// wins: a logged-in player called "Enemy 1" still becomes your_tank.
void renamePlayers(BattleTeams& teams) {
    for (auto& team : teams) {
        for (BattlePlayer& player : team) {
            if (contains(player.playerName, "Enemy"))
                player.playerName = TextManager::getString("enemy_tank");
            if (contains(player.playerName, "Vell"))
                player.playerName = "Vell";
            if (player.playerID == loggedInUserID())
                player.playerName = TextManager::getString("your_tank");
        }
    }
}

}  // namespace

// A step that is already active comes with the battle data and is treated like a state that
// arrives too early.
BattleTutorial::BattleTutorial(const std::shared_ptr<SceneData>& data)
    : Battle(data), _section(loadSection(*_data)), _waitingState(_data->tutorialStep) {
    renamePlayers(_data->teamsData);
}

BattleTutorial::~BattleTutorial() = default;

void BattleTutorial::initialize() {
    Battle::initialize();
    listen(Hub::events(), TUTORIAL_STEP_STATE, &BattleTutorial::onStepState);
    listen(Hub::events(), TUTORIAL_STEP_RESULT, &BattleTutorial::onStepResult);
}

void BattleTutorial::beginBattle() {
    _session->timer().setTracksDeadlines(_section.name() != TUTORIAL_BATTLE_1 && _section.name() != TUTORIAL_BATTLE_2);
    if (_section.name() == TUTORIAL_BATTLE_1)
        _session->console().hand().setShowWeaponShortDesc(false);
    // Registered before the base begins the battle, so that a snapshot arriving during that call
    // is heard too.
    listen(*_session, SNAPSHOT_ARRIVING, [this](const BattleStatePayload* payload) {
        if (payload->snapshot.healths)
            showDefeats(*payload->snapshot.healths);
    });
    Battle::beginBattle();
}

void BattleTutorial::onAddedToStage() {
    Battle::onAddedToStage();
    if (!_session || isDisposed())
        return;
    _session->input().setTutorialControls(TutorialControls());
    _section.record("sceneReady");
    for (const auto& team : _data->teamsData) {
        for (const BattlePlayer& player : team)
            _session->world().tankView(player.playerID)->changeDisplayName(player.playerName);
    }

    // Set before the waiting state is replayed, or onStepState() would only store it again.
    _isUiReady = true;
    if (const auto state = std::exchange(_waitingState, std::nullopt))
        onStepState(*state);
    AnalyticsManager::instance().logTutorialSectionStart(_section.name());
}

void BattleTutorial::onDispose() {
    Save::flushTutorialDataSoon(0);
    closeStep();
    Battle::onDispose();
}

void BattleTutorial::update() {
    Battle::update();
    if (_stepView)
        _stepView->update();
}

void BattleTutorial::resizeViewport() {
    Battle::resizeViewport();
    placeSkipButton();
}

// The battle's hooks

void BattleTutorial::changeState(BattleState state) {
    // Ended before the base changes state, so that a position arriving after the moving phase no
    // longer counts as progress.
    if (_stepView && state != BattleState::Moving)
        _stepView->endMoveCheck();
    Battle::changeState(state);
    if (state == BattleState::Aiming)
        _session->world().showTankIndicator(true);
    // Assigned on every change, so any state other than the finished TUTORIAL_BATTLE_4 takes the
    // reveal back.
    service<TutorialReveals>().showGameModes = _section.name() == TUTORIAL_BATTLE_4 && state == BattleState::Finished;
}

void BattleTutorial::startStateTimer() {
    if (_session->timer().isAnimating()) {
        StateIndicator& dial = _session->indicator();
        dial.setScale(DIAL_EMPHASIS_SCALE);
        tween(dial, DIAL_SETTLE_SECONDS).delay(DIAL_EMPHASIS_SECONDS).scaleTo(1).ease(Ease::OutBack);
    }
    Battle::startStateTimer();
}

// A no from the base is final. Otherwise the first unpassed step placed on this turn's moving
// state decides, and without one the weapon is selected.
bool BattleTutorial::shouldAutoSelectWeaponOnMoving(bool preserveReconnectSelection) {
    if (!Battle::shouldAutoSelectWeaponOnMoving(preserveReconnectSelection))
        return false;
    for (const TutorialStep& step : _section.steps()) {
        if (!step.isPassed && step.placement == "battle_state" && step.turn == _session->turn() &&
            step.battleState == wireName(BattleState::Moving))
            return step.autoSelectsFirstWeapon;
    }
    return true;
}

void BattleTutorial::onMyAuthoritativePositionUpdated(double x) {
    if (_stepView)
        _stepView->evaluateMoveProgress(x);
}

void BattleTutorial::onServerUpdateHealth(const battle::ByID<double>& healths) {
    Battle::onServerUpdateHealth(healths);
    showDefeats(healths);
}

void BattleTutorial::showDefeats(const battle::ByID<double>& healths) {
    for (const auto& [id, health] : healths) {
        if (health > 0 || _data->gameMode != GameMode::OneVsOne)
            continue;
        _session->world().zoomOnTank(id);
        if (_section.name() == TUTORIAL_BATTLE_1 || _section.name() == TUTORIAL_BATTLE_2)
            _session->world().showEmote(id, _section.name() == TUTORIAL_BATTLE_1 ? "emote_cry" : "emote_angry");
    }
}

void BattleTutorial::onServerUpdateWinner(const BattleResult& result) {
    _section.record("battleFinished");
    closeStep();
    Battle::onServerUpdateWinner(result);

    // Read before pass(), so that the panel gets the stage on either side of it; isPending() is
    // asked before it for the same reason.
    const int stageBefore = TrainingProgress::currentStage();
    if (_section.name() == TUTORIAL_BATTLE_1 && _section.isPending())
        AnalyticsManager::instance().logTutorialStart();
    _section.pass();
    _progress = addChild(make<TrainingProgressPanel>(stageBefore, TrainingProgress::currentStage()));
}

void BattleTutorial::gotoBattleOutcome(BattleOutcome outcome) {
    outcome.isTutorial = true;
    outcome.tutorialName = _section.name();
    _section.record("resultPreview");
    _progress.disposeAndReset();
    Battle::gotoBattleOutcome(std::move(outcome));
    if (_resultScreen)
        _resultScreen->forceSetMyTankName(TextManager::getString("your_tank"));
}

// The steps

void BattleTutorial::onStepState(const TutorialStepState& state) {
    // Only the newest early state is kept; a later one overwrites it.
    if (!_isUiReady) {
        _waitingState = state;
        return;
    }
    // Both ids count: the same step under a new activation id opens afresh, while a state sent
    // twice leaves the open step and its pending completion alone.
    const bool isRepeat = _active && _active->stepId == state.stepId && _active->activationId == state.activationId;
    const TutorialStep* const step = findStep(state.stepId);
    if (state.configVersion != TUTORIAL_PROTOCOL_VERSION || isRepeat || !step)
        return;

    // Has to come before _active is set, because it clears it. A state turned away above leaves
    // the current step open.
    closeStep();
    _active = state;
    _stepIndex = step->index;
    _section.record(tutorialStepCheckpoint(_stepIndex));

    const bool asksSomething = step->type == TutorialStep::Type::Dialogue || step->done.has_value();
    if (asksSomething && _section.name() == TUTORIAL_BATTLE_1)
        _skipReveal = delayCall(TutorialSkip::REVEAL_SECONDS, [this] { revealSkipButton(); });
    _stepView = make<BattleStepView>(*_session, *step);
    listen(*_stepView, BattleStepView::DONE, &BattleTutorial::completeActiveTutorialStep);
    applyTutorialInputState(*step, state.allowedWeapon);
}

// The number after the last TUTORIAL_STEP_MARK is an index from zero, so 2 gives the third step.
// No mark, no number or an index out of range gives null, and onStepState() then ignores the
// state.
const TutorialStep* BattleTutorial::findStep(std::string_view stepId) const {
    const std::size_t mark = stepId.rfind(TUTORIAL_STEP_MARK);
    if (mark == std::string_view::npos)
        return nullptr;
    const std::int64_t index = parseInteger(stepId.substr(mark + TUTORIAL_STEP_MARK.size())).value_or(-1);
    return index >= 0 && index < std::ssize(_section.steps()) ? &_section.steps()[static_cast<std::size_t>(index)]
                                                              : nullptr;
}

void BattleTutorial::applyTutorialInputState(const TutorialStep& step,
                                             const std::optional<std::string>& allowedWeapon) {
    const BattleStepControls& wanted = step.controls;
    if (wanted.hideStateIndicator)
        _session->indicator().setVisible(false);
    // A step that says nothing about emotes keeps what the last one set. The indicator, once
    // hidden by a step, is not shown again here.
    _showsEmotes = wanted.emotesEnabled.value_or(_showsEmotes);

    const TutorialControls controls{.command = !wanted.hideCommandConsole,
                                    .move = !wanted.hideMoveControls,
                                    .fire = !wanted.hideFireControls,
                                    .weapon = !wanted.hideWeaponControls,
                                    .fuel = !wanted.hideFuelIndicator,
                                    .emote = _showsEmotes,
                                    .fireEnabled = wanted.fireEnabled,
                                    .weaponEnabled = wanted.weaponEnabled,
                                    .weaponID = allowedWeapon.value_or(wanted.onlyWeapon)};
    _session->input().setTutorialControls(controls, std::exchange(_hasMaskedControls, true));
}

// While one completion awaits its answer, further reports are dropped. The request id joins
// activation id and uptime, as in "a7:51200"; send holds a copy, so each repetition carries the
// same id and an answer to any of them matches.
void BattleTutorial::completeActiveTutorialStep(std::optional<battle::Aim> aim) {
    if (!_active || _completion)
        return;
    _completion = {_active->stepId, _active->activationId, concat(_active->activationId, ":", uptimeMs()),
                   aim ? std::optional(aim->angle) : std::nullopt, aim ? std::optional(aim->power) : std::nullopt};
    const auto send = [completion = *_completion] {
        BattleTraffic::instance().requestTutorialStepComplete(completion);
    };
    // The timer is stored before the first send, so that whatever closes the step from then on can
    // cancel it.
    _retry = every(RETRY_MS, send);
    send();
}

// A success counts if it answers the pending request or names the active step, which covers steps
// closed without a request. A refusal counts only for the pending request: the step stays open and
// can be reported again.
void BattleTutorial::onStepResult(const TutorialStepResult& result) {
    const bool answersRequest = _completion && _completion->requestId == result.requestID;
    const bool namesStep = _active && result.stepId == _active->stepId && result.activationId == _active->activationId;
    if (result.success && (answersRequest || namesStep)) {
        closeStep();
    } else if (answersRequest) {
        _retry.cancel();
        _completion.reset();
        _section.recordFailure({.reason = "stepRejected", .step = _stepIndex});
        _stepView->onRejected();
    }
}

// Can be called with no step open. _active and _completion are cleared before the view goes, so a
// report during its disposal sends nothing. _stepIndex stays as the last step reached.
void BattleTutorial::closeStep() {
    _retry.cancel();
    _completion.reset();
    _active.reset();
    _stepView.disposeAndReset();
    _skipReveal.cancel();
    _skipButton.disposeAndReset();
}

// Skipping

void BattleTutorial::revealSkipButton() {
    _skipButton = addChild(TutorialSkip::makeButton(guarded([this] { skip(); })));
    placeSkipButton();
}

// Called on each resize, with or without a button. With the visible right edge at 1000 and the top
// at 0, it goes to (805, 15).
void BattleTutorial::placeSkipButton() {
    if (_skipButton)
        _skipButton->setPosition(Point(visibleCanvas().right(), visibleCanvas().y) + SKIP_BUTTON_OFFSET);
}

std::string BattleTutorial::surrenderQuestion() const {
    return TextManager::getString("tutorial_surrender_body");
}

// The end is recorded with the last step opened, and the tutorials are marked as passed here and
// reported to the server before the surrender starts.
void BattleTutorial::skip() {
    _section.recordEnd("skipped", _stepIndex);
    Save::markAllTutorialsPassed();
    RecordTraffic::instance().requestTutorialSetFinished();
    onTapSurrender();
}

}  // namespace brannoc
