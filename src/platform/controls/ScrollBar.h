#pragma once

/// The thin bar that shows how far a scroller has moved. It takes no touches.

#include "platform/controls/Control.h"

namespace brannoc {

class ScrollBar : public Control {
public:
    explicit ScrollBar(Axis direction);

    Axis direction() const { return _direction; }
    /// Its natural size gives the thumb's thickness and least length.
    void setThumbSkin(Ref<DisplayObject> skin) { assign(_thumbSkin, std::move(skin)); }
    void setRange(double position, double max, double visible);

protected:
    void commit() override;
    Extent measure(SizeHint) override { return padding().around(_thumb.naturalSize()); }
    void arrange() override;
    std::type_index styleClass() const override { return typeid(ScrollBar); }

private:
    Axis _direction;
    Styled<Ref<DisplayObject>> _thumbSkin;
    SkinSlot _thumb;
    double _position = 0;
    double _max = 0;
    double _visible = 0;
};

}  // namespace brannoc
