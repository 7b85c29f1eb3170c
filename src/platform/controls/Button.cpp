/*
 * A push button with a label and an icon, which triggers when the finger that pressed it lifts on
 * or near it. `commit` brings the field and icon up to date with the current state;
 * `contentWithin` then works out their sizes, for `measure` to size the button and for `arrange`
 * to place the parts. `onTouch` follows one finger at a time through `_touchId`, and `_down`
 * drives both the look and the shrinking in `paint`.
 */
#include "platform/controls/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/text/FontFamily.h"

namespace brannoc {
namespace {

/// A finger may slip this far off the button and still trigger it.
constexpr double RELEASE_MARGIN = 12;
/// Keeps the label off the frame of a skin when the button is sized to it.
constexpr double LABEL_MARGIN = 8;

double correctionOf(const TextFormat& format) {
    return FontFamily::named(format.font).correction(format.size);
}

/// A theme that puts the font's correction into the top padding raises the content by half of it, and gives a quarter
/// back through the label offset. The label is centred by its line as it is, so it has to undo the other quarter.
double liftFromCorrection(const TextFormat& format, const Insets& padding) {
    // With a correction of -8 and padding of 2 above and 10 below, this is 2, which moves the
    // label down. With even padding the content was not raised, and a negative correction gives 0.
    return -std::max(correctionOf(format), std::min(0.0, padding.top - padding.bottom)) / 4;
}

}  // namespace

Button::Button(std::string label, std::string styleName) : _field(addBackChrome(make<TextField>(std::move(label)))) {
    _field->setCorrectionShare(1);
    setStyleName(std::move(styleName));
    setUsesHandCursor(true);
    wiring().listen(*this, TOUCH, [this](const Touch& touch) { onTouch(touch); });
    // Off the stage the end of the touch may never arrive, and a `_touchId` left behind would
    // block every later press.
    wiring().listen(*this, REMOVED_FROM_STAGE, [this] { endPress(); });
}

void Button::setLabel(std::string label) {
    if (label == _field->text())
        return;
    _field->setText(std::move(label));
    invalidate();
}

void Button::setIcon(Ref<DisplayObject> icon, ControlState state) {
    assign(_icons[state], std::move(icon));
    invalidate();
}

void Button::setIcon(const Texture& texture, ControlState state) {
    setIcon(make<Image>(texture), state);
}

ControlState Button::state() const {
    return isEnabled() && _down ? ControlState::Down : Control::state();
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setUsesHandCursor(enabled);
    // Forgets the finger as well, so lifting it after the button is enabled again triggers
    // nothing.
    if (!enabled)
        endPress();
}

DisplayObject* Button::hitTest(Point point) {
    // A child that is itself clickable gets the touch; any other part counts as the button, since
    // `onTouch` begins a press only when the button is the target.
    DisplayObject* const inner = numChildren() > 0 ? Control::hitTest(point) : nullptr;
    if (inner && inner->usesHandCursor())
        return inner;
    return hitTouchArea(point);
}

void Button::paint(Painter& painter) {
    if (const double scale = *_scaleWhenDown; _down && scale != 1) {
        // Keeps the centre in place while shrinking: at a scale of 0.9, a button 100 wide is
        // shifted by 5, so its middle at 50 stays at 50.
        const Point shift = localBounds().center() * (1 - scale);
        painter.state().matrix = Matrix{scale, 0, 0, scale, shift.x, shift.y}.then(painter.state().matrix);
    }
    Control::paint(painter);
}

void Button::commit() {
    _field->setVisible(*_showsLabel && !label().empty());
    _field->setFormat(textFormat(state()));
    _field->setWordWrap(*_wordWrap);
    _field->setOverflow(TextOverflow::ScaleDown);
    if (_icon.show(_icons.resolved(state()), state()))
        addBackChrome(_icon.get());
}

// Sizes the parts for a given width, or for their natural width if there is none. It reads the
// field's format and visibility, so `commit` must have set them. An icon placed by hand takes no
// room.
Button::Content Button::contentWithin(std::optional<double> width) const {
    Content content;
    const bool hasIcon = _icon.get() && *_iconPosition != IconPosition::Manual;
    const bool stacked = *_iconPosition == IconPosition::Top;
    if (hasIcon)
        content.icon = {_icon.get()->width(), _icon.get()->height()};
    // The gap counts only between an icon and a visible label. An unbounded one means that the two
    // are pushed apart, and then the least gap is what they need.
    if (hasIcon && _field->isVisible())
        content.gap = *_gap == UNBOUNDED ? *_minGap : *_gap;

    if (_field->isVisible()) {
        // Beside an icon the label gets what is left: of 200, an icon of 40 and a gap of 10 leave
        // 150. Stacked, it has the full width.
        if (width && !stacked)
            width = std::max(0.0, *width - content.icon.width - content.gap);
        const Point text = _field->measure(width);
        content.label = {std::min(text.x, width.value_or(UNBOUNDED)), text.y + correctionOf(_field->format())};
    }
    const auto& [label, icon, gap, whole] = content;
    content.whole = stacked ? Extent{std::max(label.width, icon.width), label.height + gap + icon.height}
                            : Extent{label.width + gap + icon.width, std::max(label.height, icon.height)};
    return content;
}

Extent Button::measure(SizeHint hint) {
    Extent size = padding().around(contentWithin(padding().inside(hint).width).whole);
    // Adds 16 in all, and only where a skin has a frame to keep clear of and the label is centred.
    if (_field->isVisible() && currentSkin() && *_hAlign == HAlign::Center)
        size.width += 2 * LABEL_MARGIN;
    return size;
}

void Button::arrange() {
    const Rect area = innerArea();
    const Content content = contentWithin(area.width);
    const auto alignedIn = [&](Extent size) {
        return area.topLeft() + Point(alignedOffset(*_hAlign, area.width - size.width),
                                      alignedOffset(*_vAlign, area.height - size.height));
    };
    const Point start = alignedIn(content.whole);
    // An unbounded gap sends icon and label to opposite edges of the area; otherwise both stay
    // within the aligned block. Stacked parts use only the vertical start, so they are never
    // spread.
    const bool spread = *_gap == UNBOUNDED && _icon.get() && _field->isVisible();
    const double left = spread ? area.x : start.x;
    const double right = spread ? area.right() : start.x + content.whole.width;

    // Each part is first aligned by itself; the icon's position then overrides the axis along
    // which the two share the room.
    Point label = alignedIn(content.label);
    Point icon = alignedIn(content.icon);
    switch (*_iconPosition) {
        case IconPosition::Left:
            // In an area 200 wide, an icon of 40, a gap of 10 and a label of 100, centred, start
            // at 25: the icon stands at 25 and the label at 75.
            icon.x = left;
            label.x = right - content.label.width;
            break;
        case IconPosition::Right:
            label.x = left;
            icon.x = right - content.icon.width;
            break;
        case IconPosition::Top:
            icon.y = start.y;
            label.y = start.y + content.icon.height + content.gap;
            break;
        case IconPosition::Manual: icon = area.topLeft(); break;
    }
    _field->setBoxWidth(content.label.width);
    _field->setPosition(label +
                        Point(*_labelOffsetX, *_labelOffsetY + liftFromCorrection(_field->format(), padding())));
    if (_icon.get())
        placeAt(*_icon.get(), icon + Point(*_iconOffsetX, *_iconOffsetY));
}

void Button::onTouch(const Touch& touch) {
    // The first finger down owns the press until it ends; further ones are ignored.
    if (touch.began() && isEnabled() && !_touchId && touch.target == this)
        _touchId = touch.id;
    if (_touchId != touch.id || touch.phase == TouchPhase::Hover || touch.phase == TouchPhase::HoverEnded)
        return;

    const bool isWithin = touchArea().inflated(RELEASE_MARGIN, RELEASE_MARGIN).contains(touch.locationIn(*this));
    // Sliding off lifts the button and sliding back presses it again, with the finger still
    // followed.
    if (!touch.ended())
        return setDown(isWithin);
    // The press is cleared first, so that whatever `trigger` sets off finds the button up and
    // ready for the next touch.
    endPress();
    // A touch that ends without being released, or too far off, triggers nothing.
    if (touch.released() && isWithin && canBeTouched())
        trigger();
}

void Button::endPress() {
    _touchId.reset();
    setDown(false);
}

}  // namespace brannoc
