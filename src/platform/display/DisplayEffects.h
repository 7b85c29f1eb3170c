#pragma once

/// The clip, mask and filter of a display object, kept apart because few objects have any.

#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"

namespace brannoc {

class TexturePage;

struct DisplayEffects {
    std::optional<Rect> clipRect;
    Ref<DisplayObject> mask;
    Filter filter;

    // What was last drawn off screen; it is drawn again only when its recording differs.
    std::shared_ptr<TexturePage> filteredPage;
    std::shared_ptr<TexturePage> stencilPage;
    std::shared_ptr<TexturePage> maskedPage;
};

}  // namespace brannoc
