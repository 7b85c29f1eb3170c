/*
 * Drives an InputPanel on a themed stage as a player would: text arrives through the stage's
 * keyboard, the confirm button is triggered, and each SUBMIT the panel sends is collected for
 * comparison. A test has to call open() first, because the other helpers look their controls up in
 * the panel it stores. The cases then go through refusal and cutting, the default value, a
 * validator with a normaliser, the layout, the header and the forced panel.
 */
#include "client/ui/menu/component/InputPanel.h"

#include "client/lang/TextManager.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

using Texts = std::vector<std::string>;

class InputPanelTest : public testing::Test, public ThemedStage {
protected:
    // A second call replaces the stored panel but does not take the earlier one off the stage, and
    // submitted keeps what it has already gathered.
    void open(InputPanelConfig config, bool isForce = false) {
        panel = stage().addChild(make<InputPanel>(isForce, std::move(config)));
        panel->listen(*panel, SUBMIT, [this](const std::string& text) { submitted.push_back(text); });
        tick();
    }
    TextInput& field() { return *panel->findChild<TextInput>(); }
    // Focus is set first because the stage's keyboard is not told which field to type into.
    void type(std::string_view text) {
        field().setFocus();
        stage().keyboard().type(std::string(text));
    }
    void confirm() { panel->findChild<Button>("input_confirm_btn")->trigger(); }

    Ref<InputPanel> panel;
    Texts submitted;
};

TEST_F(InputPanelTest, RefusesAShortEntryCutsALongOneAndSubmitsOnce) {
    open({.maxLength = 5});
    // No minimum is configured here, so the refusal of two letters comes from the panel's own
    // default.
    type("ab");
    confirm();
    EXPECT_EQ(field().errorText(), TextManager::getString("choose_name_criteria"));

    // The new letters join the refused "ab": eight in all, of which maxLength 5 leaves "abcde".
    // Typing on also clears the error.
    type("cdefgh");
    EXPECT_EQ(field().errorText(), "");
    confirm();
    confirm();
    EXPECT_EQ(submitted, Texts{"abcde"});

    // After a submission confirm stays without effect until the owner enables it again, and the
    // text is still there to be sent a second time.
    panel->setConfirmEnabled(true);
    confirm();
    EXPECT_EQ(submitted.size(), 2u);
}

TEST_F(InputPanelTest, TheDefaultMakesWayForTypingAndStandsForAnEmptyField) {
    open({.defaultValue = "Guest-7"});
    field().setFocus();
    EXPECT_EQ(panel->inputText(), "");
    confirm();
    EXPECT_EQ(submitted, Texts{"Guest-7"});
    field().clearFocus();
    EXPECT_EQ(panel->inputText(), "Guest-7");
}

// A refused default makes way for typing as well, and the error stays in view.
TEST_F(InputPanelTest, ARefusedDefaultGivesWayOnFocusAndKeepsItsError) {
    open({.defaultValue = "Guest-7", .validate = [](const std::string&) { return InputVerdict(false, "Taken"); }});
    confirm();
    EXPECT_TRUE(field().hasFocus());
    EXPECT_EQ(panel->inputText(), "");
    EXPECT_EQ(field().errorText(), "Taken");

    field().clearFocus();
    EXPECT_EQ(panel->inputText(), "Guest-7");
    field().setFocus();
    EXPECT_EQ(panel->inputText(), "");
}

TEST_F(InputPanelTest, AValidatorSeesTheNormalisedEntryAndOverrulesTheLength) {
    // The accepted address has 15 characters, below the minimum of 30, so only a verdict that
    // replaces the length check lets it through.
    open({.minLength = 30,
          .maxLength = 40,
          .normalize = StringUtil::normalizeEmailAddress,
          .validate = [](const std::string& text) {
              return InputVerdict(StringUtil::validateEmailFormat(text), "No address");
          }});
    type(" ann");
    confirm();
    EXPECT_EQ(field().errorText(), "No address");
    // This replaces the refused text instead of adding to it.
    panel->setInputText(" ann@EXAMPLE.org ");
    confirm();
    EXPECT_EQ(submitted, Texts{"ann@example.org"});
}

// The stack stands at the top of the screen, where a keyboard leaves it in view; without a description of its own a
// blank line stands between the field and the button.
TEST_F(InputPanelTest, StacksTheFieldItsDescriptionAndConfirmEightApartAtTheTop) {
    for (const std::string text : {"Pick a short name", ""}) {
        SCOPED_TRACE(text);
        open({.description = text});
        const Rect field = panel->findChild<TextInput>()->stageBounds();
        const auto* description = panel->findChild<TextBox>("input_description");
        const Rect button = panel->findChild<Button>("input_confirm_btn")->stageBounds();
        EXPECT_DOUBLE_EQ(description->stageBounds().y - field.bottom(), 8);
        EXPECT_DOUBLE_EQ(button.y - description->stageBounds().bottom(), 8);
        EXPECT_GT(description->stageBounds().height, 0);
        EXPECT_LT(field.y, stage().height() / 3);
        // The next round opens another panel, so this one has to leave the stage.
        panel->removeFromParent();
    }
}

TEST_F(InputPanelTest, TheHeaderShowsTheTitleBesideTheWayBack) {
    open({.titleKey = "enter_email"});
    const auto* header = dynamic_cast<Header*>(panel->header());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->title(), TextManager::getString("enter_email"));
    EXPECT_NE(header->findChild<Button>("input_cancel_btn"), nullptr);
    EXPECT_EQ(panel->findChildIf([&](DisplayObject& each) {
        const auto* box = dynamic_cast<TextBox*>(&each);
        return box && box->text() == header->title();
    }),
              nullptr);
}

TEST_F(InputPanelTest, KeepsCoveringTheStageAndHasNoWayOutWhenForced) {
    open({}, true);
    EXPECT_EQ(panel->findChild<Control>("input_cancel_btn"), nullptr);
    EXPECT_EQ(dynamic_cast<Header*>(panel->header())->title(), TextManager::getString("choose_name"));

    // The panel moves into a scene shifted 320 to the left while the stage changes its size. To
    // cover it from 0 again, the panel must make up for its parent's offset.
    const auto scene = stage().addChild(make<Sprite>());
    scene->addChild(panel);
    stage().setStageSize(960, 720);
    scene->setX(-320);
    tick();
    EXPECT_EQ(panel->stageBounds(), Rect(0, 0, 960, 720));
}

}  // namespace
}  // namespace brannoc
