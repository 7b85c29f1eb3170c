/*
 * Shows editable text with its prompt, caret, selection and error callout, and scrolls to keep the
 * caret in view. Edits go to _editor and then through onCaretMoved, which asks for validation;
 * commit fills the text field and the prompt, and arrange scrolls and places the marks from the
 * field's layout. The editor counts bytes of the real text, but the layout counts bytes of what is
 * shown, so offsets must pass through toShown or fromShown. Gaining or losing focus resets the
 * composition, the listener for touches outside and the callout.
 */
#include "platform/controls/TextInput.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

// One character but three bytes in UTF-8, which is why shown offsets are multiplied and divided by
// its size.
constexpr std::string_view MASK = "•";
constexpr double CARET_WIDTH = 2;
constexpr std::int64_t CARET_BLINK_MS = 530;
/// A prompt fades while the field is being typed in, so that the caret reads through it.
constexpr double FOCUSED_PROMPT_ALPHA = 0.45;
constexpr Color SELECTION_COLOR = 0x3F8CFF;
constexpr double SELECTION_ALPHA = 0.5;

/// The length in bytes of the first characters of a text.
std::size_t lengthOf(std::string_view text, std::size_t characters) {
    // Goes through code points, so a character is never cut in two: the first two of "éa" take 3
    // bytes. Asking for more than there are gives the whole length.
    return encodeUtf8(decodeUtf8(text).substr(0, characters)).size();
}

std::string masked(std::string_view text) {
    std::string dots;
    for (std::size_t count = codePointCount(text); count > 0; --count)
        dots += MASK;
    return dots;
}

}  // namespace

/// The caret, the selection and the line under what is being composed, all behind the text.
class TextInput::Marks final : public DisplayObject {
public:
    std::vector<Rect> selection;
    std::vector<Rect> composed;
    std::optional<Rect> caret;
    Color color = COLOR_WHITE;
    std::int64_t caretSinceMs = 0;

    void paint(Painter& painter) override {
        for (const Rect& box : selection)
            painter.drawRect({}, box, SELECTION_COLOR, SELECTION_ALPHA);
        for (const Rect& box : composed)
            painter.drawRect({}, {box.x, box.bottom() - 1, box.width, 1}, color);
        // Visible for the first 530 ms after caretSinceMs and hidden for the next 530, so a caret
        // that has just moved shows at once.
        if (caret && (uptimeMs() - caretSinceMs) / CARET_BLINK_MS % 2 == 0)
            painter.drawRect({}, *caret, color);
    }
};

TextInput::TextInput(std::string prompt)
    : _view(addBackChrome(make<Sprite>())),
      _marks(_view->addChild(make<Marks>())),
      _field(_view->addChild(make<TextField>())),
      _prompt(addBackChrome(make<Caption>())) {
    setTouchedWhole(true);
    setPrompt(std::move(prompt));
    wiring().listen(*this, FOCUS_IN, [this] { onFocusChanged(); });
    wiring().listen(*this, FOCUS_OUT, [this] { onFocusChanged(); });
    listenToInput();
}

void TextInput::setText(std::string text) {
    // Setting the same text again leaves the caret and the composition alone and raises no CHANGE.
    if (text == _editor.text())
        return;
    _editor.setText(std::move(text));
    // What was being composed belonged to the old text and caret.
    _composition = {};
    onCaretMoved();
    dispatch(CHANGE);
}

void TextInput::setErrorText(std::string text) {
    update(_errorText, std::move(text));
    refreshErrorCallout();
}

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled)
        clearFocus();
}

bool TextInput::hasFocus() const {
    return isOnStage() && stage().keyboard().focus() == this;
}

void TextInput::setFocus() {
    if (isOnStage() && isEnabled())
        stage().keyboard().setFocus(this);
}

void TextInput::clearFocus() {
    if (hasFocus())
        stage().keyboard().setFocus(nullptr);
}

void TextInput::selectAll() {
    _editor.select(0, text().size());
    onCaretMoved();
}

ControlState TextInput::state() const {
    if (!isEnabled())
        return ControlState::Disabled;
    // An error goes before focus, so a focused field with an error text takes the Error look; a
    // disabled one shows neither.
    if (!_errorText.empty())
        return ControlState::Error;
    return hasFocus() ? ControlState::Focused : ControlState::Up;
}

void TextInput::onFocusChanged() {
    _composition = {};
    // This runs for gaining and losing focus alike. Cancelling first leaves no listener on the
    // stage without focus, and no more than one with it.
    _touchOutside.cancel();
    if (hasFocus()) {
        _touchOutside = wiring().listen(stage(), TOUCH, [this](const Touch& touch) {
            if (touch.began() && !touch.isOn(*this))
                clearFocus();
        });
    }
    onCaretMoved();
    refreshErrorCallout();
}

void TextInput::onCaretMoved() {
    // A request that scrollToCaret uses up once. Other layouts leave the scroll position where it
    // is, within its bounds.
    _followsCaret = true;
    _marks->caretSinceMs = uptimeMs();
    invalidate();
}

void TextInput::refreshErrorCallout() {
    // The callout needs both an error text and the focus, so it goes when either does. One that is
    // already open only gets the new text.
    if (_errorText.empty() || !hasFocus()) {
        _errorCallout.disposeAndReset();
    } else if (_errorCallout) {
        _errorCallout->setText(_errorText);
    } else {
        // It does not close on outside touches because the focus and the error text decide when it
        // goes.
        _errorCallout = TextCallout::show(_errorText, *this,
                                          {.sides = {Side::Right, Side::Top, Side::Bottom, Side::Left},
                                           .styleName = styles::TEXT_INPUT_ERROR_CALLOUT,
                                           .closesOnTouchOutside = false});
        if (_errorCallout)
            _errorCallout->setTouchable(false);
    }
}

std::string TextInput::shownText() const {
    // The composition is only put into this copy, at the caret; text() stays without it.
    const std::string whole = std::string(text()).insert(_editor.caret(), _composition.text);
    return _masked ? masked(whole) : whole;
}

std::size_t TextInput::toShown(std::size_t offset) const {
    // Masked, offset 2 in "éa" lies after one character and becomes 3, the size of one dot. The
    // composition is not counted here.
    return _masked ? codePointCount(std::string_view(text()).substr(0, offset)) * MASK.size() : offset;
}

std::size_t TextInput::fromShown(std::size_t offset) const {
    // The way back: shown offset 3 is one dot, which is 2 bytes of "éa".
    return _masked ? lengthOf(text(), offset / MASK.size()) : offset;
}

std::size_t TextInput::shownCaret() const {
    const std::string composed = _masked ? masked(_composition.text) : _composition.text;
    // The composition's caret counts characters, and a negative one is taken as its start.
    return toShown(_editor.caret()) + lengthOf(composed, static_cast<std::size_t>(std::max(0, _composition.caret)));
}

void TextInput::commit() {
    TextFormat format = _formats.resolved(state()).value_or(TextFormat{});
    // Without a prompt format of its own, the prompt takes the text's.
    TextFormat promptFormat = _promptFormats.resolved(state()).value_or(format);
    if (*_textAlign)
        format.align = promptFormat.align = **_textAlign;
    format.direction = TextDirection::Auto;
    _field->setFormat(format);
    _field->setText(shownText());
    _field->setWordWrap(_editor.multiline);
    _marks->color = format.color;

    _prompt->setTextFormat(promptFormat);
    _prompt->setWordWrap(_editor.multiline);
    _prompt->setOverflow(TextOverflow::ScaleDown);
    _prompt->setVerticalAlign(_editor.multiline ? VAlign::Top : VAlign::Center);
    // Judged by what is shown, so a composition hides the prompt while text() is still empty.
    _prompt->setVisible(_field->text().empty());
    _prompt->setAlpha(hasFocus() ? FOCUSED_PROMPT_ALPHA : 1);
}

Extent TextInput::measure(SizeHint) {
    // Asks for no width beyond the padding, and for the height of one line even when multiline.
    // The layout must have a line for an empty text too.
    return padding().around({0, _field->layout().lines().front().box.height});
}

void TextInput::arrange() {
    const Rect area = innerArea();
    _prompt->imposeSize({area.width, area.height});
    _prompt->setPosition(area.topLeft());

    // One line that outgrows the field keeps its length, and scrolls.
    _field->setBoxWidth(_editor.multiline ? area.width : std::max(area.width, _field->measure().x));
    scrollToCaret(area);
    const Rect& line = _field->layout().lines().front().box;
    // A single line is centred: in an area from 10 to 50, a line box from 2 to 22 puts the view at
    // 30 - 12 = 18.
    const double top = _editor.multiline ? area.y - line.y : area.center().y - line.center().y;
    _view->setPosition(Point(area.x, top) - _scroll);
    // Wider by the caret on both sides, so that a caret at the very edge is not cut off.
    const Rect window = area.inflated(CARET_WIDTH, _editor.multiline ? 0 : line.height);
    // The clip is in the view's own coordinates, so the view has to be positioned first.
    _view->setClipRect(window.translated(Point() - _view->position()));
    arrangeMarks();
}

void TextInput::scrollToCaret(const Rect& area) {
    const TextLayout& layout = _field->layout();
    const double firstLineTop = layout.lines().front().box.y;
    if (std::exchange(_followsCaret, false)) {
        // Without focus the field goes back to the start of its text.
        const Rect caret = layout.caretAt(hasFocus() ? shownCaret() : 0).translated({0, -firstLineTop});
        // Moves no further than needed. In a width of 100, a caret at 130 takes the scroll from 0
        // to 30, and one at 10 then brings it back to 10.
        _scroll.x = std::min(caret.x, std::max(_scroll.x, caret.x - area.width));
        _scroll.y = std::min(caret.y, std::max(_scroll.y, caret.bottom() - area.height));
    }
    // Applied even when the caret is not followed, because the text may have become shorter or the
    // area larger. The inner maximum keeps the upper bound from falling below 0.
    _scroll.x = std::clamp(_scroll.x, 0.0, std::max(0.0, _field->width() - area.width));
    _scroll.y =
        _editor.multiline ? std::clamp(_scroll.y, 0.0, std::max(0.0, layout.height() - firstLineTop - area.height)) : 0;
}

void TextInput::arrangeMarks() {
    _marks->setVisible(hasFocus());
    if (!hasFocus())
        return;
    const TextLayout& layout = _field->layout();
    const std::size_t caret = toShown(_editor.caret());
    _marks->selection = layout.selection(toShown(_editor.selectionBegin()), toShown(_editor.selectionEnd()));
    // The field holds the text and the composition, so the difference in size is the composition's
    // shown length. Two masked letters with two more being composed give 12 - 6 = 6 bytes.
    _marks->composed = layout.selection(caret, caret + _field->text().size() - toShown(text().size()));
    // A field that is not editable still shows its selection, but no caret.
    _marks->caret = _editable ? std::optional(layout.caretAt(shownCaret()).inflated(CARET_WIDTH / 2, 0)) : std::nullopt;
}

}  // namespace brannoc
