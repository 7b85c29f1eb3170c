/*
 * Runs one tutorial step in a battle: shows its dialogue or guide after the delay, and watches for
 * what completes it. For an animation step `initialize` starts the watch at once, without the
 * delay. A tap on the dialogue, a matching aim or a snapped aim can dispatch `DONE`, the last two
 * with the aim; `onRejected` reopens the assisted aiming. `_assistance` is made by the watch and
 * gets its hand from `showGuide`. The guide and the pin sit in the scene and the field, so this
 * view disposes them itself.
 */
#include "client/scene/tutorial/battle/BattleStepView.h"

#include "battle/controller/BattleController.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/TerrainController.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/battle/view/console/WeaponHand.h"
#include "client/manager/AudioManager.h"
#include "client/scene/tutorial/DialogueScreen.h"
#include "client/scene/tutorial/TutorialGuide.h"
#include "client/scene/tutorial/TutorialStep.h"
#include "client/scene/tutorial/battle/AimAssistance.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "protocol/Tutorial.h"

#include <cmath>

namespace brannoc {
namespace {

using Done = TutorialStep::Done;
using Location = TutorialStep::Location;

constexpr double AIM_TOLERANCE = 0.025;
constexpr Point PIN_STRETCH{0.8, 1.2};
constexpr double PIN_HOP = 10;
constexpr double PIN_HOP_SECONDS = 0.25;

DisplayObject* namedIn(Sprite& scene, std::string_view name) {
    return scene.findChildIf([&](const DisplayObject& each) { return each.name() == name; });
}

}  // namespace

BattleStepView::BattleStepView(BattleSession& session, const TutorialStep& step) : _session(&session), _step(step) {}

void BattleStepView::initialize() {
    if (_step.pausesBattleTimer)
        _session->timer().stop();

    if (_step.type == TutorialStep::Type::Dialogue) {
        delayCall(_step.delay, [this] { showDialogue(); });
    } else if (_step.type == TutorialStep::Type::Animation) {
        delayCall(_step.delay, [this] { showGuide(); });
        watchDefinition();
    }
}

void BattleStepView::onDispose() {
    _assistance.disposeAndReset();
    _guide.disposeAndReset();
    _pin.disposeAndReset();
}

void BattleStepView::showDialogue() {
    // Ends a drag under way before the dialogue covers the battle.
    _session->input().cancelTouches();
    const auto onTrigger = guarded([this] {
        // Without `onTrigger` the tap closes the dialogue, but does not complete the step here.
        if (_step.onTrigger)
            dispatch(DONE, std::nullopt);
    });
    _session->scene().addChild(make<DialogueScreen>(_step.speech, onTrigger));
}

void BattleStepView::showGuide() {
    Sprite& scene = _session->scene();
    std::vector<DisplayObject*> targets;
    // A name that is not found leaves a null, so that the later targets keep the index of their
    // pointers.
    for (const std::string& name : _step.targets)
        targets.push_back(namedIn(scene, name));
    // The hole goes around the last target; with none, or if that one was not found, the dim is
    // full.
    _guide = scene.addChild(make<TutorialGuide>(_step, targets.empty() ? nullptr : targets.back()));
    // Comes after `addChild`, as the hole is measured on stage.
    _guide->showDim();

    for (std::size_t index = 0; index < _step.pointers.size(); ++index) {
        const TutorialPointer& pointer = _step.pointers[index];
        if (_step.location == Location::NamedTarget && index < targets.size() && targets[index]) {
            // A hand may stand on another object than the one that it points to.
            DisplayObject* const anchor = pointer.anchor.empty() ? nullptr : namedIn(scene, pointer.anchor);
            // Falls back to the target when the pointer names no anchor, or when that anchor is
            // not in the scene.
            _guide->addPointer(pointer, anchor ? anchor : targets[index]);
        }
        if (_step.location != Location::Coordinates)
            continue;

        AnimatedSkeleton& skeleton = _guide->addPointer(pointer);
        if (pointer.skeleton != TUTORIAL_HAND || pointer.animation != "aim")
            continue;
        if (standsOnTheRight()) {
            // The flip turns the hand about its origin, so it is first moved by its width: with
            // the origin at the left edge, a hand from 400 to 500 still covers 400 to 500.
            skeleton.moveBy(skeleton.width(), 0);
            skeleton.setScaleX(-1);
        }
        if (_assistance)
            _assistance->setHand(skeleton);
    }
}

void BattleStepView::watchDefinition() {
    if (_step.is(Done::BattleAction, "move")) {
        startMoveCheck(_step.moveDistance);
    } else if (_step.is(Done::BattleAction, "select_weapon")) {
        // Clears an earlier choice, so that the player has to pick a weapon now.
        _session->console().hand().deselectWeaponKits();
    } else if (_step.done == Done::AimParameters) {
        awaitAim({_step.aimAngle, _step.aimPower});
    } else if (_step.done == Done::AimTarget && _step.aimObject == "enemy_tank") {
        _assistance = make<AimAssistance>(*_session);
        listen(*_assistance, AimAssistance::LOCKED, [this](battle::Aim aim) { dispatch(DONE, aim); });
    }
}

void BattleStepView::update() {
    if (_assistance)
        _assistance->update();
}

void BattleStepView::onRejected() {
    if (_assistance)
        _assistance->open();
}

void BattleStepView::startMoveCheck(double distance) {
    // A tank at 412.7 with 60 to drive starts from 412, and the pin stands at 472.
    _move = {std::trunc(_session->me().myPosition()), distance};
    const double x = _move->startX + distance;
    const double y = _session->controller().terrain().model().surfaceContactAtX(x, {}).point.y;

    _pin = _session->world().view().layer(FieldLayer::Overlay).addChild(make<Image>(coreTexture("location_pin")));
    // With the pivot at the bottom, the pin stands on the ground point and stretches upwards from
    // there.
    _pin->alignPivot(HAlign::Center, VAlign::Bottom);
    _pin->setPosition(x, y);
    tween(*_pin, PIN_HOP_SECONDS)
        .scaleTo(PIN_STRETCH.x, PIN_STRETCH.y)
        .yTo(y - PIN_HOP)
        .ease(Ease::Out)
        .forever()
        .reverse();
    evaluateMoveProgress(_move->startX);
}

void BattleStepView::evaluateMoveProgress(double x) {
    if (_move && hasDrivenFarEnough(x - _move->startX, _move->distance)) {
        // Forgets the goal, so that the sound plays once, however far the tank drives on.
        _move.reset();
        playSound("sfx_lock_on");
    }
}

/// The document gives the aim for a tank on the left.
void BattleStepView::awaitAim(battle::Aim wanted) {
    listen(_session->input(), AIM_UPDATE, [this, wanted](battle::Aim aim) {
        // An angle and its mirror image, PI minus the angle, have the same sine, so this test
        // serves both sides.
        const bool matches = std::abs(std::sin(aim.angle) - std::sin(wanted.angle)) <= AIM_TOLERANCE &&
                             std::abs(aim.power - wanted.power) <= AIM_TOLERANCE;
        // The cosine settles the direction that the sine leaves open: a tank on the right must aim
        // left, where the cosine is negative.
        if (!matches || std::cos(aim.angle) * (standsOnTheRight() ? -1 : 1) <= 0)
            return;
        battle::Aim locked = wanted;
        // Mirrors the angle and keeps it between 0 and 2 PI: 0.5 becomes about 2.64, and 5.8
        // becomes about 3.62.
        if (standsOnTheRight())
            locked.angle = wanted.angle > PI ? 3 * PI - wanted.angle : PI - wanted.angle;
        // Must come before `lockAim`, which raises AIM_UPDATE again: this listener would answer
        // its own lock.
        unlisten(_session->input());
        lockAim(*_session, locked);
        dispatch(DONE, locked);
    });
}

// A tank exactly in the middle counts as on the left. The position is read at each call, so
// driving across the middle changes the answer.
bool BattleStepView::standsOnTheRight() const {
    return _session->me().myPosition() > DESIGN_CENTER.x;
}

}  // namespace brannoc
