/*
 * Lays out the controls at the foot of the battle screen and turns their input into events for the
 * owner: moving, choosing a weapon, sending an emote and firing. Each group of controls shows only
 * when the owner asks for it and the tutorial's rules allow it, and the requests are kept so that
 * they can be applied again when the rules change. Firing hangs on several switches, which
 * updateFireButton() combines. The row of controls depends on the screen's size and on whether the
 * fuel gauge is visible, so a change of either lays it out again.
 */
#include "client/battle/view/console/CommandConsole.h"

#include <algorithm>

#include "client/battle/view/console/EmoteMenu.h"
#include "client/battle/view/console/EmotePickerList.h"
#include "client/battle/view/console/EnergyIndicator.h"
#include "client/battle/view/console/FireButton.h"
#include "client/battle/view/console/FuelIndicator.h"
#include "client/battle/view/console/HudArt.h"
#include "client/lang/LanguageLoader.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/controls/Callout.h"
#include "platform/controls/StyleRegistry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr Rect BACKGROUND_GRID{10, 10, 80, 80};
constexpr double BACKGROUND_HEIGHT = 138;
constexpr double BACKGROUND_ALPHA = 0.8;
/// What the controls need even at their most compact. On a narrower screen the whole console shrinks.
constexpr double NARROWEST_LAYOUT = 1280;
constexpr double SIDE_INSET = 35;
/// High enough that the id label in the corner stays clear of the move handle. The bar rises with it.
constexpr double BASELINE_HEIGHT = 93;
// From the baseline.
constexpr double FUEL_Y = 5;
constexpr double EMOTE_Y = 8;
constexpr double HAND_Y = 10;
constexpr double GAP = 5;
constexpr double GROUP_TO_MOVE_GAP = 20;

constexpr double EXTRA_MOVEMENT_OFFSET_X = -12;
constexpr double EXTRA_MOVEMENT_HUE = 0.55;
constexpr DropShadow EXTRA_MOVEMENT_SHADOW{.distance = 2, .angle = PI / 2, .alpha = 0.8, .blur = 2};

constexpr double EMOTE_COOLDOWN_SECONDS = 6;
constexpr char ENGINE_SOUND[] = "sfx_tank_move1";

constexpr double AIM_FADED_ALPHA = 0.1;
constexpr double AIM_FADE_OUT_SECONDS = 0.12;
constexpr double AIM_FADE_IN_SECONDS = 0.15;

// Gained energy pops up, lingers, flies to the bolt and makes it pulse.
constexpr double GAIN_START_SCALE = 0.1;
constexpr double GAIN_POP_SECONDS = 0.2;
constexpr double GAIN_LINGER_SECONDS = 1;
constexpr double GAIN_FLIGHT_SECONDS = 0.5;
constexpr double GAIN_FADE_SECONDS = 0.1;
constexpr double PULSE_SCALE = 1.25;
constexpr double PULSE_SECONDS = 0.1;

}  // namespace

CommandConsole::CommandConsole(int handSize, const std::vector<std::string>& deck)
    : _emotes(make<EmoteMenu>(EMOTE_COOLDOWN_SECONDS)) {
    setName("command_console");
    // Added first, so that the picker is drawn behind the rest of the console.
    addChild(&_emotes->picker());

    // The background is drawn as bands of plain colour; what comes from the console's own texture page follows, in one
    // draw call.
    _background = addChild(make<Image>(coreTexture("console_bg"), BACKGROUND_GRID));
    _background->setSize(DESIGN_WIDTH, BACKGROUND_HEIGHT);
    _background->setAlpha(BACKGROUND_ALPHA);
    _background->setTouchable(false);
    addGauges();
    _moveHandle = addChild(make<MoveHandle>());
    _moveHandle->setName("move_handle");
    addChild(&_emotes->button());
    // The socket is what gets placed, faded and closed to touches, which leaves the button inside
    // it free to animate itself.
    _fireSocket = addChild(make<Sprite>());
    _fireButton = _fireSocket->addChild(make<FireButton>());
    _hand = addChild(make<WeaponHand>(handSize, deck));

    // Added last, so that gained energy flies over the other controls.
    _addedEnergy = addChild(make<EnergyIndicator>());
    _addedEnergy->setVisible(false);
    _addedEnergy->setTouchable(false);

    listen(*_fireButton, TRIGGERED, &CommandConsole::onFireTriggered);
    listen(*_hand, WEAPON_CONSIDERED, &CommandConsole::withdrawWarning);
    listen(*_hand, CHANGE_WEAPON, [this](const std::string& id) { dispatch(CHANGE_WEAPON, id); });
    listen(*_emotes, SEND_EMOTE, [this](const std::string& id) { dispatch(SEND_EMOTE, id); });
    resizeViewport();
}

void CommandConsole::addGauges() {
    _fuel = addChild(make<FuelIndicator>());
    _fuel->setName("fuel_indicator");
    _extraMovement = addChild(make<FuelIndicator>(EXTRA_MOVEMENT_HUE, false));
    _extraMovement->setName("extra_movement_indicator");
    _extraMovement->setFilter(EXTRA_MOVEMENT_SHADOW);
    _extraMovement->setVisible(false);
    for (FuelIndicator* gauge : {_fuel.get(), _extraMovement.get()}) {
        gauge->alignPivot();
        gauge->setTouchable(false);
    }
}

void CommandConsole::onDispose() {
    withdrawWarning();
    _emotes->dispose();
    // The shared audio manager plays the engine, so the sound would outlast the console.
    AudioManager::instance().stopSound(ENGINE_SOUND);
}

void CommandConsole::resizeViewport() {
    // Presses are dropped first, since the controls are about to move away from under the fingers.
    _fireButton->reset();
    _moveHandle->cancelMovement();

    // It shrinks toward the middle of the screen's foot, with its position left for the owner to slide.
    const double shrink = std::min(1.0, fillWidth() / NARROWEST_LAYOUT);
    const Point foot(DESIGN_CENTER.x, visibleCanvas().bottom());
    setScale(shrink);
    // This pivot keeps the foot where it is while the position is zero. With the foot at x = 640
    // and a shrink of 0.8, the pivot is 640 - 800 = -160, and (640 + 160) * 0.8 is 640 again.
    setPivot(foot.x - foot.x / shrink, foot.y - foot.y / shrink);
    // Comes after the scale is set, because the inset is worked out from it.
    layOut();
    _background->setY(visibleCanvas().bottom() - BACKGROUND_HEIGHT);
    _emotes->placePicker();
}

void CommandConsole::layOut() {
    const Rect visible = visibleCanvas();
    // The visible width is turned into the console's own units. If the design is 200 units wider
    // than that, each side moves in by 100, to an inset of 135; a wider screen adds nothing.
    const double inset = SIDE_INSET + std::max(0.0, (DESIGN_WIDTH - visible.width / scale()) / 2);
    const double baseline = visible.bottom() - BASELINE_HEIGHT;
    _moveHandle->setPosition(inset + _moveHandle->layoutWidth() / 2, baseline);
    _emotes->button().setY(baseline + EMOTE_Y);
    _fireSocket->setY(baseline);
    _hand->setY(baseline + HAND_Y);
    _fuel->setY(baseline + FUEL_Y);

    // On a narrow screen the emote button gives way first, then the fire button.
    const double right = DESIGN_WIDTH - inset;
    const double limit = inset + _moveHandle->layoutWidth() + GROUP_TO_MOVE_GAP;
    // Each call places the row as well as measuring it, and returns its left end. The first
    // arrangement that stays clear of the move handle remains, since the condition stops there.
    // The most compact one is taken even if it does not fit.
    if (layOutRow(right, false, false) < limit && layOutRow(right, true, false) < limit)
        layOutRow(right, true, true);
    // Follows the fuel gauge, so it has to wait until the row has its final place.
    _extraMovement->setPosition(_fuel->x() + EXTRA_MOVEMENT_OFFSET_X, _fuel->y());
}

double CommandConsole::layOutRow(double right, bool compactEmote, bool compactFire) {
    _emotes->setCompact(compactEmote);
    _fireButton->setCompact(compactFire);

    // The cursor runs from right to left. A control 100 wide that meets it at 1200 is centred on
    // 1150 and leaves it at 1100.
    double cursor = right;
    const auto place = [&cursor](DisplayObject& control, double width) {
        control.setX(cursor - width / 2);
        cursor -= width;
    };
    place(_emotes->button(), _emotes->button().width());
    place(*_fireSocket, compactFire ? FireButton::COMPACT_WIDTH : FireButton::FULL_WIDTH);
    // The hand is placed by its right end, unlike the controls that are centred in their width.
    _hand->setX(cursor);
    cursor -= _hand->layoutWidth() + GAP;
    // A hidden gauge takes no room, not even its gap.
    if (_fuel->isVisible()) {
        place(*_fuel, _fuel->width());
        cursor -= GAP;
    }
    return cursor;
}

DisplayObject* CommandConsole::hitTest(Point point) {
    if (DisplayObject* hit = Sprite::hitTest(point))
        return hit;
    const auto covers = [point](const DisplayObject& control) {
        return control.isVisible() && control.bounds().contains(point);
    };
    // The console itself answers for places that a control covers but where nothing was hit, such
    // as a fire socket closed to touches, so the touch does not pass through to what lies behind.
    // The hand is asked in its own space, hence the subtraction.
    const bool onControl = covers(*_moveHandle) || covers(*_fireSocket) || covers(_emotes->button()) ||
                           (_hand->isVisible() && _hand->covers(point - _hand->position()));
    return onControl ? this : nullptr;
}

void CommandConsole::cancelTouches() {
    _fireButton->reset();
    _moveHandle->cancelMovement();
    _hand->cancelTouches();
}

void CommandConsole::update() {
    AudioManager& audio = AudioManager::instance();
    if (moveDirection() == 0) {
        audio.stopSound(ENGINE_SOUND);
        return;
    }
    dispatch(ACTION_MOVE, moveDirection());
    // A sound that is still pending counts as started, or repeated updates would ask for it again
    // while it loads.
    if (!audio.soundIsPlaying(ENGINE_SOUND) && !audio.soundIsPending(ENGINE_SOUND))
        audio.playSound(ENGINE_SOUND);
}

void CommandConsole::setMoveEnabled(bool enabled) {
    _moveHandle->setEnabled(enabled);
    // A disabled handle still answers a tap.
    if (_moveHandle->isVisible())
        _moveHandle->setTouchable(true);
}

void CommandConsole::setAimingTravel(const AimingTravel& travel) {
    _travel = travel;
    _moveHandle->setAimingTravel(travel);
    updateExtraMovement();
}

void CommandConsole::updateFuel(double currentFuel, double maxFuel) {
    // Without a maximum the gauge reads full, which also avoids dividing by zero. Otherwise 30 of
    // 120 gives 0.25.
    _fuel->setValue(maxFuel > 0 ? currentFuel / maxFuel : 1);
}

void CommandConsole::updateExtraMovement() {
    const bool shown = _travel.active && _fuel->isVisible();
    // The gauge is reset whenever it appears or disappears, and before the new ratio is set, so
    // that the reset does not act on that ratio.
    if (shown != _extraMovement->isVisible())
        _extraMovement->reset();
    _extraMovement->setVisible(shown);
    if (shown)
        _extraMovement->setValue(_travel.ratio);
}

void CommandConsole::updateEnergy(int energy, bool showAdded) {
    // Has to be read before the hand takes the new amount: going from 4 to 7 is a gain of 3. A
    // loss, an unchanged amount or a hand that is not offered updates the count at once.
    const int gain = energy - _hand->energy();
    _hand->setEnergy(energy);
    if (showAdded && gain > 0 && _hand->isOffered())
        flyEnergyIn(gain);
    else
        _hand->showEnergy();
}

void CommandConsole::flyEnergyIn(int gain) {
    playSound("sfx_energy_charge");
    EnergyIndicator& added = *_addedEnergy;
    // All gains share one indicator, so a new one takes over from a gain still in flight. Nothing
    // is lost by that, since the hand already holds the whole sum and shows it on landing.
    removeTweens(added);
    added.setText(isRightToLeft() ? concat(gain, "+") : concat("+", gain));
    added.setPosition(DESIGN_CENTER);
    added.setVisible(true);
    added.setAlpha(1);
    added.setScale(GAIN_START_SCALE);
    added.showCharge();

    // The count goes on showing what there was until the gain lands on it.
    const Point target = _hand->energyIndicator().localTo(*this);
    tween(added, GAIN_POP_SECONDS).scaleTo(1).ease(Ease::OutBack);
    tween(added, GAIN_FLIGHT_SECONDS).delay(GAIN_LINGER_SECONDS).xTo(target.x);
    const Tween fall = tween(added, GAIN_FLIGHT_SECONDS).delay(GAIN_LINGER_SECONDS).yTo(target.y).ease(Ease::InOut);
    // The delay, the flight and the fade run one after another, so the count changes 1 + 0.5 + 0.1
    // = 1.6 seconds after the gain appears. The pop happens within the delay.
    fall.then(GAIN_FADE_SECONDS).fadeTo(0).onComplete([this] {
        _addedEnergy->setVisible(false);
        _hand->showEnergy();
        tween(_hand->energyIndicator(), PULSE_SECONDS).scaleTo(PULSE_SCALE).then(PULSE_SECONDS).scaleTo(1);
    });
}

void CommandConsole::setShootEnabled(bool enabled) {
    // A repeated value changes nothing, so it does not undo a separate call of
    // setFireButtonEnabled().
    if (std::exchange(_shootEnabled, enabled) == enabled)
        return;
    setFireButtonEnabled(enabled);
    _fireButton->setLocked(!enabled);
    _hand->setWeaponButtonEnabled(enabled);
}

void CommandConsole::setFireButtonEnabled(bool enabled) {
    _fireButtonEnabled = enabled;
    updateFireButton();
}

void CommandConsole::updateFireButton() {
    const bool enabled = _shootEnabled && _fireButtonEnabled && _requested.fire && allows(&TutorialControls::fire) &&
                         allows(&TutorialControls::fireEnabled);
    _fireButton->setEnabled(enabled);
    // The socket takes no touches during a fade. showFireControls() passes this method to the
    // fader as a callback, so that touches can be let in again.
    _fireSocket->setTouchable(enabled && !_fireFader.isFading());
}

void CommandConsole::onFireTriggered() {
    // Without a selected weapon, the first tap only warns and the second one fires. This is worked
    // out before the warning is withdrawn, because withdrawing clears the flag it reads.
    // Considering a weapon also withdraws the warning, so the next empty tap warns again.
    const bool needsWarning = !_hand->hasSelection() && !_awaitingEmptyFireConfirm;
    withdrawWarning();
    if (needsWarning) {
        _awaitingEmptyFireConfirm = true;
        _emptyFireCallout = explain("no_weapon_selected", *_fireSocket, styles::TEXT_INPUT_ERROR_CALLOUT);
        _fireButton->springBack();
        return;
    }
    // Driving and its sound end before the event goes out, so the owner does not hear of the shot
    // while the handle is still held.
    _moveHandle->cancelMovement();
    AudioManager::instance().stopSound(ENGINE_SOUND);
    dispatch(LOCKED_TARGET);
    _fireButton->burst();
}

void CommandConsole::withdrawWarning() {
    _awaitingEmptyFireConfirm = false;
    _emptyFireCallout.disposeAndReset();
}

void CommandConsole::showMoveControls(bool show, bool fade) {
    _requested.move = show;
    const bool shown = show && allows(&TutorialControls::move);
    // A handle that is hidden while held would otherwise go on giving update() a direction.
    if (!shown)
        _moveHandle->cancelMovement();
    _moveFader.show(*_moveHandle, shown, fade);
}

void CommandConsole::showFireControls(bool show, bool fade) {
    _requested.fire = show;
    _fireFader.show(*_fireSocket, show && allows(&TutorialControls::fire), fade, [this] { updateFireButton(); });
    updateFireButton();
}

void CommandConsole::showWeaponControls(bool show, bool fade) {
    _requested.weapon = show;
    const bool shown = show && allows(&TutorialControls::weapon);
    if (!shown) {
        // The count that the gain flies to is going away, so the flight ends along with its
        // callback.
        removeTweens(*_addedEnergy);
        _addedEnergy->setVisible(false);
    }
    _hand->setOffered(shown);
    _weaponFader.show(*_hand, shown, fade);
}

void CommandConsole::showEmoteControls(bool show, bool fade) {
    _requested.emote = show;
    const bool shown = show && allows(&TutorialControls::emote);
    // The picker is a separate child, so fading the button would not close it.
    if (!shown)
        _emotes->closeAtOnce();
    _emoteFader.show(_emotes->button(), shown, fade);
}

void CommandConsole::setFuelVisible(bool visible) {
    _requested.fuel = visible;
    _fuel->setVisible(visible && allows(&TutorialControls::fuel));
    // The extra gauge shows only beside a visible fuel gauge, so it is updated once that is
    // settled. The layout then closes or opens the gap in the row.
    updateExtraMovement();
    layOut();
}

void CommandConsole::setTutorialControls(std::optional<TutorialControls> controls, bool fade) {
    _tutorialControls = controls;
    _hand->setTutorialControls(std::move(controls));
    // Each kept request is made again, so that the new rules decide on every group. With the rules
    // lifted, a group that the owner had asked for meanwhile appears.
    showMoveControls(_requested.move, fade);
    showFireControls(_requested.fire, fade);
    showWeaponControls(_requested.weapon, fade);
    showEmoteControls(_requested.emote, fade);
    setFuelVisible(_requested.fuel);
}

void CommandConsole::setAimFaded(bool faded, bool immediate) {
    // An immediate call goes on even when the value is unchanged, so that it can cut a running
    // fade short and set the final alpha.
    if (std::exchange(_aimFaded, faded) == faded && !immediate)
        return;
    _aimFade.cancel();
    const double target = faded ? AIM_FADED_ALPHA : 1;
    if (immediate)
        setAlpha(target);
    else
        _aimFade = tween(*this, faded ? AIM_FADE_OUT_SECONDS : AIM_FADE_IN_SECONDS).fadeTo(target).ease(Ease::Out);
}

Rect CommandConsole::getAimOcclusionBounds() const {
    // While the console is not shown it covers nothing, and the result is an empty rectangle.
    // Otherwise the background is clipped to the stage, so parts beyond the screen do not count.
    return isShown() ? _background->stageBounds().intersection(stage().localBounds()) : Rect();
}

}  // namespace brannoc
