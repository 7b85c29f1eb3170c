#include "client/battle/view/hud/StateIndicator.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/main/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"

namespace brannoc {
namespace {

constexpr int FONT_SIZE = 14;
constexpr Color STATE_COLOR = 0x65C4E5;
constexpr double HARD_LIMIT_Y = 30;

const char* textKeyOf(battle::BattleState state) {
    switch (state) {
        case battle::BattleState::Moving: return "move";
        case battle::BattleState::Aiming: return "aim";
        case battle::BattleState::Shooting: return "fire";
        case battle::BattleState::Scoring: return "score";
        default: return nullptr;
    }
}

}  // namespace

void StateIndicator::initialize() {
    setTouchable(false);
    _dial = addChild(make<FrameClip>(assetsCore().textures("progress_box")));
    _dial->alignPivot();
    _state = addLabel(STATE_COLOR, 0);
    _state->setName("state_label");
    _hardLimit = addLabel(COLOR_WHITE, HARD_LIMIT_Y);
    _hardLimit->setName("hard_limit_label");
    _hardLimit->setShadow();
    _hardLimit->setVisible(false);
}

Ref<TextBox> StateIndicator::addLabel(Color color, double y) {
    const Ref<TextBox> label = addChild(
        make<TextBox>(_dial->width(), _dial->height(), "--", TextBoxFormat::body(FONT_SIZE, color).centered()));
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
    _dial->setCurrentFrame(floorToInt((_dial->numFrames() - 1) * std::clamp(progress, 0.0, 1.0)));
}

void StateIndicator::showHardLimit(std::optional<int> seconds) {
    if (std::exchange(_hardLimitSeconds, seconds) == seconds)
        return;
    _hardLimit->setVisible(seconds.has_value());
    // A hidden countdown keeps no old time, which a later look at the label would take for the current one.
    _hardLimit->setText(
        seconds ? concat(TextManager::getString("battle_ends_in"), "\n", StringUtil::formatSecondsToHHMMSS(*seconds))
                : "");
}

}  // namespace brannoc
