#pragma once

/// A real battle in which the server also activates the steps of a tutorial section, one at a time.

#include "client/scene/Battle.h"
#include "client/scene/tutorial/TutorialSection.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleTraffic.h"

namespace brannoc {

class BattleStepView;
class Button;
class TrainingProgressPanel;
struct TutorialStepResult;

/// The client reports dialogues and aiming; the server closes the other steps itself, from the player's controls.
class BattleTutorial final : public Battle {
public:
    /// Throws for another version of the tutorial's protocol.
    explicit BattleTutorial(const std::shared_ptr<SceneData>& data);

    void update() override;
    void resizeViewport() override;

private:
    ~BattleTutorial() override;
    void initialize() override;
    void onAddedToStage() override;
    void onDispose() override;

    void beginBattle() override;
    void changeState(battle::BattleState state) override;
    void startStateTimer() override;
    bool shouldAutoSelectWeaponOnMoving(bool preserveReconnectSelection) override;
    void onMyAuthoritativePositionUpdated(double x) override;
    void onServerUpdateHealth(const battle::ByID<double>& healths) override;
    void onServerUpdateWinner(const BattleResult& result) override;
    void addSurrenderButton() override {}
    /// A lesson given up counts for nothing, neither as a defeat nor towards a bar for surrendering.
    std::string surrenderQuestion() const override;
    void gotoBattleOutcome(BattleOutcome outcome) override;
    bool canShowPostBattleInterstitial() const override { return false; }
    void showDefeats(const battle::ByID<double>& healths);

    // The steps
    void onStepState(const TutorialStepState& state);
    const TutorialStep* findStep(std::string_view stepId) const;
    void applyTutorialInputState(const TutorialStep& step, const std::optional<std::string>& allowedWeapon);
    void completeActiveTutorialStep(std::optional<battle::Aim> aim);
    void onStepResult(const TutorialStepResult& result);
    void closeStep();

    // Skipping
    void revealSkipButton();
    void placeSkipButton();
    void skip();

    TutorialSection _section;
    bool _isUiReady = false;
    std::optional<TutorialStepState> _waitingState;

    std::optional<TutorialStepState> _active;
    int _stepIndex = -1;
    Ref<BattleStepView> _stepView;
    /// Sent again and again until it is answered.
    std::optional<TutorialStepCompletion> _completion;
    Timer _retry;

    bool _showsEmotes = true;
    bool _hasMaskedControls = false;
    Timer _skipReveal;
    Weak<Button> _skipButton;
    Weak<TrainingProgressPanel> _progress;
};

}  // namespace brannoc
