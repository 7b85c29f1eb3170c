#pragma once

/// Leads a new player through the lobby between the tutorial battles. See docs/tutorial.md.

#include "client/scene/menu/LobbyFeature.h"
#include "client/scene/tutorial/menu/MenuTutorialOverlay.h"
#include "client/scene/tutorial/menu/WeaponCardWait.h"

#include <vector>

namespace brannoc {

class DialogueScreen;

/// It keeps nothing across visits but the document's flags: each search starts from the first unpassed step, and from
/// the lobby as it is now.
class MenuTutorialController final : public LobbyFeature {
public:
    explicit MenuTutorialController(Menu& menu);

    void start() override;
    bool isBusy() const override { return _step != nullptr; }

private:
    void onDispose() override;

    // Sections
    void checkTutorialSections();
    void releaseLobby(bool showGameModes);
    void onChestScreenOpen();
    void endTutorialChunk(bool completed = true);
    void completeCurrentStepAndEndChunk();
    void abandonSection();
    void skipAllTutorials();
    void recordTutorialEnd(std::string_view outcome);
    bool isRunning(std::string_view section) const { return _section && _section->name() == section; }

    // Finding and showing a step
    void startNextStep();
    std::optional<StepBlock> syncProgress();
    const TutorialStep* chooseStep();
    void showTutorial(const TutorialStep& step);
    void showDialogue(const TutorialStep& step);
    void showNameInput();
    std::optional<StepBlock> showAnimation(const TutorialStep& step);
    bool isAlreadyDone(const TutorialStep& step) const;
    void clearPresentation();
    void refreshSkipButton();

    // Completing it
    void listenForCompletion(const TutorialStep& step);
    void onScreen(const TutorialStep& heard, const std::string& screenID, bool hasOpened);
    void onDailyPanelClosed();
    void awaitDailyPrize();
    void advanceTutorialStep();
    void advanceTutorialStepWithDelay();

    // When it cannot be shown
    void onStepBlocked(const StepBlock& block);
    void blockCurrentStep(const StepBlock& block);
    void scheduleRetry();
    void clearRetry(bool resetCount = true);

    std::optional<TutorialSection> _section;
    /// On show or blocked.
    const TutorialStep* _step = nullptr;
    /// Owns the listeners, delayed calls and retry of that step.
    Owner _waits;
    MenuTutorialOverlay _overlay;
    WeaponCardWait _cardWait;
    Weak<DialogueScreen> _dialogue;

    /// The steps that the one on show stands in for, while it is being shown.
    std::vector<const TutorialStep*> _fallingBack;
    Timer _retryCall;
    const TutorialStep* _retryStep = nullptr;
    int _retryCount = 0;
    /// The first step of this visit is not settled yet.
    bool _resumeCheckPending = true;
    bool _hasChestList = false;
    bool _isFirstChestOpening = false;
    bool _hasRequestedCards = false;
    bool _tutorialEndRecorded = false;
};

}  // namespace brannoc
