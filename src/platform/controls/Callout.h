#pragma once

/// A bubble that points at something on the stage, and follows it.

#include "platform/controls/Label.h"

namespace brannoc {

struct CalloutOptions {
    /// The sides of the anchor to try, in order.
    std::vector<Side> sides = {Side::Bottom, Side::Top, Side::Right, Side::Left};
    /// Where the box stands along the side of the anchor, as a share of its own length: 0 centres it on the anchor,
    /// -0.5 ends it at the anchor's middle (above or to the left), 0.5 starts it there. The arrow points at the
    /// anchor as nearly as the box allows.
    double along = 0;
    /// Parts of the stage that the box should leave in view. When the box at `along` covers some of them, it stands
    /// where it covers the least, as far along its side as still lets the arrow point at the anchor. Decided once.
    std::vector<Rect> keepClear = {};
    std::string styleName = {};
    std::optional<double> maxWidth = {};
    bool modal = false;
    /// For a modal one, instead of the theme's.
    Ref<DisplayObject> overlay = {};
    bool closesOnTouchOutside = true;
};

/// A pop-up. When the player touches elsewhere or the anchor leaves the stage, it raises CLOSE and disposes itself.
class Callout : public Control {
public:
    explicit Callout(Ref<DisplayObject> content);

    /// With an anchor that is not on the stage, the callout comes back disposed.
    static Ref<Callout> show(Ref<DisplayObject> content, DisplayObject& anchor, CalloutOptions options = {});

    DisplayObject& content() const { return *_content; }
    /// The side of the anchor that it stands on.
    Side side() const { return _side; }
    void close();

    /// `edge` is the callout's own edge that the arrow sticks out of.
    void setArrowSkin(Side edge, Ref<DisplayObject> skin) {
        assign(_arrowSkins[static_cast<int>(edge)], std::move(skin));
    }
    /// Between the background and the arrow; negative makes them overlap.
    void setArrowGap(double gap) { assign(_arrowGap, gap); }
    /// How far it keeps from the edges of the stage.
    void setStagePadding(double padding) { assign(_stagePadding, padding); }

    DisplayObject* hitTest(Point point) override;

protected:
    void open(DisplayObject& anchor, CalloutOptions options);

    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(Callout); }

private:
    void follow();
    void keepClearOf(const std::vector<Rect>& areas);
    Rect placeOn(Side side, const Rect& anchor) const;
    Rect keptInRoom(const Rect& box) const;
    void pointAt(Point target);
    void onStageTouch(const Touch& touch);

    Ref<DisplayObject> _content;
    Weak<DisplayObject> _anchor;
    std::vector<Side> _sides;
    double _along = 0;
    Side _side = Side::Bottom;
    std::array<Styled<Ref<DisplayObject>>, 4> _arrowSkins;
    SkinSlot _arrow;
    Styled<double> _arrowGap, _stagePadding;
    bool _closing = false;
};

class TextCallout : public Callout {
public:
    explicit TextCallout(std::string text);

    static Ref<TextCallout> show(std::string text, DisplayObject& anchor, CalloutOptions options = {});

    const std::string& text() const { return caption().text(); }
    void setText(std::string text) { caption().setText(std::move(text)); }
    void setTextFormat(const TextFormat& format) { assign(_format, format); }

protected:
    void commit() override { caption().setTextFormat(*_format); }
    std::type_index styleClass() const override { return typeid(TextCallout); }

private:
    Label& caption() const { return static_cast<Label&>(content()); }

    Styled<TextFormat> _format;
};

}  // namespace brannoc
