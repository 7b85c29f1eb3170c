/*
 * Shows the phase of the battle on a dial, the seconds left in a box beside it, and the time limit
 * with its rule below. All parts are built once in initialize, and the show methods then change
 * text, colour and visibility. The two countdowns remember the last value shown, so callers may
 * repeat a value freely: only a change redraws and replays the pop. An empty optional hides the
 * countdown it is passed to.
 */
#include "client/battle/view/hud/StateIndicator.h"

#include <algorithm>

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int FONT_SIZE = 14;
constexpr Color STATE_COLOR = 0x65C4E5;
constexpr double HARD_LIMIT_Y = 30;
// The time is larger than its caption: the Persian zero is a dot, which a small clock loses.
constexpr int HARD_LIMIT_TIME_SIZE = 22;
constexpr double HARD_LIMIT_TIME_GAP = 2;
// How the time limit decides is said while its clock shows; its last half minute is urgent.
constexpr int RULE_SIZE = 13;
constexpr Color RULE_COLOR = 0xFFE08A;
constexpr double RULE_WIDTH = 420;
constexpr int HARD_LIMIT_URGENT_SECONDS = 30;

constexpr int SECONDS_SIZE = 28;
// The seconds' box stands against the dial, as a part of it.
constexpr double SECONDS_GAP = -2;
constexpr Color URGENT_COLOR = 0xFF4A4A;
constexpr Color URGENT_DIAL_TINT = 0xFF9090;
constexpr double URGENT_POP_SCALE = 1.35;
constexpr double URGENT_POP_SECONDS = 0.35;
constexpr TextShadow OUTLINE = TextShadow::outline(2, 0x12062A);

const char* textKeyOf(battle::BattleState state) {
    switch (state) {
        case battle::BattleState::Moving: return "move";
        case battle::BattleState::Aiming: return "aim";
        case battle::BattleState::Shooting: return "fire";
        case battle::BattleState::Scoring: return "score";
        // States without a caption give null, which showState takes as a reason to leave the old
        // text.
        default: return nullptr;
    }
}

}  // namespace

void StateIndicator::initialize() {
    setTouchable(false);
    _dial = addChild(make<FrameClip>(assetsCore().textures("progress_box")));
    _dial->alignPivot();
    _state = addLabel(STATE_COLOR, 0, FONT_SIZE);
    _state->setName("state_label");

    _secondsBox = addChild(make<Image>(assetsCore().texture("state_seconds_box")));
    _secondsBox->alignPivot();
    _secondsBox->setVisible(false);
    _secondsLeft = addChild(make<TextBox>("", TextBoxFormat::title(SECONDS_SIZE).singleLine()));
    _secondsLeft->setName("seconds_left_label");
    _secondsLeft->setShadow(OUTLINE);
    _secondsLeft->setVisible(false);

    _hardLimit = addLabel(COLOR_WHITE, HARD_LIMIT_Y, FONT_SIZE);
    _hardLimit->setName("hard_limit_label");
    _hardLimit->setShadow();
    _hardLimit->setVisible(false);
    _hardLimit->setText(TextManager::getString("battle_ends_in"));
    // Its y of 0 is provisional, since showHardLimit places it under the caption before it is
    // seen.
    _hardLimitTime = addLabel(COLOR_WHITE, 0, HARD_LIMIT_TIME_SIZE);
    _hardLimitTime->setName("hard_limit_time");
    _hardLimitTime->setShadow(OUTLINE);
    _hardLimitTime->setVisible(false);
    _hardLimitTime->setText("");
    _hardLimitRule = addChild(make<TextBox>(RULE_WIDTH, _dial->height(), TextManager::getString("time_limit_rule"),
                                            TextBoxFormat::body(RULE_SIZE, RULE_COLOR).centered().shrinkTo()));
    _hardLimitRule->autoSizeVertically();
    _hardLimitRule->alignPivot();
    _hardLimitRule->setName("hard_limit_rule");
    _hardLimitRule->setShadow(OUTLINE);
    _hardLimitRule->setVisible(false);
}

Ref<TextBox> StateIndicator::addLabel(Color color, double y, double size) {
    // The "--" gives the box a line of text to take its height from. With the pivot in the middle,
    // y is then the label's centre, which showHardLimit relies on when it stacks the lines.
    const Ref<TextBox> label =
        addChild(make<TextBox>(_dial->width(), _dial->height(), "--", TextBoxFormat::body(size, color).centered()));
    label->autoSizeVertically();
    label->alignPivot();
    label->setY(y);
    return label;
}

void StateIndicator::showState(battle::BattleState state) {
    if (const char* const key = textKeyOf(state))
        _state->tweenString(TextManager::getString(key));
}

void StateIndicator::setProgress(double progress) {
    // With 11 frames, a progress of 0.57 gives floor(10 * 0.57) = frame 5. The last frame appears
    // only at 1, and the clamp keeps a value outside 0 to 1 from asking for a frame that doesn't
    // exist.
    _dial->setCurrentFrame(floorToInt((_dial->numFrames() - 1) * std::clamp(progress, 0.0, 1.0)));
}

void StateIndicator::showSecondsLeft(std::optional<int> seconds, bool endsInShot) {
    // A negative time shows as 0, while an empty one stays empty and hides the box.
    if (seconds)
        seconds = std::max(0, *seconds);
    // Running out of time is urgent only if the caller says that it ends in a shot.
    const bool urgent = endsInShot && seconds && *seconds <= URGENT_SECONDS;
    // Both the number and the urgency must be unchanged to return early, as the same second can
    // turn urgent.
    if (std::exchange(_shownSeconds, seconds) == seconds && std::exchange(_isUrgent, urgent) == urgent)
        return;
    // When the seconds differ, && skips the second exchange, so the flag has to be stored here.
    _isUrgent = urgent;
    removeTweens(*_secondsLeft);
    // A pop that was cut short leaves the label enlarged, so its scale is reset before it is
    // measured and placed.
    _secondsLeft->setScale(1);
    _dial->setColor(urgent ? URGENT_DIAL_TINT : COLOR_WHITE);
    _secondsBox->setColor(urgent ? URGENT_DIAL_TINT : COLOR_WHITE);
    _secondsLeft->setVisible(seconds.has_value());
    _secondsBox->setVisible(seconds.has_value());
    if (!seconds)
        return;
    _secondsLeft->setText(concat(*seconds));
    _secondsLeft->setColor(urgent ? URGENT_COLOR : COLOR_WHITE);
    // Beside the dial, on the side where reading ends, in the middle of its box.
    const double side = isRightToLeft() ? -1 : 1;
    // With a dial 60 wide and a box 40 wide this is 30 - 2 + 20 = 48, so the box overlaps the dial
    // by 2. Right-to-left languages get -48.
    _secondsBox->setX(side * (_dial->width() / 2 + SECONDS_GAP + _secondsBox->width() / 2));
    // The label's width changes with its digits, so the pivot is worked out again after each new
    // text to keep the number centred.
    _secondsLeft->setPivot(_secondsLeft->width() / 2, _secondsLeft->height() / 2);
    _secondsLeft->setX(_secondsBox->x());
    _secondsLeft->centerGlyphsVertically(0);
    // At 0 the number stays red but doesn't pop.
    if (urgent && *seconds > 0) {
        _secondsLeft->setScale(URGENT_POP_SCALE);
        tween(*_secondsLeft, URGENT_POP_SECONDS).scaleTo(1).ease(Ease::Out);
    }
}

void StateIndicator::showHardLimit(std::optional<int> seconds) {
    // Two empty values compare equal, so hiding what is already hidden does nothing.
    if (std::exchange(_hardLimitSeconds, seconds) == seconds)
        return;
    _hardLimit->setVisible(seconds.has_value());
    _hardLimitTime->setVisible(seconds.has_value());
    _hardLimitRule->setVisible(seconds.has_value());
    // A hidden countdown keeps no old time, which a later look at the label would take for the current one.
    _hardLimitTime->setText(seconds ? StringUtil::formatSecondsToHHMMSS(*seconds) : "");
    // The y values are centres, so half of each height is added. A caption at 30 that is 20 high
    // and a time that is 30 high give 30 + 10 + 2 + 15 = 57.
    _hardLimitTime->setY(_hardLimit->y() + _hardLimit->height() / 2 + HARD_LIMIT_TIME_GAP +
                         _hardLimitTime->height() / 2);
    // The rule hangs from the time's new y, so it must be placed after it.
    _hardLimitRule->setY(_hardLimitTime->y() + _hardLimitTime->height() / 2 + _hardLimitRule->height() / 2);

    // The limit itself counts: 30 seconds is urgent, 31 is not.
    const bool urgent = seconds && *seconds <= HARD_LIMIT_URGENT_SECONDS;
    removeTweens(*_hardLimitTime);
    _hardLimitTime->setScale(1);
    _hardLimitTime->setColor(urgent ? URGENT_COLOR : COLOR_WHITE);
    // Each new second in the urgent stretch replays the pop, except the final 0.
    if (urgent && *seconds > 0) {
        _hardLimitTime->setScale(URGENT_POP_SCALE);
        tween(*_hardLimitTime, URGENT_POP_SECONDS).scaleTo(1).ease(Ease::Out);
    }
}

// Gives the lowest visible edge in stage coordinates, or nothing while the indicator can't be
// seen.
std::optional<double> StateIndicator::shownBottom() const {
    if (!isOnStage() || !isVisible() || alpha() <= 0)
        return std::nullopt;
    double bottom = _dial->stageBounds().bottom();
    // The rule is the lowest line of the time limit and is shown and hidden with the others, so
    // the caption and the clock need no check. Hidden parts are skipped, because they still have
    // bounds.
    for (const DisplayObject* part : std::initializer_list<const DisplayObject*>{_hardLimitRule, _secondsBox}) {
        if (part->isVisible())
            bottom = std::max(bottom, part->stageBounds().bottom());
    }
    return bottom;
}

}  // namespace brannoc
