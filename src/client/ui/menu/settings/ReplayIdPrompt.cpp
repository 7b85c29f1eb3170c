/*
 * Shows a small panel with a field for a battle ID and hands a valid one to its listeners. confirm
 * reads the field through parseBattleId; a good ID is dispatched as REPLAY_ID_CHOSEN and the
 * prompt closes, while a bad one brings a toast and leaves the prompt open for correction.
 */
#include "client/ui/menu/settings/ReplayIdPrompt.h"

#include "client/manager/AudioManager.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toast.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr double PANEL_WIDTH = 640;
constexpr double INPUT_WIDTH = 560;
constexpr double GAP = 16;
constexpr double CONTROL_HEIGHT = 56;
constexpr double TOAST_SECONDS = 0.8;

}  // namespace

std::optional<int> ReplayIdPrompt::parseBattleId(std::string_view text) {
    const std::string digits = toAsciiDigits(trim(text));
    const std::int64_t id = parseInteger(digits).value_or(0);
    // Text that isn't a number became 0 and fails the first test, and 2147483648 fails the second.
    // Writing the number out again catches other spellings: "007" gives 7, and "7" differs from
    // "007".
    const bool isValid = id > 0 && std::in_range<int>(id) && concat(id) == digits;
    return isValid ? std::optional(static_cast<int>(id)) : std::nullopt;
}

void ReplayIdPrompt::initialize() {
    setTitle("Load Replay");
    setWidth(PANEL_WIDTH);
    setLayout(VerticalLayout{.gap = GAP, .padding = {.all = GAP / 2}, .hAlign = HAlign::Center});

    _input = addChild(make<TextInput>());
    _input->setPrompt("Battle ID");
    _input->setSize(INPUT_WIDTH, CONTROL_HEIGHT);

    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP}));
    const auto addButton = [&](const char* label, const char* style, std::function<void()> action) {
        const auto button = row->addChild(make<Button>(label, style));
        // Each button is (560 - 16) / 2 = 272 wide, so the row with its gap is as wide as the
        // input.
        button->setSize((INPUT_WIDTH - GAP) / 2, CONTROL_HEIGHT);
        listen(*button, TRIGGERED, std::move(action));
        return button;
    };
    addButton("Load Replay", styles::SIMPLE_CALL_TO_ACTION_BUTTON, [this] { confirm(); })->setName("load_replay_btn");
    addButton("Cancel", styles::SIMPLE_DANGER_BUTTON, [this] {
        playSound("sfx_gui_cancel");
        dispose();
    });
}

void ReplayIdPrompt::show() {
    popUps().add(this);
    _input->setFocus();
}

void ReplayIdPrompt::confirm() {
    if (const std::optional<int> id = parseBattleId(_input->text())) {
        // The event goes out before dispose, while the prompt and its listeners still exist.
        dispatch(REPLAY_ID_CHOSEN, *id);
        dispose();
    } else {
        Toast::show("Invalid battle ID", TOAST_SECONDS);
    }
}

}  // namespace brannoc
