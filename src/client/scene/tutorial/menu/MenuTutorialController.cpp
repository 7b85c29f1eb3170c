/*
 * Runs the lobby's lessons as a loop around one search, startNextStep: it brings the section's
 * flags up to date, takes the first unpassed step, lets the present state of the lobby replace it,
 * and shows the result. The events that complete a step mark it as passed and start the search
 * again. A step that cannot be shown is blocked, and lobby events or a retry timer lead back to
 * the same search. `_step` is null while no step is shown or blocked, and the methods that
 * complete or block a step need it set. The waits of one step are cancelled before those of the
 * next are added.
 */
#include "client/scene/tutorial/menu/MenuTutorialController.h"

#include <algorithm>

#include "client/log/GameLog.h"
#include "client/manager/AnalyticsManager.h"
#include "client/scene/Menu.h"
#include "client/scene/menu/DailyRewards.h"
#include "client/scene/menu/RewardOverlays.h"
#include "client/scene/menu/TutorialSkip.h"
#include "client/scene/menu/account/NameChangeDialog.h"
#include "client/scene/tutorial/DialogueScreen.h"
#include "client/scene/tutorial/TutorialDocument.h"
#include "client/scene/tutorial/menu/LeagueHint.h"
#include "client/scene/tutorial/menu/LobbyFacts.h"
#include "client/scene/tutorial/menu/ProgressSync.h"
#include "client/scene/tutorial/menu/StepEvents.h"
#include "client/scene/tutorial/menu/StepSteering.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/menu/shell/MenuDrawer.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {
namespace {

using Done = TutorialStep::Done;

/// Each lesson of the lobby spends the prize of the battle before it.
constexpr std::pair<const char*, const char*> LESSONS[] = {
    {TUTORIAL_BATTLE_1, TUTORIAL_MENU_1}, {TUTORIAL_BATTLE_2, TUTORIAL_MENU_2}, {TUTORIAL_BATTLE_4, TUTORIAL_MENU_4}};

// The waits grow by the count of failures: 1, 2.5, 4 and 5.5 seconds, then 6 each time.
constexpr double FIRST_RETRY_SECONDS = 1;
constexpr double RETRY_GROWTH_SECONDS = 1.5;
constexpr double LONGEST_RETRY_SECONDS = 6;
constexpr double DAILY_PRIZE_PATIENCE_SECONDS = 4;

bool isPrizeShowing() {
    return isPanelOpen("cosmetics_prize") || isPanelOpen("chest_rewards");
}

// Works on a copy, so the document's own step keeps its empty targets or pointers. The overlay
// stores what it is shown, so the copy need not outlive the call.
TutorialStep withHandOnBattleChest(TutorialStep step) {
    step.location = TutorialStep::Location::NamedTarget;
    step.pointers = {{TUTORIAL_HAND, "tap"}};
    step.targets = {"chest_slot0"};
    return step;
}

}  // namespace

MenuTutorialController::MenuTutorialController(Menu& menu) : LobbyFeature(menu), _overlay(menu), _cardWait(menu) {}

void MenuTutorialController::start() {
    loadTutorialSteps();
    listen(menu(), SKIP_ALL_TUTORIALS, &MenuTutorialController::skipAllTutorials);
    listen(menu(), TUTORIAL_CHEST_SCREEN_OPEN, &MenuTutorialController::onChestScreenOpen);
    // Heard by the controller itself and not through `_waits`, so that clearing a step does not
    // lose it. The flag matters when the list arrives before a section asks for it.
    listen(menu(), TUTORIAL_RECEIVE_USER_CHESTS, [this] { _hasChestList = true; });
    // The lobby asks for the cards itself after a chest.
    listen(menu(), TUTORIAL_CHEST_SCREEN_CLOSE, [this] { _hasRequestedCards = true; });
    listen(_overlay, MenuTutorialOverlay::TARGET_LOST, &MenuTutorialController::onStepBlocked);

    if (menu().data().startRecoverAccount) {
        // No section is created on this path, so `_step` stays null and the lobby is not busy.
        releaseLobby(true);
    } else {
        checkTutorialSections();
    }
}

void MenuTutorialController::onDispose() {
    Save::flushTutorialDataSoon(0);
    clearPresentation();
    clearRetry();
    _cardWait.clear();
}

// Sections

void MenuTutorialController::checkTutorialSections() {
    clearPresentation();
    clearRetry();
    _step = nullptr;
    // The first lesson still pending decides, and the later ones are not looked at. If its battle
    // is pending too, the lobby is released for that battle with the game modes hidden.
    for (const auto& [battle, lesson] : LESSONS) {
        if (!Save::isTutorialPending(lesson))
            continue;
        if (Save::isTutorialPending(battle))
            return releaseLobby(false);

        _section.emplace(lesson);
        AnalyticsManager::instance().logTutorialSectionStart(lesson);
        menu().setTutorialBattleStartAllowed(false);
        service<TutorialReveals>().showGameModes = isRunning(TUTORIAL_MENU_4);
        reopenDailyRewards(*_section);
        // The chest steps need the list. Until it comes `_step` is null, so isBusy() is false
        // although a section is already chosen.
        if (_hasChestList)
            return startNextStep();
        _waits.listen(menu(), TUTORIAL_RECEIVE_USER_CHESTS, [this] { startNextStep(); });
        return;
    }

    releaseLobby(true);
    if (Save::isTutorialPending(TUTORIAL_MENU_6))
        showLevelUpHintForLeagues(menu());
}

void MenuTutorialController::releaseLobby(bool showGameModes) {
    // A mandatory account recovery keeps battles closed even when no lesson does.
    menu().setTutorialBattleStartAllowed(!menu().isRecoveryMandatory());
    service<TutorialReveals>().showGameModes = showGameModes;
    menu().showGameModesMenu(showGameModes);
    menu().feature<TutorialSkip>()->clearButton();
}

void MenuTutorialController::onChestScreenOpen() {
    if (!_step || menu().feature<RewardOverlays>()->activeChestOpenSlot() != 0)
        return;
    // Set before the search is queued, because syncProgress takes the flag and resets it. For
    // other steps the event is left to the listeners of the step itself.
    _isFirstChestOpening = isRunning(TUTORIAL_MENU_1);
    if (_isFirstChestOpening || _step->isChestIntro)
        _waits.delayCall(0, [this] { startNextStep(); });
}

// Needs a section. It leaves the lobby open for battles and does not look for the next lesson:
// callers that want one call checkTutorialSections afterwards.
void MenuTutorialController::endTutorialChunk(bool completed) {
    clearPresentation();
    clearRetry();
    _cardWait.clear();
    _step = nullptr;
    _section->pass(completed);
    menu().setTutorialBattleStartAllowed(true);
    refreshSkipButton();
}

void MenuTutorialController::completeCurrentStepAndEndChunk() {
    _section->setPassed(*_step);
    if (isRunning(TUTORIAL_MENU_4))
        recordTutorialEnd("completed");
    endTutorialChunk();
}

void MenuTutorialController::abandonSection() {
    // This relies on pass(false) ending the lesson's pending state; were it still pending,
    // checkTutorialSections would pick the same lesson again.
    endTutorialChunk(false);
    checkTutorialSections();
}

void MenuTutorialController::skipAllTutorials() {
    // Comes before everything is marked as passed, so that the step recorded is the one the player
    // had reached.
    recordTutorialEnd("skipped");
    Save::markAllTutorialsPassed();
    clearPresentation();
    clearRetry();
    _cardWait.clear();
    _step = nullptr;
    // The name dialog belongs to its own feature, so clearPresentation does not close it.
    menu().feature<NameChangeDialog>()->dismiss();
    releaseLobby(true);
}

void MenuTutorialController::recordTutorialEnd(std::string_view outcome) {
    // The first outcome wins: after "completed", a later "skipped" is not recorded. Without a
    // section the flag stays unset, so a later call can still record.
    if (!_section || std::exchange(_tutorialEndRecorded, true))
        return;
    const TutorialStep* const reached = _section->firstUnpassed();
    // An index of -1 means that no unpassed step was left.
    _section->recordEnd(outcome, reached ? reached->index : -1);
}

// Finding and showing a step

void MenuTutorialController::startNextStep() {
    clearPresentation();
    clearRetry(false);
    // Battles stay closed during the search; showTutorial opens them again for a step that is done
    // by starting one.
    menu().setTutorialBattleStartAllowed(false);
    // A recovered account has passed everything.
    if (!_section->isPending())
        return checkTutorialSections();

    // The sync may pass steps, so the first unpassed one is read after it. The block is applied
    // later still, because blockCurrentStep works on `_step`.
    const std::optional<StepBlock> block = syncProgress();
    _step = _section->firstUnpassed();
    if (!_step)
        return abandonSection();
    if (block)
        return blockCurrentStep(*block);

    const TutorialStep* const step = chooseStep();
    if (!step) {
        GameLog::print("Tutorial resume deadlock, ending chunk:", _step->describe());
        return abandonSection();
    }
    // Choosing has passed the very step it started from, so the search runs again from the next
    // unpassed one.
    if (step == _step && step->isPassed)
        return startNextStep();

    _step = step;
    // The detail is the step's first target, so holdsBack may only be true for a step that has
    // one.
    if (_cardWait.holdsBack(*_section, *step))
        return blockCurrentStep({"await_inventory_target", step->targets.front()});
    refreshSkipButton();
    if (!step->isPassed) {
        _resumeCheckPending = false;
        _section->record(tutorialStepCheckpoint(step->index));
    }
    showTutorial(*step);
}

/// Gives what the first unpassed step then still waits for.
std::optional<StepBlock> MenuTutorialController::syncProgress() {
    if (isRunning(TUTORIAL_MENU_1)) {
        // Taking the flag resets it, so one opening of the chest counts in one search only.
        syncFirstChestProgress(*_section, std::exchange(_isFirstChestOpening, false));
        const TutorialStep* const opening = _section->find(Done::OpenPanel, "chest_rewards");
        if (opening && !opening->isPassed && !isThereBattleChestTutorial())
            return StepBlock{"missing_chest", "battle_chest"};
    } else if (isRunning(TUTORIAL_MENU_2)) {
        if (!syncChestIntroProgress(*_section, _resumeCheckPending))
            return StepBlock{"await_chest_data", "battle_chest"};
        syncMedalGiftProgress(*_section);
        const TutorialStep* const first = _section->firstUnpassed();
        const TutorialStep* const claim = _section->find(Done::OpenPanel, "medal_path_reward");
        // Only the steps up to the claim wait for the gift. With the claim at index 5, a first
        // unpassed step at 4 or 5 is blocked while the gift is not claimable, and one at 6 is not.
        if (first && claim && !first->isChestIntro && first->index <= claim->index && !isFirstMedalGiftClaimable())
            return StepBlock{"missing_medal_path", "not_ready"};
    }
    return std::nullopt;
}

/// What stands in for the first unpassed step in the lobby as it is now.
const TutorialStep* MenuTutorialController::chooseStep() {
    const TutorialStep* step = &chooseStepForActiveScreen(*_section, *_step, menu().drawer().activeScreenId());
    if (isRunning(TUTORIAL_MENU_2))
        step = &enforceWeaponrySequence(*_section, *step, menu());
    // Only this last stage can give null, which startNextStep treats as a deadlock. It is left out
    // once an unpassed step has been reached in this visit.
    return _resumeCheckPending && !step->isChestIntro ? resolveResumeDeadlockStep(*_section, *step) : step;
}

void MenuTutorialController::showTutorial(const TutorialStep& step) {
    GameLog::print(_section->name(), "show step:", step.describe());
    clearPresentation();
    _step = &step;
    menu().setTutorialBattleStartAllowed(step.done == Done::StartBattle);
    if (step.is(Done::OpenPanel, "daily_rewards") && !menu().feature<DailyRewards>()->hasRetentionRewardsData())
        return blockCurrentStep({"await_retention_rewards", "daily_rewards"});

    switch (step.type) {
        // The call holds a reference to the step, which must outlive the delay. Since it is one of
        // the step's waits, clearing the step also cancels a dialogue not yet opened.
        case TutorialStep::Type::Dialogue: _waits.delayCall(step.delay, [this, &step] { showDialogue(step); }); break;
        case TutorialStep::Type::NameInput: showNameInput(); break;
        case TutorialStep::Type::Animation:
            if (isAlreadyDone(step))
                return advanceTutorialStepWithDelay();
            // onStepBlocked may show a fallback by calling this method again, so nothing below may
            // run for the step that failed.
            if (const auto block = showAnimation(step))
                return onStepBlocked(*block);
            break;
        case TutorialStep::Type::FreePlay: break;
    }
    _section->clearBlock(step);
    // The count starts again here, so a shown chest step that is not ready searches again every
    // second (1 + 1.5 * 0) and does not slow down.
    clearRetry();
    listenForCompletion(step);
    // What the steps that fell back to this one wait for completes it too.
    for (const TutorialStep* first : _fallingBack)
        listenForCompletion(*first);
    // No event tells when the chest's time is up.
    if (step.is(Done::OpenPanel, "chest_rewards") && !isBattleChestReady())
        scheduleRetry();
}

void MenuTutorialController::showDialogue(const TutorialStep& step) {
    // "goto_next_step" goes on with the search, while "end_tutorial_chunk" ends the section
    // without looking for another. Other triggers do nothing.
    const auto onTrigger = guarded([this, trigger = step.onTrigger] {
        if (trigger == "goto_next_step") {
            advanceTutorialStep();
        } else if (trigger == "end_tutorial_chunk") {
            completeCurrentStepAndEndChunk();
        }
    });
    _dialogue = menu().addChild(make<DialogueScreen>(step.speech, onTrigger));
}

void MenuTutorialController::showNameInput() {
    menu().feature<NameChangeDialog>()->open(
        {.isForce = true, .defaultName = PlayerAccount::username(), .descriptionKey = "choose_name_desc"});
    // Reported when the dialog opens, not when a name has been entered.
    RecordTraffic::instance().requestTutorialSetFinished();
    AnalyticsManager::instance().logTutorialFinish();
}

std::optional<StepBlock> MenuTutorialController::showAnimation(const TutorialStep& step) {
    // A hand is added only when the step lacks one and the chest is ready; otherwise the step is
    // shown as it is written.
    const bool lacksHand = step.is(Done::OpenPanel, "chest_rewards") && (step.targets.empty() || step.pointers.empty());
    return _overlay.show(lacksHand && isBattleChestReady() ? withHandOnBattleChest(step) : step);
}

bool MenuTutorialController::isAlreadyDone(const TutorialStep& step) const {
    if (!step.done)
        return false;
    switch (*step.done) {
        case Done::OpenPanel:
            // Other panels found open do not complete their step; it waits for its event.
            return (step.subject == "chest_catalogue" || step.subject == "chest_rewards") && isPanelOpen(step.subject);
        case Done::ClosePanel:
            // The prize may still follow from the daily rewards, so that panel must be closed as
            // well.
            return step.subject == "cosmetics_prize" ? !isPrizeShowing() && !isPanelOpen("daily_rewards")
                                                     : !isPanelOpen(step.subject);
        case Done::OpenScreen:
        case Done::ChangeScreen: return step.subject == menu().drawer().activeScreenId();
        default: return false;
    }
}

void MenuTutorialController::clearPresentation() {
    _waits.cancelAll();
    _overlay.clear();
    _dialogue.disposeAndReset();
}

void MenuTutorialController::refreshSkipButton() {
    TutorialSkip& skip = *menu().feature<TutorialSkip>();
    if (_step) {
        skip.scheduleButton(concat(_section->name(), ":", _step->index));
    } else {
        skip.clearButton();
    }
}

// Completing it

void MenuTutorialController::listenForCompletion(const TutorialStep& step) {
    // The first event to arrive completes the step, and the search that follows cancels the other
    // listeners.
    for (const EventType<>* event : completionEventsOf(step))
        _waits.listen(menu(), *event, [this] { advanceTutorialStep(); });

    if (step.done == Done::ChangeScreen) {
        _waits.listen(menu(), TUTORIAL_DRAWER_SCREEN_CHANGE,
                      [this, &step](const std::string& id) { onScreen(step, id, false); });
    }
    if (step.done == Done::ChangeScreen || step.done == Done::OpenScreen) {
        _waits.listen(menu(), TUTORIAL_DRAWER_SCREEN_OPEN,
                      [this, &step](const std::string& id) { onScreen(step, id, true); });
    }
    if (step.done == Done::StartBattle)
        _waits.listen(menu(), TUTORIAL_START_BATTLE, [this] { completeCurrentStepAndEndChunk(); });
    if (step.is(Done::ClosePanel, "cosmetics_prize"))
        _waits.listen(menu(), TUTORIAL_DAILY_REWARD_PANEL_CLOSE, [this] { onDailyPanelClosed(); });
    // Asks once per visit at most. The flag is taken only for a step that waits for the inventory,
    // so other steps do not use it up.
    if (step.isChestInventoryWait && !std::exchange(_hasRequestedCards, true))
        CartridgeTraffic::instance().requestUserCartridges();
}

/// `heard` is the current step, or a step that it stands in for: reaching either's screen completes the current one.
void MenuTutorialController::onScreen(const TutorialStep& heard, const std::string& screenID, bool hasOpened) {
    if (screenID != heard.subject) {
        // The player went elsewhere while only being guided, so a new search picks the step that
        // fits the screen now open.
        if (hasOpened && _step->isSoftNavigation())
            _waits.delayCall(0, [this] { startNextStep(); });
    } else if (hasOpened || !_resumeCheckPending || !_step->isPassed) {
        // A ChangeScreen step hears both the change and the opening; cancelling first keeps the
        // second event from completing it twice. A mere change does not get here while the resume
        // check is pending and the step had been passed before.
        _waits.cancelAll();
        _overlay.hideGuide();
        advanceTutorialStepWithDelay();
    }
}

void MenuTutorialController::onDailyPanelClosed() {
    _overlay.hideGuide();
    if (menu().feature<DailyRewards>()->isDailyRewardClaimable()) {
        awaitDailyPrize();
    } else {
        advanceTutorialStepWithDelay();
    }
}

/// Some prizes have no screen, and a claim may fail.
void MenuTutorialController::awaitDailyPrize() {
    // Looks again every 4 seconds while a prize is on show: one closed after 5 seconds is noticed
    // at 8, unless another event completes the step earlier.
    _waits.delayCall(DAILY_PRIZE_PATIENCE_SECONDS,
                     [this] { isPrizeShowing() ? awaitDailyPrize() : advanceTutorialStep(); });
}

void MenuTutorialController::advanceTutorialStep() {
    _section->setPassed(*_step);
    clearRetry();
    // From here on the chest may be gone, and only this flag would tell a restarted game why.
    if (_step->is(Done::MenuEvent, "start_chest_unlock"))
        Save::flushTutorialDataSoon(0);
    menu().feature<TutorialSkip>()->clearButton();

    if (!_step->endsSection)
        return startNextStep();
    endTutorialChunk();
    checkTutorialSections();
}

void MenuTutorialController::advanceTutorialStepWithDelay() {
    if (_step->delay <= 0)
        return advanceTutorialStep();
    // Waits with the step's own delay among its waits, so a new search or a block in the meantime
    // drops this completion.
    _waits.delayCall(_step->delay, [this] { advanceTutorialStep(); });
}

// When it cannot be shown

void MenuTutorialController::onStepBlocked(const StepBlock& block) {
    // Only a missing named target has a fallback. Missing weapon cards and lacking data wait for
    // an event or a retry.
    if (block.reason != "missing_target")
        return blockCurrentStep(block);
    if (isAlreadyDone(*_step))
        return advanceTutorialStep();

    // A step that this one fell back from would send the player round in a circle.
    const TutorialStep* fallback = findFallbackStepForTarget(*_section, block.detail.value_or(""));
    if (fallback == _step || std::ranges::find(_fallingBack, fallback) != _fallingBack.end())
        fallback = nullptr;

    // The skins step is not retried when no fallback can help: the section is given up so that the
    // player is not held in it.
    if (isRunning(TUTORIAL_MENU_4) && _step->subject == "cartridge_skins" &&
        (!fallback || isPanelOpen(fallback->subject))) {
        GameLog::print("TutorialMenu4 abort: cosmetics flow unavailable:", block.detail);
        abandonSection();
    } else if (fallback && !isPanelOpen(fallback->subject)) {
        // An open panel would complete the fallback at once and bring the same missing target back.
        _fallingBack.push_back(_step);
        // The fallback may lack its target too and come back here, so the list grows with the
        // chain: if A falls back to B and B to C, it holds A and B while C is set up, and C also
        // listens for what they wait for. The entry can go right after the call, because the
        // listeners are added by then.
        showTutorial(*fallback);
        _fallingBack.pop_back();
    } else {
        blockCurrentStep(block);
    }
}

void MenuTutorialController::blockCurrentStep(const StepBlock& block) {
    GameLog::print(_section->name(), "block:", block.reason, _step->describe());
    // Must come before the listeners below are added, since it cancels all waits.
    clearPresentation();
    refreshSkipButton();
    _section->setBlock(*_step, block);

    const auto search = [this] { startNextStep(); };
    // Whichever event comes first starts the search, which cancels the rest and the retry.
    for (const EventType<>* event : resumeEvents())
        _waits.listen(menu(), *event, search);
    _waits.listen(menu(), TUTORIAL_DRAWER_SCREEN_CHANGE, search);
    _waits.listen(menu(), TUTORIAL_DRAWER_SCREEN_OPEN, search);
    scheduleRetry();
}

/// The retry is not one of the step's delayed calls: a block clears those and leaves a pending retry to its time.
void MenuTutorialController::scheduleRetry() {
    if (_retryCall.active())
        return;
    // Another step than the one last retried starts from the shortest wait again.
    if (std::exchange(_retryStep, _step) != _step)
        _retryCount = 0;
    // The count is raised after use, so the first retry comes after 1 second and the second after
    // 2.5.
    const double seconds = std::min(LONGEST_RETRY_SECONDS, FIRST_RETRY_SECONDS + RETRY_GROWTH_SECONDS * _retryCount++);
    _retryCall = delayCall(seconds, [this] { startNextStep(); });
}

/// A search keeps the count, so that the delays grow while the same step keeps failing.
void MenuTutorialController::clearRetry(bool resetCount) {
    _retryCall.cancel();
    if (resetCount) {
        _retryStep = nullptr;
        _retryCount = 0;
    }
}

}  // namespace brannoc
