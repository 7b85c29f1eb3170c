/*
 * Types into a focused input through the stage's keyboard and checks its text, selection,
 * clipboard and what its text field shows. The stored text and the shown one can differ, for a
 * password or during composition, so the tests read the first from the input and the second
 * through shown().
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/ControlsFixture.h"
#include "platform/controls/PopUps.h"
#include "platform/display/Clipboard.h"

namespace brannoc {
namespace {

class Typing : public ControlsFixture {
protected:
    Typing() {
        input->setSize(200, 60);
        // The tap gives the input the focus; without it the keys would not reach it.
        tap(*input);
    }

    static void type(const std::string& text) { stage().keyboard().type(text); }
    static void key(Key pressed, bool shift = false) { stage().keyboard().press({.key = pressed, .shift = shift}); }
    static void shortcut(char letter) {
        stage().keyboard().press({.key = Key::Character, .character = letter, .control = true});
    }
    const TextField& shown() {
        // The field is brought up to date by the frame, so its text must not be read before.
        tick();
        return *input->findChild<TextField>();
    }

    Ref<TextInput> input = stage().addChild(make<TextInput>("Name"));
};

TEST_F(Typing, EditsAtTheCaretAndKeepsBackspaceToItself) {
    const int& backs = count(stage(), BACK_PRESSED);
    type("tan😀k");
    key(Key::Left);
    // Removes the emoji as a whole, though it takes several bytes. The second Backspace, at the
    // start of the text, changes nothing, and "R" then replaces the selected "t".
    key(Key::Backspace);
    key(Key::Home);
    key(Key::Backspace);
    key(Key::Right, true);
    type("R");
    EXPECT_EQ(input->text(), "Rank");
    key(Key::Escape);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(backs, 0);
}

TEST_F(Typing, ArrowsFollowTheDirectionOfPersianText) {
    type("سلم");
    // In text that runs from right to left, the right arrow leads back towards the start, so the
    // letter goes in before the last one.
    key(Key::Right);
    type("ا");
    EXPECT_EQ(input->text(), "سلام");
}

TEST_F(Typing, APasteIsCleanedAndCutToTheLimit) {
    input->setMaxChars(6);
    service<Clipboard>().setText(
        "a\r\nb\x01"
        "cd😀e");
    shortcut('v');
    // The line break becomes one space and the control character is dropped. Five characters are
    // in, and the emoji does not fit into the one place left: it is not split, and the paste ends
    // there, without the "e".
    EXPECT_EQ(input->text(), "a bcd");

    input->setMultiline(true);
    shortcut('a');
    shortcut('v');
    key(Key::Up);
    key(Key::Home);
    key(Key::Enter);
    // With several lines allowed, the pasted break stays a line break. The Enter at the very start
    // brings the text to six characters, just at its limit.
    EXPECT_EQ(input->text(), "\na\nbcd");
}

TEST_F(Typing, APasswordIsNeitherShownNorCopiedAndReadOnlyTextIsOnlyCopied) {
    input->setDisplayAsPassword(true);
    type("pä55");
    key(Key::Left);
    key(Key::Left);
    // Two steps left put the caret behind the "ä", so three characters remain, one dot for each.
    key(Key::Backspace);
    EXPECT_EQ(shown().text(), "•••");
    shortcut('a');
    shortcut('c');
    EXPECT_EQ(service<Clipboard>().text(), "");

    input->setDisplayAsPassword(false);
    input->setEditable(false);
    // All the text is still selected. On a read-only input, cutting copies it but takes nothing
    // away.
    shortcut('x');
    type("z");
    key(Key::Delete);
    EXPECT_EQ(service<Clipboard>().text(), "p55");
    EXPECT_EQ(input->text(), "p55");
}

TEST_F(Typing, WhatIsBeingComposedIsShownButIsNotYetText) {
    type("a");
    const int& changes = count(*input, CHANGE);
    stage().keyboard().compose({"ni", 2});
    // During composition this key must not remove the "a" that is already text.
    key(Key::Backspace);
    EXPECT_EQ(shown().text(), "ani");
    EXPECT_EQ(changes, 0);
    // The typed character takes the place of the composed "ni" and raises the only CHANGE.
    type("ñ");
    EXPECT_EQ(shown().text(), "añ");
    EXPECT_EQ(changes, 1);
}

TEST_F(Typing, ALongLineScrollsToTheCaretAndTheFingerSelects) {
    type("a very long line of text that does not fit into the field");
    // With the caret at the end, the end of the line lies at the right edge of the 200 wide input.
    EXPECT_NEAR(shown().stageBounds().right(), 200, 1);
    key(Key::Home);
    advance(500);
    press({1, 30});
    slide({60, 0});
    release();
    EXPECT_TRUE(input->selectedText().starts_with("a very")) << input->selectedText();
}

TEST_F(Typing, TheErrorCalloutShowsOnlyWhileItHasTheFocus) {
    // The input already has the focus from the constructor's tap, so the callout opens at once.
    input->setErrorText("Too short");
    EXPECT_EQ(input->state(), ControlState::Error);
    EXPECT_EQ(popUps().count(), 1);
    tap({900, 600});
    EXPECT_EQ(popUps().count(), 0);
    input->setFocus();
    EXPECT_EQ(popUps().count(), 1);
    input->dispose();
    EXPECT_EQ(popUps().count(), 0);
}

}  // namespace
}  // namespace brannoc
