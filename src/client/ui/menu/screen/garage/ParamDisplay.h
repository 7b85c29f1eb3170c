#pragma once

/// One of a tank's figures on a plate, which can show how a candidate's compares.

#include "platform/display/Sprite.h"

#include <string_view>

namespace brannoc {

class TextBox;

class ParamDisplay final : public Sprite {
public:
    enum class Better { Larger, Smaller };

    /// `lineY` is the top of the text in the texture.
    ParamDisplay(std::string_view texture, double lineY, std::string_view nameKey, Better better);

    /// Shows it in white, and compares with it from now on.
    void updateValue(double value);
    /// Shows it in green where it is better and in red where it is worse.
    void compareValue(double value);

private:
    Better _better;
    double _reference = 0;
    Ref<TextBox> _value;
};

}  // namespace brannoc
