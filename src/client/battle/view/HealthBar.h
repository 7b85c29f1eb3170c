#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class TextBox;

/// A unit's health, with the damage or healing that is still pending in yellow.
class HealthBar final : public Sprite {
public:
    struct Style {
        std::string_view fillTexture;
        double y = 0;  ///< of its middle, from the unit's origin
        bool hidesZero = false;
    };

    /// The number goes into `labels`, which shares the unit's origin.
    HealthBar(int maximum, Style style, Sprite& labels);

    int health() const { return _health; }
    /// From the unit's origin.
    double left() const;

    void showHealth(int health);
    /// Gives the health that the change would leave.
    double showChange(double change);
    /// Lets the yellow run down from a health that the unit had a moment ago.
    void showLossFrom(double healthBefore);
    void jumpTo(double health, double change);
    void setShown(bool shown);

protected:
    void initialize() override;

private:
    double shareOf(double health) const;
    std::string numberText() const;

    int _maximum;
    int _health;
    Style _style;
    Sprite& _labels;
    Ref<Image> _background;
    Ref<Image> _pending;
    Ref<Image> _fill;
    Ref<TextBox> _number;
};

}  // namespace brannoc
