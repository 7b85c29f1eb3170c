/*
 * Checks what the theme gives to controls in their various states: skins, sizes, paddings,
 * opacity, fonts, and the closing of pop-ups. The fixture brings up a stage with the theme
 * installed, and the tests make controls by style name, validate them and read the result.
 * Validation has to follow a change of state before the result is read, because that is when a
 * control settles its skin and layout. Tests that depend on the script switch the language before
 * they make their controls.
 */
#include "client/ui/theme/KeshTheme.h"

#include <gtest/gtest.h>

#include "client/ui/theme/ThemedStage.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Label.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/StateSkin.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/text/FontFamily.h"

namespace brannoc {
namespace {

class KeshThemeTest : public testing::Test, public ThemedStage {};

// Validates first, so that the skin belongs to the button's present state. The cast to a reference
// throws if the skin is not an image, which fails the test instead of comparing a wrong name.
std::string skinOf(Button& button) {
    button.validate();
    return dynamic_cast<Image&>(*button.currentSkin()).texture().name();
}

TEST_F(KeshThemeTest, ButtonsTakeTheSkinAndSizeOfTheirStyle) {
    struct Case {
        const char* style;
        const char* up;
        const char* disabled;
        Extent size;
    };
    // The labels are empty, so the sizes come from the style alone. The special offer has a
    // disabled skin of its own, where the other styles here turn gray.
    const Case cases[] = {
        {"", "button_regular_up_blue", "button_regular_up_gray", {90, 60}},
        {styles::DANGER_BUTTON, "button_regular_up_red", "button_regular_up_gray", {60, 60}},
        {styles::SIMPLE_PREMIUM_BUTTON, "button_simple_up_purple", "button_simple_up_gray", {60, 60}},
        {styles::SMALL_POSITIVE_BUTTON, "button_simple_up_green", "button_simple_up_gray", {60, 20}},
        {styles::SPECIAL_OFFER_BUTTON, "button_special_up_magenta", "button_special_up_magenta_disabled", {60, 60}},
        {styles::BACK_BUTTON, "button_back_up_blue", "button_back_up_gray", {60, 60}},
    };
    for (const Case& expected : cases) {
        const auto button = make<Button>("", expected.style);
        EXPECT_EQ(skinOf(*button), expected.up);
        // The size is read after skinOf, which has validated the button.
        EXPECT_EQ((Extent{button->width(), button->height()}), expected.size) << expected.style;
        button->setEnabled(false);
        EXPECT_EQ(skinOf(*button), expected.disabled);
    }

    // A name that is known only for plain buttons leaves a toggle with its default.
    const auto toggle = make<ToggleButton>("", styles::SIMPLE_BUTTON);
    toggle->setSelected(true);
    // The selected skin is asked for because its name belongs to toggles alone and so tells the
    // default toggle style from a plain button's.
    EXPECT_EQ(skinOf(*toggle), "button_toggle_selected");
}

TEST_F(KeshThemeTest, ControlsKeepTheSidePaddingsOfTheirStyle) {
    struct Case {
        const char* style;
        double left;
        double right;
    };
    const Case buttons[] = {
        {"", 6, 6},
        {styles::STROKE_BUTTON, 6, 6},
        {styles::CALL_TO_ACTION_STROKE_BUTTON, 6, 6},
        {styles::SMALL_BUTTON, 2, 2},
        {styles::DANGER_BACK_BUTTON, 40, 6},
        {styles::PICKER_LIST_BUTTON, 15, 15},
    };
    for (const Case& expected : buttons) {
        const auto button = make<Button>("", expected.style);
        button->validate();
        EXPECT_EQ(button->padding().left, expected.left) << expected.style;
        EXPECT_EQ(button->padding().right, expected.right) << expected.style;
    }
}

TEST_F(KeshThemeTest, ADisabledProgressBarShowsItsBackgroundAndFillAtHalfTheirOpacity) {
    const auto bar = stage().addChild(make<ProgressBar>());
    bar->setValue(0.5);
    // Gives the name and opacity of the bar's image nodes in their order and passes over nodes of
    // other kinds.
    const auto skinAlphas = [&] {
        bar->validate();
        std::vector<std::pair<std::string, double>> alphas;
        for (const Ref<DisplayObject>& node : bar->nodes()) {
            if (const auto* skin = dynamic_cast<const Image*>(node.get()))
                alphas.emplace_back(skin->texture().name(), skin->alpha());
        }
        return alphas;
    };
    using Alphas = std::vector<std::pair<std::string, double>>;
    const Alphas enabled = skinAlphas();
    // The lines below index both entries, so the test must stop here if one is missing.
    ASSERT_EQ(enabled.size(), 2);
    EXPECT_EQ(enabled[0].second, 1);
    EXPECT_EQ(enabled[1].second, 1);
    bar->setEnabled(false);
    // The names are compared along with the opacity: the disabled bar keeps its textures and only
    // fades them.
    EXPECT_EQ(skinAlphas(), (Alphas{{enabled[0].first, 0.5}, {enabled[1].first, 0.5}}));
    bar->setEnabled(true);
    // Enabling must bring back full opacity, so that the halving does not add up over several
    // changes.
    EXPECT_EQ(skinAlphas(), enabled);
}

TEST_F(KeshThemeTest, IconsAreCentredWhateverTheFontAndPadding) {
    for (const char* language : {"en", "fa"}) {
        speak(language);
        for (const bool ownPadding : {false, true}) {
            const auto button = stage().addChild(make<Button>("", styles::SIMPLE_BUTTON));
            button->setIcon(keshTexture("icon_close"));
            // Set before validation, so the button meets the theme with a top padding that it did
            // not get from there.
            if (ownPadding)
                button->setPaddingTop(0);
            button->validate();
            // Compares the middle of the icon with the middle of the button, within one pixel for
            // rounding.
            EXPECT_NEAR(button->icon()->y() + button->icon()->height() / 2, button->height() / 2, 1) << language;
        }
    }
}

TEST_F(KeshThemeTest, OnlyNewControlsFollowALanguageChange) {
    const auto english = make<Label>("a");
    // Settles the label's style while the language is still English; the later checks show that
    // the switch leaves it alone.
    english->validate();
    speak("fa");
    const auto persian = make<Label>("a");
    persian->validate();

    EXPECT_EQ(english->textFormat().font, FONT_LATIN_TITLE);
    EXPECT_EQ(english->padding().top, -1);
    EXPECT_EQ(persian->textFormat().font, FONT_PERSIAN_BODY);
    EXPECT_EQ(persian->textFormat().direction, TextDirection::RightToLeft);
    EXPECT_EQ(persian->padding().top, -20);
}

TEST_F(KeshThemeTest, ATapOnTheOverlayClosesTheTopPopUpUnlessItIsNamedToStay) {
    const auto staying = Alert::show({.message = "Stay", .name = KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE});
    // Shown second, so this one lies on top and takes the first tap.
    const auto going = Alert::show({.message = "Go"});
    // The first tap closes the upper alert. The second finds the one with the reserved name on top
    // and must leave it open.
    for (int tap = 0; tap < 2; ++tap) {
        tick();
        // The point lies near the stage's corner, on the overlay and away from the alerts.
        stage().touches().press(0, {5, 5});
        stage().touches().release(0, {5, 5});
        EXPECT_TRUE(going->isDisposed());
        EXPECT_EQ(popUps().top(), staying.get());
    }
}

}  // namespace
}  // namespace brannoc
