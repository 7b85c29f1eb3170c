#pragma once

/// A display object that shows text. It lays out only when something has changed, and measures without a GPU.

#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/text/TextLayout.h"
#include "platform/display/text/TextMesh.h"

namespace brannoc {

/// What becomes of a line that may not wrap and is wider than the field.
enum class TextOverflow {
    Visible,
    Ellipsis,
    /// For button labels: a single line is drawn smaller about its middle. Several lines get an ellipsis.
    ScaleDown,
};

class TextField : public DisplayObject {
public:
    explicit TextField(std::string text = {}, TextFormat format = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    const std::vector<TextShadow>& shadows() const { return _shadows; }
    void setShadows(std::vector<TextShadow> shadows);

    /// The width to wrap and align in. Without one the field is as wide as its text.
    void setBoxWidth(std::optional<double> width);
    /// Lines that would hang out below this height are left out.
    void setBoxHeight(std::optional<double> height);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);
    void setOverflow(TextOverflow overflow);
    /// How much of its family's vertical correction the field applies to its glyphs, where its owner's padding does
    /// not.
    void setCorrectionShare(double share);

    /// The whole pixels that the unscaled text needs. It wraps at `maxWidth` if wrapping is on.
    Point measure(std::optional<double> maxWidth = {}) const;
    const TextLayout& layout() const;
    /// Below 1 when the text is scaled down to fit.
    double textScale() const;
    double baseline() const;
    /// The box around what is drawn; empty when nothing is.
    Rect glyphBounds() const;

    Rect localBounds() const override;
    void paint(Painter& painter) override;

private:
    const ShapedText& shaped() const;
    bool scalesDown() const;
    TextFrame frame() const;
    Matrix layoutToLocal() const;
    void invalidateLayout();

    std::string _text;
    TextFormat _format;
    std::vector<TextShadow> _shadows;
    std::optional<double> _boxWidth;
    std::optional<double> _boxHeight;
    bool _wordWrap = false;
    TextOverflow _overflow = TextOverflow::Visible;
    double _correctionShare = 0;

    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<TextLayout> _layout;
    TextMesh _mesh;
};

}  // namespace brannoc
