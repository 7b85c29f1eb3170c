#pragma once

/// The energy bolt with a number under it, about its origin.

#include "platform/display/Sprite.h"

namespace brannoc {

class FrameClip;
class TextBox;

/// A tap bubbles TRIGGERED.
class EnergyIndicator final : public Sprite {
public:
    static constexpr double LAYOUT_WIDTH = 64;

    EnergyIndicator();

    const std::string& text() const;
    void setText(std::string text);
    /// Surrounds it with sparks, until it is faded out.
    void showCharge();
    /// Rocks it: there is not enough.
    void wiggle();

private:
    Ref<TextBox> _number;
    Ref<FrameClip> _charge;
    Owner _wiggle;
};

}  // namespace brannoc
