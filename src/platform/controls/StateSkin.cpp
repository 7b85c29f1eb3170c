/*
 * Chooses an image's texture by the state of a control and works out the size that the control
 * measures to. setLook starts with the up texture, and setState then goes through the state's
 * fallbacks.
 */
#include "platform/controls/StateSkin.h"

#include <algorithm>

namespace brannoc {

StateSkin::StateSkin(Look look) {
    setLook(std::move(look));
}

void StateSkin::setLook(Look look) {
    _look = std::move(look);
    setTexture(_look.up);
    setScale9Grid(_look.grid);
    readjustSize();
    setSize(naturalSize().width, naturalSize().height);
}

void StateSkin::setState(ControlState state) {
    // The first state with a texture wins; if even Up has none, the present texture stays.
    for (const ControlState candidate : stateFallbacks(state)) {
        if (textureOf(candidate))
            return setTexture(textureOf(candidate));
    }
}

Extent StateSkin::naturalSize() const {
    // Each side is worked out by itself: a given width of 20 with a minimum of 44 makes 44.
    return {std::max(_look.size.width.value_or(_look.up.width()), _look.minSize.width),
            std::max(_look.size.height.value_or(_look.up.height()), _look.minSize.height)};
}

const Texture& StateSkin::textureOf(ControlState state) const {
    switch (state) {
        case ControlState::Up: break;
        case ControlState::Down: return _look.down;
        case ControlState::Disabled: return _look.disabled;
        case ControlState::Selected: return _look.selected;
        case ControlState::DownAndSelected: return _look.downAndSelected;
        case ControlState::DisabledAndSelected: return _look.disabledAndSelected;
        case ControlState::Focused: return _look.focused;
        case ControlState::Error: return _look.error;
    }
    return _look.up;
}

}  // namespace brannoc
