/*
 * Turns a battle plan into a scripted lesson and walks the pupil through its steps.
 * `activateDueStep` is the motor: it runs after a state change and after each closed step, and
 * begins the next step once its turn and state have come. The match's callbacks and the client's
 * completions end the active step through `close`, which looks for the next one at once. `_active`
 * is the step now shown, `_next` the first one not yet begun, and `_activations` tells repeated
 * showings of one step apart.
 */
#include "localserver/tutorial/Lesson.h"

#include <algorithm>
#include <cmath>

#include "battle/config/ArenaConfig.h"
#include "battle/controller/TankController.h"
#include "battle/model/BattleState.h"
#include "localserver/battle/Match.h"
#include "localserver/bots/Gunner.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Battle.h"
#include "protocol/BattleMoves.h"
#include "protocol/BattleStart.h"
#include "protocol/Tutorial.h"
#include "protocol/TutorialSteps.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;

using Interaction = TutorialInteraction;

// Clients translate a name that holds "Enemy".
constexpr char ENEMY_NAME[] = "Enemy Tank";

// A bad shot falls so short that it is down before the pupil's shell, which it could otherwise meet, comes by.
constexpr double BAD_SHOT_RANGE = 170;

// Relies on the pupil, who is seated first in the first team, heading the match's fighters.
Fighter& pupilOf(Match& match) {
    return match.fighters().front();
}

void arrange(Seat& seat, const Value& stage) {
    seat.x = stage["x"].optionalNumber();
    seat.health = stage["health"].optionalNumber();
    // A lesson's enemy is weak by its tank, so that its bar is full at the start and reads its whole health.
    if (const Value& tank = stage["tank"]; tank.isObject())
        seat.tank = {{tank["base"].asText()}, {tank["cannon"].asText()}, {battle::NO_HERO_ID}};
    if (stage.has("angle"))
        seat.aim = {stage["angle"].asNumber(), stage["power"].asNumber()};
    if (!stage.has("deck"))
        return;

    // The stage decides which cards there are and their order. A card that the seat already has
    // keeps its whole `WeaponChoice`; any other is made from its id alone.
    std::vector<battle::WeaponChoice> deck;
    for (const std::string& id : stage["deck"].asTexts()) {
        const auto own = std::ranges::find(seat.deck, id, &battle::WeaponChoice::id);
        deck.push_back(own == seat.deck.end() ? battle::WeaponChoice{id} : *own);
    }
    seat.deck = std::move(deck);
}

}  // namespace

// The plan must come with the pupil first in its first team and an opponent first in its last.
// What the game mode had set for stakes, terrain, shuffling and time is overwritten here.
void arrangeLesson(BattlePlan& plan, const std::string& name, const Value& stage, const TutorialSectionRecord& section,
                   const Value& terrains) {
    plan.kind = "tutorial";
    plan.tutorial = name;
    plan.stakes = {};
    plan.terrain = battle::buildTerrainData(terrains[stage["terrain"].asText()].asNumbers());
    // The steps name particular weapons, so the order of the cards must not be left to chance.
    plan.shuffleDecks = false;
    plan.timeLimit = 0;
    plan.hasDeadlines = stage["timed"].asBool();
    plan.script = std::make_shared<Lesson>(name, section.steps);

    Seat& enemy = plan.teams.back().front();
    enemy.name = ENEMY_NAME;
    enemy.bot = BotStyle{.drives = stage["enemy"]["drives"].asBool()};
    arrange(enemy, stage["enemy"]);
    arrange(plan.teams.front().front(), stage["pupil"]);
}

Lesson::Lesson(std::string name, const std::vector<TutorialStepRecord>& steps) : _name(std::move(name)) {
    for (const TutorialStepRecord& record : steps) {
        Step step = readStep(record);
        // A step that names no enemy weapon takes over the weapon and the missing of the step
        // before, itself perhaps inherited. If steps 0 and 3 name one, steps 1 and 2 repeat that
        // of step 0.
        if (step.enemyWeapon.empty() && !_steps.empty()) {
            step.enemyWeapon = _steps.back().enemyWeapon;
            step.enemyMisses = _steps.back().enemyMisses;
        }
        _steps.push_back(std::move(step));
    }
}

Lesson::Step Lesson::readStep(const TutorialStepRecord& record) {
    // Without a subject, the step is known by what completes it. A name that fits no interaction
    // becomes `None`, so such a step holds nothing up.
    const std::string_view name = record.subject.empty() && record.done ? wireName(*record.done) : record.subject;
    return {.turn = record.turn,
            .state = battle::parseBattleState(record.battleState),
            .interaction =
                record.onTrigger ? Interaction::Dialogue : fromWireName<Interaction>(name).value_or(Interaction::None),
            .allowedWeapon = record.controls.onlyWeapon,
            .distance = record.moveDistance,
            .enemyWeapon = record.enemyWeapon,
            .enemyMisses = record.enemyMisses};
}

// Between steps the opening data carry no step state.
void Lesson::describe(Match&, TypedObject& data) {
    data.merge(tutorialOpeningFields(TUTORIAL_PROTOCOL_VERSION, _active ? std::optional(stepState()) : std::nullopt));
}

void Lesson::onArrived(Match& match, Fighter& pupil) {
    if (_active)
        match.send(pupil, CMD_TUTORIAL_STEP_STATE, tutorialStepStateDocument(stepState()));
}

bool Lesson::holdsState(Match&) {
    return _active && !awaits(Interaction::None);
}

// Cuts the moving state short when the next step waits for aiming in this same turn, so that the
// pupil need not sit out the time for driving.
bool Lesson::endsState(Match& match) {
    return match.phase.state == BattleState::Moving && _next < _steps.size() &&
           _steps[_next].turn == match.phase.turn && _steps[_next].state == BattleState::Aiming;
}

// A step that names no weapon, or no step at all, leaves the choice free.
bool Lesson::allowsWeapon(Match&, const Fighter&, const std::string& weapon) {
    return !_active || _steps[*_active].allowedWeapon.empty() || _steps[*_active].allowedWeapon == weapon;
}

// A step that holds the state also holds back the shot, unless the shot is what it asks for.
bool Lesson::allowsFire(Match& match, const Fighter&) {
    return awaits(Interaction::Fire) || !holdsState(match);
}

void Lesson::onWeaponSelected(Match& match, Fighter& pupil) {
    // Putting the weapon back also arrives as a selection, and must not complete the step.
    if (awaits(Interaction::SelectWeapon) && pupil.weapon.id != battle::NO_WEAPON_ID)
        close(match);
}

void Lesson::onMoved(Match& match, Fighter& pupil) {
    if (!awaits(Interaction::Move))
        return;
    const battle::TankController& tank = match.tank(pupil);
    const double driven = tank.x() - _startX;
    // With a distance of 100 and a body radius of 20, 80 driven either way is enough.
    const double distance = _steps[*_active].distance;
    // The marker stands at the distance: a tank whose body lies under it has arrived, though its middle is short.
    const bool standsOnMarker = std::abs(driven) >= distance - tank.bodyRadius();
    // Whoever has spent the tank going to and fro has learnt to drive too.
    if (hasDrivenFarEnough(driven, distance) || standsOnMarker || pupil.drivetrain.wholeFuel() <= 1)
        close(match);
}

void Lesson::onFired(Match& match, Fighter&) {
    if (awaits(Interaction::Fire))
        close(match);
}

std::optional<battle::Shot> Lesson::botShot(Match& match, const Fighter& bot) {
    // `_next - 1` is the last step begun or passed over. Before the first step, or with no weapon
    // named so far, the script leaves the shot open.
    if (_next == 0 || _steps[_next - 1].enemyWeapon.empty())
        return std::nullopt;
    const Step& step = _steps[_next - 1];
    const battle::WeaponChoice weapon{step.enemyWeapon};
    const battle::FieldPoint mark = match.tank(pupilOf(match)).position();
    // Measured from the bot towards the pupil: with the bot at 900 and the pupil at 300, the shell
    // is lobbed at 730.
    const double shortOfIt = match.tank(bot).x() + std::copysign(BAD_SHOT_RANGE, mark.x - match.tank(bot).x());
    Gunner gunner(match.field(), bot.id());
    return battle::Shot{weapon, (step.enemyMisses ? gunner.lob(weapon, shortOfIt) : gunner.attack(weapon, mark)).aim};
}

void Lesson::takeCompletion(Match& match, Fighter& pupil, const TypedObject& params) {
    const TutorialStepCompletion completion = readTutorialStepCompletion(params);
    const std::string& request = completion.requestId;
    // A repeat of the completion accepted last is answered with success again and goes no further,
    // as its step is already closed and would count as stale. An empty id never counts as a
    // repeat.
    if (!request.empty() && request == _acceptedRequest)
        return match.send(pupil, CMD_TUTORIAL_STEP_RESULT,
                          tutorialStepResultDocument({.requestID = request, .success = true}));
    const auto reject = [&](TutorialStepRefusal reason) {
        match.send(pupil, CMD_TUTORIAL_STEP_RESULT,
                   tutorialStepResultDocument({.requestID = request, .reason = std::string(wireName(reason))}));
    };

    // Both ids must match: the step's own, and that of this showing of it, which changes when the
    // step is activated anew.
    if (!_active || completion.stepId != stepId() || completion.activationId != activationId())
        return reject(TutorialStepRefusal::StaleStep);

    if (awaits(Interaction::AimTarget) || awaits(Interaction::AimParameters)) {
        const battle::Aim aim{completion.angle.value_or(NOT_A_NUMBER), completion.power.value_or(NOT_A_NUMBER)};
        // Written as a negated range so that a missing angle or power, which is NaN here and fails
        // every comparison, is refused as well.
        if (!(std::abs(aim.angle) <= 4 * PI && aim.power >= 0 && aim.power <= 1)) {
            reject(TutorialStepRefusal::InvalidAim);
            // Shows the same step again under a new activation id; completions that still carry
            // the old one are stale from here on.
            return activate(match, *_active);
        }
        match.aim(pupil, aim, pupil.controlRevision);
    } else if (!awaits(Interaction::Dialogue)) {
        return reject(TutorialStepRefusal::WrongInteraction);
    }
    // Noted before `close`, which may already activate the next step.
    _acceptedRequest = request;
    close(match, request);
}

std::optional<TypedObject> Lesson::unreadDialogue() const {
    if (!awaits(Interaction::Dialogue))
        return std::nullopt;
    return activation();
}

// Steps must be listed by turn and, within a turn, in the order of its states: only those of
// earlier turns are skipped, so one that is not yet due holds back all behind it.
void Lesson::activateDueStep(Match& match) {
    const Phase& phase = match.phase;
    // Only the operator can hurry a battle past its steps.
    if (holdsState(match) && _steps[*_active].turn < phase.turn)
        _active.reset();
    while (_next < _steps.size() && _steps[_next].turn < phase.turn)
        ++_next;
    // An active step that asks for nothing does not hold the state, so the next one simply
    // replaces it.
    if (!holdsState(match) && _next < _steps.size() && _steps[_next].turn == phase.turn &&
        _steps[_next].state == phase.state)
        activate(match, _next++);
}

void Lesson::activate(Match& match, std::size_t index) {
    _active = index;
    ++_activations;
    // `onMoved` measures from here, so driving done before the step does not count.
    _startX = match.tank(pupilOf(match)).x();
    match.broadcast(CMD_TUTORIAL_STEP_STATE, tutorialStepStateDocument(stepState()));
}

// Needs an active step, since the ids in the message are taken from it; `_active` is therefore
// cleared only after the broadcast.
void Lesson::close(Match& match, const std::optional<std::string>& request) {
    match.broadcast(CMD_TUTORIAL_STEP_RESULT,
                    tutorialStepResultDocument(
                        {.requestID = request, .success = true, .stepId = stepId(), .activationId = activationId()}));
    // Reading costs the player none of the turn.
    if (awaits(Interaction::Dialogue) && match.phase.state == BattleState::Moving)
        match.phase.deadline = std::max(match.phase.deadline, match.now() + match.settings().movingTime);
    _active.reset();
    activateDueStep(match);
}

std::string Lesson::stepId() const {
    // Counts from 0 in the order of the section's records.
    return concat(_name, ":", TUTORIAL_STEP_MARK, _active.value());
}

std::string Lesson::activationId() const {
    // The counter rises before the id is first read, so the first showing is "activation1".
    return concat("activation", _activations);
}

TypedObject Lesson::activation() const {
    return tutorialStepCompletionRequest({.stepId = stepId(), .activationId = activationId()});
}

TutorialStepState Lesson::stepState() const {
    const Step& step = _steps[_active.value()];
    return {.configVersion = TUTORIAL_PROTOCOL_VERSION,
            .stepId = stepId(),
            .activationId = activationId(),
            .interaction = step.interaction,
            .allowedWeapon = step.allowedWeapon.empty() ? std::nullopt : std::optional(step.allowedWeapon)};
}

}  // namespace brannoc::localserver
