#pragma once

/// Darkens the canvas around one object. It takes no touches.

#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace brannoc {

class Image;

/// One drawn sheet with a soft-edged hole cut out. The hole stands where the target was when the sheet was last drawn:
/// on `show`, and once the screen has laid out for a new size. Its alpha belongs to its owner.
class TutorialDimOverlay final : public Sprite {
public:
    static constexpr double ALPHA = 0.7;

    /// Hidden until shown.
    TutorialDimOverlay();

    /// Without a target on the overlay's stage there is no hole.
    void show(DisplayObject* target = nullptr);
    /// Stops its fades and forgets the target; the sheet is kept for the next `show`.
    void hide();
    /// Covers the visible part of the canvas, never more than the canvas, and draws the sheet again.
    void resizeViewport();

    /// Where the hole was last cut, in the sheet's own units; none for a full dim.
    const std::optional<Rect>& hole() const { return _hole; }

private:
    void onDispose() override;
    void release();
    void redraw();

    std::optional<RenderTexture> _texture;
    Ref<Image> _image;
    Weak<DisplayObject> _target;
    std::optional<Rect> _hole;
};

}  // namespace brannoc
