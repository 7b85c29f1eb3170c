#pragma once

/// A bar over a range of medals, with the all-time high shown faintly behind the present count.

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class ParticleSystem;

class MedalProgressBar final : public Sprite {
public:
    MedalProgressBar(double min, double max, double width);

    /// The fills follow at their next value.
    void setValue(double value);
    void setValueAth(double value);
    /// With sparkles at the tip of the fill.
    void tweenValue(double from, double to, double seconds, double delay = 0.5);

    /// A medal at the left end.
    void addIcon();
    /// How far along the bar a count lies.
    double offsetOf(double value) const { return ratioOf(value) * _width; }

    Rect localBounds() const override;

private:
    void initialize() override;
    double ratioOf(double value) const;
    void stretch(Image& fill, double value) const;
    void startSparkle(double seconds);

    double _min;
    double _max;
    double _width;
    double _value;
    Ref<Image> _fill;
    Ref<Image> _athFill;
    Weak<ParticleSystem> _sparkle;
};

}  // namespace brannoc
