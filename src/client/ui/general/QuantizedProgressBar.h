#pragma once

/// A row of slots that light up one by one, under a caption.

#include "platform/display/Sprite.h"

#include <string>
#include <vector>

namespace brannoc {

class Image;
class TextBox;

/// Its origin is the top left of the slots.
class QuantizedProgressBar : public Sprite {
public:
    /// From 0 to 1. What has been lit stays lit.
    void setRatio(double ratio);
    void setText(std::string text);

protected:
    void initialize() override;

private:
    std::vector<Ref<Image>> _fills;
    Ref<TextBox> _caption;
    double _ratio = 0;
};

}  // namespace brannoc
