// Pictures of every style in each script, as shots/theme-*.png. Drawing them also proves that no texture is missing.
#include <gtest/gtest.h>

#include "client/lang/TextManager.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Callout.h"
#include "platform/controls/List.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toast.h"
#include "platform/controls/ToggleButton.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

using namespace styles;

// Reads the text in the language of the moment, so it has to be called after the language is
// switched.
std::string word(std::string_view key) {
    return TextManager::getString(key);
}

// Runs once for each language. The controls go onto one page that arranges them in rows, and each
// test ends by taking its picture.
class ThemeGalleryTest : public testing::TestWithParam<const char*>, public ThemedStage {
protected:
    // The base class has set up the stage, the theme and English before this body runs, and the
    // page exists already. The switch still comes before any themed control is made, which matters
    // because existing controls keep the look of the language they were made in.
    ThemeGalleryTest() {
        speak(GetParam());
        _page->fillStage();
    }

    // Makes a control from the arguments, puts it on the page and hands it back, so that its state
    // can be set in the same statement.
    template <class T, class... Arguments>
    Ref<T> show(Arguments&&... arguments) {
        return _page->addChild(make<T>(std::forward<Arguments>(arguments)...));
    }

    template <class T>
    void showToggles(const char* style) {
        // Gives four toggles for a style: enabled ones unselected and selected, then the same two
        // disabled.
        for (const bool enabled : {true, false}) {
            for (const bool selected : {false, true}) {
                const Ref<T> toggle = show<T>(word("yes"), style);
                toggle->setSelected(selected);
                toggle->setEnabled(enabled);
                // Compares addresses and not characters, so the style has to be passed as the
                // constant itself.
                if (style == SQUARE_TOGGLE_BUTTON)
                    toggle->setIcon(keshTexture("icon_gem"));
            }
        }
    }

    // Half a second passes first, so that short transitions do not show half done. The language is
    // part of the name, as in theme-buttons-en, which keeps the runs from overwriting each other.
    void finish(std::string_view page) {
        advance(500);
        shoot(concat("theme-", page, "-", GetParam()));
    }

    // The initializer needs the stage, which is ready because base classes are constructed before
    // members.
    Ref<LayoutGroup> _page =
        stage().addChild(make<LayoutGroup>(FlowLayout{.gap = 12, .padding = {12}, .rowAlign = VAlign::Center}));
};

TEST_P(ThemeGalleryTest, Buttons) {
    // Each style shows three buttons, for its normal, pressed and disabled look. The 26 styles
    // here make 78 buttons.
    for (const char* style : {"",
                              CALL_TO_ACTION_BUTTON,
                              DANGER_BUTTON,
                              POSITIVE_BUTTON,
                              COSMETICS_BUTTON,
                              PASSIVE_BUTTON,
                              SIMPLE_BUTTON,
                              SIMPLE_NEON_BUTTON,
                              SIMPLE_CALL_TO_ACTION_BUTTON,
                              SIMPLE_POSITIVE_BUTTON,
                              SIMPLE_PREMIUM_BUTTON,
                              SIMPLE_DANGER_BUTTON,
                              SIMPLE_GRAY_BUTTON,
                              CHALLENGE_HEADER_BUTTON,
                              STROKE_BUTTON,
                              CALL_TO_ACTION_STROKE_BUTTON,
                              SPECIAL_OFFER_BUTTON,
                              BACK_BUTTON,
                              DANGER_BACK_BUTTON,
                              ORANGE_WIREFRAME_BUTTON,
                              QUIET_BUTTON,
                              SMALL_BUTTON,
                              SMALL_DANGER_BUTTON,
                              SMALL_POSITIVE_BUTTON,
                              SMALL_PREMIUM_BUTTON,
                              SMALL_CALL_TO_ACTION_BUTTON}) {
        show<Button>(word("continue"), style)->setWidth(200);
        show<Button>(word("ok"), style)->setDown(true);
        show<Button>(word("no"), style)->setEnabled(false);
    }
    // Far larger than the buttons above, to show how the style's skin and stroke stretch.
    show<Button>(word("continue"), CALL_TO_ACTION_STROKE_BUTTON)->setSize(320, 110);
    show<Button>("1,250", POSITIVE_BUTTON)->setIcon(keshTexture("icon_coin"));
    // Without a label the icon stands alone, so its centring can be seen.
    show<Button>("", SIMPLE_DANGER_BUTTON)->setIcon(keshTexture("icon_close"));
    finish("buttons");
}

TEST_P(ThemeGalleryTest, Inputs) {
    showToggles<ToggleButton>(SIMPLE_TOGGLE_BUTTON);
    showToggles<ToggleButton>(SQUARE_TOGGLE_BUTTON);
    showToggles<Check>("");
    showToggles<Check>(DANGER_CHECK);
    showToggles<Radio>("");
    for (const bool on : {false, true}) {
        const auto toggle = show<ToggleSwitch>();
        // The track and the thumb are styled apart from each other, so both names are needed for
        // the settings look.
        toggle->setTrackStyleName(SETTINGS_TOGGLE_TRACK);
        toggle->setThumbStyleName(SETTINGS_TOGGLE_THUMB);
        toggle->setOnText(word("yes"));
        toggle->setOffText(word("no"));
        toggle->setSelected(on);
    }
    for (const char* style : {HEADING_LABEL, "", DETAIL_LABEL})
        show<Label>(word("upgrade"))->setStyleName(style);
    show<TextInput>(word("support"));
    show<TextInput>()->setText(word("level") + " Rex 12");
    const auto wrong = show<TextInput>();
    wrong->setErrorText(word("error"));
    wrong->setFocus();
    // Room for its error callout, which stands to its right.
    show<Quad>(150, 1)->setAlpha(0);
    show<PageIndicator>(4);
    // The values go from a fill with hardly any width to a full one, since the ends are where a
    // stretched skin is most easily spoiled.
    for (const double value : {0.02, 0.6, 1.0})
        show<ProgressBar>()->setValue(value);
    show<ProgressBar>(Axis::Vertical)->setValue(0.5);

    const auto picker = show<PickerList>();
    picker->setWidth(260);
    picker->setPrompt(word("support"));
    picker->setItems({word("coin"), word("gem"), word("medal")});
    // Lets a frame pass with the picker on the page, so that the list opens from a control that
    // has its place.
    tick();
    picker->openList();
    finish("inputs");
}

TEST_P(ThemeGalleryTest, Containers) {
    for (const char* style : {"", LEFT_RIGHT_PANEL, TOP_BOTTOM_PANEL}) {
        const auto panel = show<Panel>(word("support"));
        panel->setStyleName(style);
        panel->setSize(515, 230);
        // A fixed scroll bar stays in view, so a still picture shows it without any scrolling.
        panel->setScrollBarMode(ScrollBarMode::Fixed);
        panel->setLayout(VerticalLayout{.gap = 8, .stretch = true});
        for (int row = 0; row < 8; ++row)
            panel->addChild(make<Label>(word("loading")));
    }
    // Made directly instead of through Alert::show, so that the pop-up's options can be chosen
    // when it is added.
    const auto alert =
        make<Alert>(AlertOptions{.title = word("warning"),
                                 .message = word("server_resp_error"),
                                 .buttons = {{.label = word("exit"), .styleName = DANGER_BUTTON}, {word("retry")}}});
    // A modal overlay would cover the panels, and centring would work against the position set
    // here.
    popUps().add(alert, {.modal = false, .centered = false})->setPosition(12, 408);

    // Placed on the stage itself and not on the page, whose flow layout would move it.
    const auto anchor = stage().addChild(make<Button>(word("ok")));
    anchor->setPosition(1250, 530);
    // Each callout is allowed a single side, so it cannot pick another one and all four directions
    // appear around the button.
    for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left})
        TextCallout::show(word("upgrade"), *anchor, {.sides = {side}});
    Toast::show(word("server_resp_error"))->setActions({{word("retry")}});
    finish("containers");
}

// One language for each script: Latin, Cyrillic and Arabic. Three tests in three languages give
// nine pictures.
INSTANTIATE_TEST_SUITE_P(Scripts, ThemeGalleryTest, testing::Values("en", "ru", "fa"));

}  // namespace
}  // namespace brannoc
