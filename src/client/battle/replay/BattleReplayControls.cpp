/*
 * Lays out a step button at each end of a bar with a line of text between them, and turns a press
 * into a PREVIOUS or NEXT event. It keeps no position of its own: the owner calls refresh with the
 * current index, which sets the buttons and the text.
 */
#include "client/battle/replay/BattleReplayControls.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr double BUTTON_WIDTH = 72;
constexpr Rect LABEL{80, 0, 218, BattleReplayControls::SIZE.y};
constexpr double DISABLED_ALPHA = 0.45;

void enable(Button& button, bool enabled) {
    button.setEnabled(enabled);
    button.setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

}  // namespace

void BattleReplayControls::initialize() {
    // Added before the label, so that the text is drawn on top of the plate.
    const auto plate = addChild(make<Image>(keshTexture("replay_turn_plate")));
    plate->alignPivot();
    plate->setPosition(LABEL.center());
    plate->setTouchable(false);
    _label = addChild(make<TextBox>(LABEL, "", TextBoxFormat::body(18).centered().singleLine()));
    _label->setVerticalAlign(VAlign::Center);
    _label->setTouchable(false);

    _previous = addStepButton("replay_previous_btn", "player_controll_backward", PREVIOUS);
    _next = addStepButton("replay_next_btn", "player_controll_forward", NEXT);
    // The left edge comes to 370 - 72 = 298, which makes the button end flush with the bar.
    _next->setX(SIZE.x - BUTTON_WIDTH);
}

Ref<Button> BattleReplayControls::addStepButton(const char* name, const char* icon, const EventType<>& event) {
    const auto button = addChild(make<Button>("", styles::SIMPLE_BUTTON));
    button->setName(name);
    button->setIcon(keshTexture(icon));
    button->setSize(BUTTON_WIDTH, SIZE.y);
    // The listener keeps a pointer to the event, so the event must outlive the button, as the
    // static PREVIOUS and NEXT do.
    listen(*button, TRIGGERED, [this, event = &event] { dispatch(*event); });
    return button;
}

void BattleReplayControls::refresh(int index, int count, int turn, bool seeking) {
    enable(*_previous, index > 0);
    // With 5 frames, index 4 turns this button off and index 0 the other. A negative index turns
    // off both.
    enable(*_next, index >= 0 && index < count - 1);
    // Seeking changes only the text; the buttons still follow the index.
    const std::string text = seeking ? TextManager::getString("replay_seeking")
                                     : replaceFirst(TextManager::getString("replay_turn_position"), "{turn}",
                                                    StringUtil::getLocalDigits(turn));
    if (text != _label->text())
        _label->setText(text);
}

}  // namespace brannoc
