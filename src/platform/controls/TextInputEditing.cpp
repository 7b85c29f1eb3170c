/*
 * Turns touches, wheel turns, key presses, typed text and input method compositions into caret
 * moves and edits of the text editor. Edits by key, clipboard or input method meet in type(),
 * which checks for permission to edit, ends the composition and raises CHANGE when the text really
 * differs. The field's layout counts in shown offsets and the editor in text offsets, so positions
 * pass through toShown() and fromShown() between them. Code that reads the layout needs it
 * validated first.
 */
#include "platform/controls/TextInput.h"
#include "platform/core/Runtime.h"
#include "platform/display/Clipboard.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double WHEEL_STEP = 40;

}  // namespace

void TextInput::listenToInput() {
    wiring().listen(*this, TOUCH, [this](const Touch& touch) { onTouch(touch); });
    wiring().listen(*this, WHEEL, [this](const Wheel& wheel, Event& event) { onWheel(wheel, event); });
    wiring().listen(*this, KEY_DOWN, [this](const KeyPress& press, Event& event) {
        // While an input method composes, the keys are its own.
        if (!_composition.text.empty() || handleKey(press))
            event.stopPropagation();
    });
    wiring().listen(*this, TEXT_TYPED, [this](const std::string& typed) { type(typed); });
    wiring().listen(*this, TEXT_COMPOSING, [this](const Composition& composition) {
        if (!_editable)
            return;
        // Composing replaces the selection, as typing would. This has to come before the
        // assignment below, because type() clears the composition.
        if (!composition.text.empty())
            type({});
        _composition = composition;
        onCaretMoved();
    });
}

void TextInput::onTouch(const Touch& touch) {
    if (touch.began() && isEnabled())
        _touchId = touch.id;
    // An empty _touchId equals no id, so touches that began while the input was disabled end here.
    if (_touchId != touch.id || !(touch.began() || touch.moved() || touch.ended()))
        return;
    if (touch.ended())
        _touchId.reset();

    // Until it has the focus only a tap counts, so that a drag across it scrolls the form.
    const bool focuses = !hasFocus() && touch.released() && touchArea().contains(touch.locationIn(*this));
    if (focuses)
        setFocus();
    if (!hasFocus() || (touch.ended() && !focuses))
        return;

    // Composed text is part of what is shown, so it is dropped and the layout validated before the
    // finger's position is turned into an offset.
    _composition = {};
    onCaretMoved();
    _followsCaret = false;  // what the finger points at must not move away first
    validate();
    const std::size_t offset = fromShown(_field->layout().offsetAt(touch.locationIn(*_field)));
    // The tap that gives the focus only places the caret, whatever its count. After that a first
    // touch places it, a drag extends the selection from it, a double tap takes a word and further
    // taps take everything. A masked text has no words to show, so a double tap takes all of it
    // too.
    if (touch.tapCount < 2 || focuses) {
        if (touch.moved())
            stage().claimTouch(touch.id, *this);
        _editor.moveCaret(offset, touch.moved());
    } else if (touch.tapCount == 2 && !_masked) {
        _editor.selectWordAt(offset);
    } else {
        selectAll();
    }
    onCaretMoved();
}

void TextInput::onWheel(const Wheel& wheel, Event& event) {
    // The event is stopped only when the wheel scrolls this text, so over a one-line or fully
    // visible text it stays free for other listeners.
    if (!_editor.multiline || _field->height() <= innerArea().height)
        return;
    _scroll.y += wheel.delta.y * WHEEL_STEP;
    invalidateLayout();
    event.stopPropagation();
}

bool TextInput::handleKey(const KeyPress& press) {
    // caretTarget() and erase() read offsets from the layout, which may still lag behind the last
    // edit.
    validate();
    if (const std::optional<std::size_t> target = caretTarget(press)) {
        _editor.moveCaret(*target, press.shift);
        onCaretMoved();
        return true;
    }
    switch (press.key) {
        case Key::Backspace:
        case Key::Delete: erase(press.key == Key::Delete); return true;
        case Key::Enter: _editor.multiline ? type("\n") : dispatch(ENTER_PRESSED); return true;
        case Key::Back:
        case Key::Escape: clearFocus(); return true;
        // A plain character counts as handled here, while its text arrives separately through
        // TEXT_TYPED. Control with Alt is treated as typing too, since AltGr is often reported
        // that way.
        case Key::Character: return !press.control || press.alt || handleShortcut(press.character);
        default: return false;
    }
}

bool TextInput::handleShortcut(char letter) {
    switch (letter) {
        case 'a': selectAll(); return true;
        case 'c':
        case 'x':
            if (_masked || !_editor.hasSelection())
                return true;
            service<Clipboard>().setText(selectedText());
            // In an input that is not editable type() returns at once, so cutting there only
            // copies.
            if (letter == 'x')
                type({});
            return true;
        case 'v':
            if (const std::string pasted = service<Clipboard>().text(); !pasted.empty())
                type(pasted);
            return true;
        default: return false;
    }
}

// Gives the text offset a key leads to, or nothing if the key does not move the caret. Up in the
// first row goes to the start and Down in the last row to the end.
std::optional<std::size_t> TextInput::caretTarget(const KeyPress& press) const {
    const TextLayout& layout = _field->layout();
    const std::size_t caret = toShown(_editor.caret());
    const std::size_t row = layout.lineIndexAt(caret);
    const TextLayout::Line& line = layout.lines()[row];
    const auto onRow = [&](std::size_t other) {
        return fromShown(layout.offsetAt({layout.caretAt(caret).x, layout.lines()[other].box.center().y}));
    };

    switch (press.key) {
        case Key::Left:
        case Key::Right: {
            // In a right-to-left line the Right key goes backwards through the text. Without Shift
            // an arrow first collapses a selection to its edge: with 2 to 5 selected, Right in a
            // left-to-right line gives 5 and Left gives 2.
            const bool forwards = (press.key == Key::Right) != line.rightToLeft;
            if (_editor.hasSelection() && !press.shift)
                return forwards ? _editor.selectionEnd() : _editor.selectionBegin();
            return fromShown(forwards ? layout.offsetAfter(caret) : layout.offsetBefore(caret));
        }
        case Key::Up: return row > 0 ? onRow(row - 1) : 0;
        case Key::Down: return row + 1 < layout.lines().size() ? onRow(row + 1) : text().size();
        case Key::Home: return press.control ? 0 : fromShown(line.begin);
        case Key::End: return press.control ? text().size() : fromShown(line.end);
        default: return std::nullopt;
    }
}

void TextInput::erase(bool forwards) {
    if (!_editable)
        return;
    if (!_editor.hasSelection()) {
        const std::size_t caret = toShown(_editor.caret());
        // With nothing selected, the neighbouring character is selected first and then replaced by
        // nothing. Backspace after "cat" selects "t" and leaves "ca", with a single CHANGE.
        _editor.moveCaret(
            fromShown(forwards ? _field->layout().offsetAfter(caret) : _field->layout().offsetBefore(caret)), true);
    }
    type({});
}

void TextInput::type(std::string_view typed) {
    if (!_editable)
        return;
    // A copy, since text() refers to the editor's own string. Comparing afterwards keeps CHANGE
    // quiet when the insertion altered nothing.
    const std::string before = text();
    _composition = {};
    _editor.insert(typed);
    onCaretMoved();
    if (text() != before)
        dispatch(CHANGE);
}

}  // namespace brannoc
