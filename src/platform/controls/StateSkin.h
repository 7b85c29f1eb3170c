#pragma once

/// An image that follows the state of the control whose skin or icon it is.

#include "platform/controls/Metrics.h"
#include "platform/controls/Styled.h"
#include "platform/display/Image.h"

namespace brannoc {

class StateSkin : public Image {
public:
    /// A state without a texture takes that of a state like it, and in the end `up`.
    struct Look {
        Texture up = {};
        Texture down = {};
        Texture disabled = {};
        Texture selected = {};
        Texture downAndSelected = {};
        Texture disabledAndSelected = {};
        Texture focused = {};
        Texture error = {};
        std::optional<Rect> grid = {};
        /// What its control measures to at least; the size of `up` where not given.
        SizeHint size = {};
        Extent minSize = {};
    };

    explicit StateSkin(Look look);

    const Look& look() const { return _look; }
    /// Its control takes the new size when it is next validated.
    void setLook(Look look);
    void setState(ControlState state);
    Extent naturalSize() const;

private:
    const Texture& textureOf(ControlState state) const;

    Look _look;
};

}  // namespace brannoc
