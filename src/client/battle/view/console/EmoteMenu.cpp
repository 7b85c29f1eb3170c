/*
 * Opens and closes the emote picker from one button and passes on the emote that was tapped. A tap
 * on the button places the picker anew and fades it in or out. A picked emote closes the picker,
 * disables the button for the cooldown and is then sent on as SEND_EMOTE. The picker's touchable
 * flag doubles as the open state, so it changes at the start of a fade, not at its end.
 */
#include "client/battle/view/console/EmoteMenu.h"

#include "client/battle/view/console/ConsoleEvents.h"
#include "client/battle/view/console/EmotePickerList.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double FADE_SECONDS = 0.2;

}  // namespace

EmoteMenu::EmoteMenu(double cooldownSeconds)
    : _button(make<ImageButton>(Texture())), _picker(make<EmotePickerList>()), _cooldownSeconds(cooldownSeconds) {
    _button->setName("chat_btn");
    setCompact(false);
    closeAtOnce();
    listen(*_button, TRIGGERED, &EmoteMenu::toggle);
    listen(*_picker, EMOTE_PICKED, &EmoteMenu::onPicked);
}

void EmoteMenu::onDispose() {
    _button->dispose();
    _picker->dispose();
}

void EmoteMenu::setCompact(bool compact) {
    _button->setTexture(coreTexture(compact ? "chat_btn_compact" : "chat_btn"));
    _button->setTexture(coreTexture(compact ? "chat_btn_compact_dis" : "chat_btn_dis"), ImageButton::State::Disabled);
    _button->readjustSize();
    _button->alignPivot();
}

void EmoteMenu::placePicker() {
    // The console that holds the picker shrinks on a narrow screen.
    const Sprite* const host = _picker->parent();
    // A host scaled below 1 shows more of its own units: at 0.5, a stage 800 wide spans 1600 of
    // them. The stage's bounds are therefore mapped back into the host's space.
    const Rect visible = host && host->scale() < 1 ? host->transformTo(nullptr).inverted().apply(stage().localBounds())
                                                   : visibleCanvas();
    _picker->setHeight(visible.height);
    _picker->setPosition(visible.right() - _picker->width(), visible.y);
}

void EmoteMenu::closeAtOnce() {
    removeTweens(*_picker);
    _picker->setTouchable(false);
    _picker->setVisible(false);
    _picker->setAlpha(0);
}

void EmoteMenu::toggle() {
    const bool opens = !_picker->isTouchable();
    if (opens)
        playSound("sfx_emoji_picker");
    placePicker();
    fadePicker(opens);
}

void EmoteMenu::fadePicker(bool open) {
    // A fade-out left running would hide the picker again after it had been reopened.
    removeTweens(*_picker);
    _picker->setTouchable(open);
    _picker->setVisible(true);
    tween(*_picker, FADE_SECONDS).fadeTo(open ? 1 : 0).onComplete([this, open] { _picker->setVisible(open); });
}

void EmoteMenu::onPicked(const std::string& emoteID) {
    fadePicker(false);
    _button->setEnabled(false);
    delayCall(_cooldownSeconds, [this] { _button->setEnabled(true); });
    dispatch(SEND_EMOTE, emoteID);
}

}  // namespace brannoc
