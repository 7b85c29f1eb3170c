/*
 * Keeps a text with its format and box, and prepares it for drawing only when asked. Shaping feeds
 * the layout, and the layout feeds the mesh; a setter drops the stages that its change reaches,
 * and the next query or paint rebuilds them. Scaling down happens outside this chain, in the
 * matrix that takes layout coordinates to local ones.
 */
#include "platform/display/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/text/FontFamily.h"

namespace brannoc {

TextField::TextField(std::string text, TextFormat format) : _text(std::move(text)), _format(std::move(format)) {}

void TextField::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _shaped.reset();
        invalidateLayout();
    }
}

void TextField::setFormat(const TextFormat& format) {
    if (format == _format) {
        return;
    }
    if (format.font != _format.font || format.direction != _format.direction ||
        format.persianDigits != _format.persianDigits) {
        _shaped.reset();
    }
    // With the color taken over first, the next comparison tells whether anything else differs. If
    // not, the layout stays and only the mesh is dropped.
    _format.color = format.color;
    if (format == _format) {
        _mesh.invalidate();
    } else {
        _format = format;
        invalidateLayout();
    }
}

void TextField::setShadows(std::vector<TextShadow> shadows) {
    if (shadows != _shadows) {
        _shadows = std::move(shadows);
        _mesh.invalidate();
    }
}

void TextField::setBoxWidth(std::optional<double> width) {
    if (std::exchange(_boxWidth, width) != width) {
        invalidateLayout();
    }
}

void TextField::setBoxHeight(std::optional<double> height) {
    if (std::exchange(_boxHeight, height) != height) {
        invalidateLayout();
    }
}

void TextField::setWordWrap(bool wordWrap) {
    if (std::exchange(_wordWrap, wordWrap) != wordWrap) {
        invalidateLayout();
    }
}

void TextField::setOverflow(TextOverflow overflow) {
    if (std::exchange(_overflow, overflow) != overflow) {
        invalidateLayout();
    }
}

void TextField::setCorrectionShare(double share) {
    // No stage is dropped, because layoutToLocal reads the share afresh at each call.
    _correctionShare = share;
}

// Lays the text out separately, leaving the field's own box and cached layout aside. The width is
// rounded up so that a box of that size holds the text.
Point TextField::measure(std::optional<double> maxWidth) const {
    const TextLayout measured(shaped(), _format, {.width = maxWidth, .wordWrap = _wordWrap});
    return {std::ceil(measured.width()), std::round(measured.height())};
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        _layout.emplace(shaped(), _format, frame());
    }
    return *_layout;
}

double TextField::textScale() const {
    if (!scalesDown() || layout().width() <= 0) {
        return 1;
    }
    // Text 100 wide in a box of 80 gives 0.8; text narrower than its box is not enlarged.
    return std::clamp(*_boxWidth / layout().width(), 0.0, 1.0);
}

double TextField::baseline() const {
    return layoutToLocal().apply(Point(0, layout().baseline())).y;
}

Rect TextField::glyphBounds() const {
    return layoutToLocal().apply(layout().inkBounds());
}

Rect TextField::localBounds() const {
    return {0, 0, _boxWidth.value_or(std::ceil(layout().width())), std::round(layout().height())};
}

void TextField::paint(Painter& painter) {
    // Accents and shadows reach beyond the lines, though never by as much as the font's size.
    const Rect reach = localBounds().inflated(layout().width() + _format.size, _format.size);
    if (!_text.empty() && painter.canSee(reach)) {
        painter.state().matrix = layoutToLocal().then(painter.state().matrix);
        _mesh.paint(painter, layout(), _format.color, _shadows);
    }
}

const ShapedText& TextField::shaped() const {
    if (!_shaped) {
        _shaped.emplace(_text, FontFamily::named(_format.font), _format.direction, _format.persianDigits);
    }
    return *_shaped;
}

// Must not ask for the layout, since frame calls this while the layout is being built. One
// paragraph without wrapping makes one line, which layoutToLocal relies on.
bool TextField::scalesDown() const {
    return _overflow == TextOverflow::ScaleDown && _boxWidth && !_wordWrap && shaped().paragraphs.size() == 1;
}

// Text to be scaled down gets no ellipsis, so that the layout reports the full width that
// textScale divides by.
TextFrame TextField::frame() const {
    return {_boxWidth, _wordWrap, _overflow != TextOverflow::Visible && !scalesDown(), _boxHeight};
}

Matrix TextField::layoutToLocal() const {
    Matrix matrix;
    if (const double scale = textScale(); scale < 1) {
        const Rect& line = layout().lines().front().box;
        // Brings the line's left edge to 0 and keeps its middle at the same height: at scale 0.8 a
        // middle at 10 goes to 8, and the shift of 2 brings it back.
        matrix = {scale, 0, 0, scale, -line.x * scale, line.center().y * (1 - scale)};
    }
    matrix.ty += shaped().family->correction(_format.size) * _correctionShare;
    return matrix;
}

// The shaped text stays, as it depends on neither size nor box.
void TextField::invalidateLayout() {
    _layout.reset();
    _mesh.invalidate();
}

}  // namespace brannoc
