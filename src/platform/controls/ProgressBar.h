#pragma once

/// A fill that grows over the background skin: to the right, or upwards.

#include "platform/controls/Control.h"

namespace brannoc {

/// Disabled, it shows its disabled skins where it has them.
class ProgressBar : public Control {
public:
    explicit ProgressBar(Axis direction = Axis::Horizontal) : _direction(direction) {}

    Axis direction() const { return _direction; }
    /// 0 to 1 unless set.
    void setRange(double minimum, double maximum);
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    /// Shown within the range.
    double value() const { return _value; }
    void setValue(double value) { update(_value, value); }
    double ratio() const;

    void setFillSkin(Ref<DisplayObject> skin) { assign(_fillSkin, std::move(skin)); }
    void setDisabledBackgroundSkin(Ref<DisplayObject> skin) { assign(_disabledBackgroundSkin, std::move(skin)); }
    void setDisabledFillSkin(Ref<DisplayObject> skin) { assign(_disabledFillSkin, std::move(skin)); }

protected:
    void commit() override;
    Extent measure(SizeHint) override { return padding().around(_fill.naturalSize()); }
    void arrange() override;
    std::type_index styleClass() const override { return typeid(ProgressBar); }
    DisplayObject* currentBackground() const override;

private:
    Axis _direction;
    Styled<Ref<DisplayObject>> _fillSkin;
    Styled<Ref<DisplayObject>> _disabledBackgroundSkin;
    Styled<Ref<DisplayObject>> _disabledFillSkin;
    SkinSlot _fill;
    double _minimum = 0;
    double _maximum = 1;
    double _value = 0;
};

}  // namespace brannoc
