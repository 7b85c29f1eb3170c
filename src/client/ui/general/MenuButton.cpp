/*
 * Stacks two glow rings, a button and at times a badge around a common centre. The setters work on
 * the button that initialize creates, so they can be used only after it has run. Whatever may
 * change the button's size ends in centerParts, which puts the button and badge back in place.
 * Glow and badge are independent: stopping the glow leaves a reward badge pulsing.
 */
#include "client/ui/general/MenuButton.h"

#include "client/stage/Assets.h"
#include "platform/controls/Button.h"
#include "platform/controls/StateSkin.h"
#include "platform/core/Numbers.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double NOTICE_BADGE_SIZE = 28;
constexpr double NOTICE_BADGE_OUTSET = 4;

constexpr double PULSE_SECONDS = 0.5;
constexpr double PULSE_DELAY = 1.5;
constexpr double BUTTON_PULSE = 1.1;
constexpr double BADGE_PULSE = 1.25;

/// A ring of light turns, and breathes between its two scales.
struct Ring {
    double alpha;
    double scale;
    double smallestScale;
    double turnSeconds;
    double breathSeconds;
};

// The rings differ in size and in both periods, so that they do not move in step.
constexpr Ring FAST_RING{.alpha = 0.3, .scale = 1, .smallestScale = 0.9, .turnSeconds = 5, .breathSeconds = 1};
constexpr Ring SLOW_RING{.alpha = 0.5, .scale = 0.85, .smallestScale = 0.7, .turnSeconds = 8, .breathSeconds = 1.75};

void startRing(Image& image, const Ring& ring) {
    image.setVisible(true);
    image.setAlpha(ring.alpha);
    image.setScale(ring.scale);
    image.setRotation(0);
    // A full turn ends at the angle where the next begins, so the repeat shows no jump. The
    // callback holds a reference to the image, which must therefore outlive the tween.
    tween(image, ring.turnSeconds).value(0, 2 * PI, [&image](double angle) { image.setRotation(angle); }).forever();
    // Runs back and forth: the fast ring shrinks from 1 to 0.9 in one second and grows back in the
    // next.
    tween(image, ring.breathSeconds).scaleTo(ring.smallestScale).ease(Ease::InOut).forever().reverse();
}

// The target is worked out from the scale at the time of the call, so the object should be at
// rest: from 1 a factor of 1.1 gives 1.1, but from 1.1 it would give 1.21.
void pulse(DisplayObject& object, double factor) {
    tween(object, PULSE_SECONDS)
        .scaleTo(object.scale() * factor)
        .ease(Ease::OutElastic)
        .delay(PULSE_DELAY)
        .forever()
        .reverse();
}

}  // namespace

MenuButton::MenuButton(std::string styleName) : _styleName(std::move(styleName)) {}

void MenuButton::initialize() {
    // The rings are added before the button so that they shine from behind it.
    _fastRing = addRing("icon_glow_light1");
    _slowRing = addRing("icon_glow_light2");

    _button = addChild(make<Button>("", _styleName));
    _button->setPaddingTop(0);
    _button->setIconOffsetY(0);
    if (_styleName.empty()) {
        _button->setSkin(nullptr);
    } else {
        // The usual background's size is a minimum, so a styled button does not shrink to a small
        // icon.
        const Texture usual = keshTexture("additional_button_bg");
        _button->setMinWidth(usual.width());
        _button->setMinHeight(usual.height());
    }
    listen(*_button, TRIGGERED, [this] { bubble(TRIGGERED); });
    centerParts();
}

Ref<Image> MenuButton::addRing(std::string_view texture) {
    const Ref<Image> ring = addChild(make<Image>(keshTexture(texture)));
    ring->alignPivot();
    ring->setBlendMode(BlendMode::Add);
    // A ring must not catch the taps meant for the button.
    ring->setTouchable(false);
    ring->setVisible(false);
    return ring;
}

void MenuButton::setIcon(std::string_view texture, Color tint, const Texture& sizeReference) {
    const Ref<Image> icon = make<Image>(keshTexture(texture));
    icon->setColor(tint);
    if (sizeReference) {
        icon->setSize(sizeReference.width(), sizeReference.height());
    }
    _button->setIcon(icon);
    centerParts();
}

void MenuButton::setStateSkins(std::string_view up, std::string_view down, std::string_view disabled) {
    if (up.empty()) {
        _button->setSkin(nullptr);
    } else {
        _button->setSkin(make<StateSkin>(StateSkin::Look{.up = keshTexture(up),
                                                         .down = keshTexture(down.empty() ? up : down),
                                                         .disabled = keshTexture(disabled.empty() ? up : disabled)}));
    }
    centerParts();
}

bool MenuButton::isEnabled() const {
    return _button->isEnabled();
}

void MenuButton::setEnabled(bool enabled) {
    _button->setEnabled(enabled);
}

void MenuButton::setNoticeBadge(Notice notice) {
    // Setting the same notice again changes nothing, so a pulsing badge is not restarted.
    if (std::exchange(_notice, notice) == notice) {
        return;
    }
    _badge.disposeAndReset();
    if (notice == Notice::None) {
        return;
    }
    const bool isReward = notice == Notice::Reward;
    _badge = addChild(
        make<Image>(keshTexture(isReward ? "additional_button_notice_reward" : "additional_button_notice_red")));
    _badge->setTouchable(false);
    // With its pivot in the middle, the badge is placed by its centre and pulses around it.
    _badge->alignPivot();
    _badge->scaleToFit(NOTICE_BADGE_SIZE, NOTICE_BADGE_SIZE);
    // A badge of 28 by 20 gives (14, 10) - (4, 4) = (10, 6). With its middle there, its corner
    // lies 4 units outside the button's on both axes.
    _badgeInset = Point(_badge->width() / 2, _badge->height() / 2) - Point(NOTICE_BADGE_OUTSET, NOTICE_BADGE_OUTSET);
    centerParts();
    if (isReward) {
        pulse(*_badge, BADGE_PULSE);
    }
}

void MenuButton::startGlow() {
    // Clears the tweens of an earlier glow and sets the scale back to 1, so that repeated calls
    // neither pile up nor enlarge the pulse.
    stopGlow();
    startRing(*_fastRing, FAST_RING);
    startRing(*_slowRing, SLOW_RING);
    pulse(*_button, BUTTON_PULSE);
}

void MenuButton::stopGlow() {
    for (const Ref<Image>& ring : {_fastRing, _slowRing}) {
        removeTweens(*ring);
        ring->setVisible(false);
    }
    removeTweens(*_button);
    // The scale is reset after the tweens are gone, as the pulse may have stopped halfway.
    _button->setScale(1);
}

Rect MenuButton::localBounds() const {
    const Rect button = _button->localBounds();
    // Moves the button's own rectangle so that its centre is the origin: 100 by 80 becomes a
    // rectangle from (-50, -40) to (50, 40). The pulse does not show in it, as a button's scale is
    // no part of its local bounds.
    return button.translated(button.center() * -1);
}

// The badge hangs on the button's corner, so it has to move whenever the skin or icon changes the
// size.
void MenuButton::centerParts() {
    _button->alignPivot();
    if (_badge) {
        _badge->setPosition(localBounds().topLeft() + _badgeInset);
    }
}

}  // namespace brannoc
