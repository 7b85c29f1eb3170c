/*
 * Shows a fire button with a caption, or with an icon when compact, and animates it through press,
 * shot and lock. The press, burst and return tweens all run on the whole sprite, so caption and
 * icon move with the button, and each removes the one before it. Locked and enabled are separate
 * states: locking changes the look and leaves the enabled state as it is, while disabling also
 * ends a press.
 */
#include "client/battle/view/console/FireButton.h"

#include "client/battle/view/console/BattleTouchButton.h"
#include "client/battle/view/console/HudArt.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Rect BUTTON_GRID{52, 52, 102, 10};
constexpr Color FIRE_TEXT_COLOR_ACTIVE = 0xFCD665;
constexpr Color FIRE_TEXT_COLOR_LOCKED = 0x212121;
constexpr int CAPTION_SIZE = 36;
constexpr Point CAPTION_BOX{168, 48};
/// The middle of the button's face, above its lip.
constexpr double FACE_Y = -3;

constexpr double PRESS_SECONDS = 0.1;
constexpr Point PRESSED_SCALE{0.9, 0.82};
constexpr double PRESSED_Y = 4;
constexpr Point BURST_SCALE{1.1, 1.05};
constexpr double BURST_Y = -3;
constexpr double BURST_RETURN_SECONDS = 0.2;
constexpr double SPRING_BACK_SECONDS = 0.15;
constexpr double LOCK_SECONDS = 0.125;

}  // namespace

FireButton::FireButton() {
    _button = addChild(make<BattleTouchButton>(coreTexture("fire_btn"), BUTTON_GRID));
    _button->setName("fire_btn");
    _button->setTexture(coreTexture("fire_btn_dis"), ImageButton::State::Disabled);
    listen(*_button, PRESS_BEGAN, &FireButton::squash);
    // A press that triggers is left squashed here, until a call such as burst() or setLocked()
    // animates it on.
    listen(*_button, PRESS_ENDED, [this](bool triggers) {
        if (!triggers)
            springBack();
    });

    _icon = addChild(make<Image>());
    _icon->setY(FACE_Y);
    _icon->setTouchable(false);
    updateIcon();

    _caption = addChild(
        make<TextBox>(CAPTION_BOX.x, CAPTION_BOX.y, TextManager::getString("fire_btn_fire"),
                      TextBoxFormat::title(CAPTION_SIZE, FIRE_TEXT_COLOR_ACTIVE).centered().singleLine().shrinkTo()));
    outline(*_caption);
    _caption->alignPivot();
    _caption->setY(FACE_Y);
    _caption->setTouchable(false);
    // A lesson's hand points at the button from its side, over the console: it leaves the word to be read, and the
    // field above, where the enemy that the shot is to land on stands, in view.
    addChild(make<PointerSpot>("fire_btn_side", *_button, *_button, PointerSpot::Edge::Left));
    setCompact(false);
}

void FireButton::setCompact(bool compact) {
    _button->setWidth(compact ? COMPACT_WIDTH : FULL_WIDTH);
    // The pivot is set again after each change of width, so that the button stays centred on its
    // origin.
    _button->alignPivot();
    _icon->setVisible(compact);
    _caption->setVisible(!compact);
}

void FireButton::setLocked(bool locked) {
    _locked = locked;
    settle(LOCK_SECONDS);
    updateIcon();
    _caption->setColor(locked ? FIRE_TEXT_COLOR_LOCKED : FIRE_TEXT_COLOR_ACTIVE);
    outline(*_caption, !locked);
    _caption->tweenString(TextManager::getString(locked ? "fire_btn_locked" : "fire_btn_fire"));
}

void FireButton::setEnabled(bool enabled) {
    // Asking for the same state again must not cut short a running animation, which reset() would
    // do.
    if (enabled == _button->isEnabled())
        return;
    _button->setEnabled(enabled);
    updateIcon();
    if (!enabled)
        reset();
}

void FireButton::squash() {
    removeTweens(*this);
    tween(*this, PRESS_SECONDS).scaleTo(PRESSED_SCALE.x, PRESSED_SCALE.y).yTo(PRESSED_Y).ease(Ease::Out);
}

void FireButton::burst() {
    removeTweens(*this);
    const Tween swell = tween(*this, PRESS_SECONDS).scaleTo(BURST_SCALE.x, BURST_SCALE.y).yTo(BURST_Y).ease(Ease::Out);
    // Returns from 1.1 by 1.05 to full size with a bounce; the whole burst takes 0.1 + 0.2 = 0.3
    // seconds.
    swell.then(BURST_RETURN_SECONDS).scaleTo(1).yTo(0).ease(Ease::OutElastic);
}

void FireButton::springBack() {
    settle(SPRING_BACK_SECONDS);
}

void FireButton::settle(double seconds) {
    removeTweens(*this);
    tween(*this, seconds).scaleTo(1).yTo(0).ease(Ease::Out);
}

void FireButton::reset() {
    // Comes first: if ending the touch starts springBack(), the next line removes that tween
    // before scale and position are set.
    _button->cancelTouch();
    removeTweens(*this);
    setScale(1);
    setY(0);
}

// Has to run after each change of `_locked` or of the enabled state, since both go into the
// texture's name: locked and disabled gives "fire_btn_icon_locked_dis".
void FireButton::updateIcon() {
    showCentered(*_icon, coreTexture(concat("fire_btn_icon_", _locked ? "locked" : "ready",
                                            _button->isEnabled() ? "" : "_dis")));
}

}  // namespace brannoc
