#pragma once

/// A picture of what an object drew, kept while it draws the same, for `Painter::drawHeld`.

#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/render/DrawList.h"

namespace brannoc {

class TexturePage;

/// Belongs to one object, and to one target: drawn onto two, it never holds still.
class HeldPicture {
public:
    /// Whether the last drawing came from the picture.
    bool shown() const { return _shown; }

private:
    friend class Painter;

    /// What the object drew last time, its vertices counted from 0, and on what target.
    DrawList _last;
    Rect _target;
    /// How many drawings in a row have been the same as the one before.
    int _stillFor = 0;
    std::shared_ptr<TexturePage> _page;
    bool _shown = false;
};

}  // namespace brannoc
