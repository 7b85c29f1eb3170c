#pragma once

/// A field to type in: one line or several, in any script and direction.

#include "platform/controls/Callout.h"
#include "platform/controls/TextEditor.h"
#include "platform/display/Keyboard.h"

namespace brannoc {

/// Raised by a one-line input for the Enter key.
inline constexpr EventType<> ENTER_PRESSED{"enterPressed"};

/// Raises CHANGE whenever its text changes, and FOCUS_IN and FOCUS_OUT. Its background skin follows its state.
class TextInput : public Control {
public:
    explicit TextInput(std::string prompt = {});

    const std::string& text() const { return _editor.text(); }
    void setText(std::string text);
    /// Shown while it is empty.
    const std::string& prompt() const { return _prompt->text(); }
    void setPrompt(std::string prompt) { _prompt->setText(std::move(prompt)); }
    /// While there is one the input looks wrong, and shows it in a callout whenever it has the focus.
    const std::string& errorText() const { return _errorText; }
    void setErrorText(std::string text);

    /// In UTF-16 units; 0 is no limit.
    void setMaxChars(int count) { _editor.maxChars = static_cast<std::size_t>(std::max(0, count)); }
    void setMultiline(bool multiline) { update(_editor.multiline, multiline); }
    /// Masked text cannot be copied.
    void setDisplayAsPassword(bool masked) { update(_masked, masked); }
    /// When false the text can still be selected and copied.
    void setEditable(bool editable) { update(_editable, editable); }
    void setEnabled(bool enabled) override;

    /// Typed text takes its direction from its first letter, whatever the format says.
    void setTextFormat(const TextFormat& format, ControlState state = ControlState::Up) {
        assign(_formats[state], format);
    }
    void setPromptFormat(const TextFormat& format, ControlState state = ControlState::Up) {
        assign(_promptFormats[state], format);
    }
    /// For text and prompt, instead of their formats' own.
    void setTextAlign(HAlign align) { assign(_textAlign, align); }

    bool hasFocus() const;
    void setFocus();
    void clearFocus();
    void selectAll();
    std::string selectedText() const { return _editor.selectedText(); }

    ControlState state() const override;
    bool takesFocus() const override { return true; }
    bool takesText() const override { return true; }

protected:
    void commit() override;
    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(TextInput); }

private:
    class Marks;

    // What is shown differs from the text by masking, and by what an input method is composing at the caret.
    std::string shownText() const;
    std::size_t toShown(std::size_t offset) const;
    std::size_t fromShown(std::size_t offset) const;
    std::size_t shownCaret() const;
    void scrollToCaret(const Rect& area);
    void arrangeMarks();
    void onFocusChanged();
    void refreshErrorCallout();

    // In TextInputEditing.cpp.
    void listenToInput();
    void onTouch(const Touch& touch);
    void onWheel(const Wheel& wheel, Event& event);
    bool handleKey(const KeyPress& press);
    bool handleShortcut(char letter);
    std::optional<std::size_t> caretTarget(const KeyPress& press) const;
    void erase(bool forwards);
    void type(std::string_view typed);
    void onCaretMoved();

    TextEditor _editor;
    Composition _composition;
    Ref<Sprite> _view;
    Ref<Marks> _marks;
    Ref<TextField> _field;
    Ref<Caption> _prompt;
    PerState<std::optional<TextFormat>> _formats, _promptFormats;
    Styled<std::optional<HAlign>> _textAlign;
    std::string _errorText;
    Weak<TextCallout> _errorCallout;
    Subscription _touchOutside;
    Point _scroll;
    std::optional<int> _touchId;
    bool _followsCaret = true;
    bool _masked = false;
    bool _editable = true;
};

}  // namespace brannoc
