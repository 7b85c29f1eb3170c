#pragma once

#include "platform/display/DisplayObject.h"

namespace brannoc {

/// Gives the stage the size of the part of the design canvas that the screen can show, and shrinks pop-up panels that
/// would not fit on it. The canvas covers the screen: it is cut off at the edges, never letterboxed.
class ViewportManager final : private Owner {
public:
    /// None for a screen without a size.
    static std::optional<Rect> visibleBounds(double screenWidth, double screenHeight);

    /// `onResize` runs on every refresh.
    explicit ViewportManager(std::function<void()> onResize);

    void refresh();

private:
    struct BaseScale {
        Weak<DisplayObject> panel;
        Point scale;
    };

    void requestRefresh() { _refreshRequested = true; }
    void fitPopUp(DisplayObject& panel);
    Point baseScaleOf(DisplayObject& panel);

    std::function<void()> _onResize;
    std::vector<BaseScale> _baseScales;
    bool _refreshRequested = false;
};

}  // namespace brannoc
