#pragma once

// Takes the one person of a tutorial battle through a section of the tutorial document, which the client shows.

#include "localserver/battle/BattlePlan.h"
#include "localserver/battle/BattleScript.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/BattleStart.h"
#include "protocol/TurnState.h"
#include "protocol/TutorialSteps.h"

#include <optional>
#include <string>

namespace brannoc::localserver {

/// Makes a battle of the mode that a section names into that section's lesson: `stage` is its entry of
/// data/tutorial.json (terrain, the enemy's and the pupil's places, health and cards), `section` its part of the
/// tutorial document, and `terrains` those of data/arenas.json.
void arrangeLesson(BattlePlan& plan, const std::string& name, const Value& stage, const TutorialSectionRecord& section,
                   const Value& terrains);

/// A step is activated in the turn and state that it names, and holds that state until it is done. One that asks for
/// nothing holds nothing, and stays active until the next is due: a section ends in one, so that a client that comes
/// back always learns which controls to show.
class Lesson final : public BattleScript {
public:
    Lesson(std::string name, const std::vector<TutorialStepRecord>& steps);

    /// The client says that a dialogue was read or an aim reached. Saying so again changes nothing.
    void takeCompletion(Match& match, Fighter& pupil, const TypedObject& params);
    /// What the pupil's client would say on closing the dialogue that is up, if one is.
    std::optional<TypedObject> unreadDialogue() const;

    void describe(Match& match, TypedObject& data) override;
    void onArrived(Match& match, Fighter& pupil) override;
    void afterState(Match& match) override { activateDueStep(match); }
    bool holdsState(Match& match) override;
    bool endsState(Match& match) override;
    bool allowsWeapon(Match& match, const Fighter& pupil, const std::string& weapon) override;
    bool allowsFire(Match& match, const Fighter& pupil) override;
    void onWeaponSelected(Match& match, Fighter& pupil) override;
    void onMoved(Match& match, Fighter& pupil) override;
    void onFired(Match& match, Fighter& pupil) override;
    std::optional<battle::Shot> botShot(Match& match, const Fighter& bot) override;

private:
    struct Step {
        int turn = 0;
        battle::BattleState state = battle::BattleState::None;
        TutorialInteraction interaction = TutorialInteraction::None;
        std::string allowedWeapon;
        double distance = 0;
        /// These two last until a later step names another weapon.
        std::string enemyWeapon;
        bool enemyMisses = false;
    };

    static Step readStep(const TutorialStepRecord& record);
    bool awaits(TutorialInteraction interaction) const {
        return _active && _steps[*_active].interaction == interaction;
    }
    void activateDueStep(Match& match);
    void activate(Match& match, std::size_t index);
    /// Tells everyone that the step has ended, and which completion ended it, if one did.
    void close(Match& match, const std::optional<std::string>& request = {});
    /// Of the active step.
    std::string stepId() const;
    std::string activationId() const;
    TypedObject activation() const;
    TutorialStepState stepState() const;

    std::string _name;
    std::vector<Step> _steps;
    std::optional<std::size_t> _active;
    std::size_t _next = 0;
    int _activations = 0;
    double _startX = 0;
    std::string _acceptedRequest;
};

}  // namespace brannoc::localserver
