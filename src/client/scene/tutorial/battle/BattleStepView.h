#pragma once

/// Shows one step of a tutorial battle, and notices when the player has done what only the client can see.

#include "battle/model/BattleRecords.h"
#include "platform/core/Object.h"

#include <optional>

namespace brannoc {

class AimAssistance;
class BattleSession;
class DisplayObject;
class TutorialGuide;
struct TutorialStep;

/// Disposing it takes the step off the screen, except for an open dialogue: that stays to be read, and completes
/// nothing any more.
class BattleStepView final : public Object {
public:
    /// The step is done, with the locked aim if it asked for one.
    static constexpr EventType<std::optional<battle::Aim>> DONE{"tutorialStepDone"};

    BattleStepView(BattleSession& session, const TutorialStep& step);

    void update();
    /// The server has refused the completion.
    void onRejected();
    /// The server has put the player's tank here.
    void evaluateMoveProgress(double x);
    void endMoveCheck() { _move.reset(); }

private:
    struct MoveCheck {
        double startX = 0;
        double distance = 0;
    };

    void initialize() override;
    void onDispose() override;
    void showDialogue();
    void showGuide();
    void watchDefinition();
    void startMoveCheck(double distance);
    void awaitAim(battle::Aim wanted);
    bool standsOnTheRight() const;

    Ref<BattleSession> _session;
    const TutorialStep& _step;
    Ref<AimAssistance> _assistance;
    Weak<TutorialGuide> _guide;
    Weak<DisplayObject> _pin;
    std::optional<MoveCheck> _move;
};

}  // namespace brannoc
