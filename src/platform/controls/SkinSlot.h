#pragma once

/// The place of one skin or icon in a control. It remembers the size that a skin had before it was stretched.

#include <optional>

#include "platform/controls/Metrics.h"
#include "platform/controls/Styled.h"
#include "platform/display/DisplayObject.h"

namespace brannoc {

class SkinSlot {
public:
    DisplayObject* get() const { return _skin; }

    /// Takes the previous skin off its parent. True when there is a new one, which the caller then adds as chrome.
    bool show(DisplayObject* skin, ControlState state = ControlState::Up);
    Extent naturalSize() const;
    void stretch(const Rect& area);

private:
    Extent currentSize() const;

    Ref<DisplayObject> _skin;
    Extent _natural;
    std::optional<Extent> _stretched;
};

/// Moves an object so that its bounds start at a point, whatever its pivot, scale or mirroring.
void placeAt(DisplayObject& object, Point topLeft);

}  // namespace brannoc
