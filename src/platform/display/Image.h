#pragma once

/// A texture on screen, whole or stretched as nine slices.

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace brannoc {

/// With a missing texture it draws nothing.
class Image : public Tinted {
public:
    explicit Image(Texture texture = {}, std::optional<Rect> scale9Grid = std::nullopt);

    const Texture& texture() const { return _texture; }
    /// Keeps the size, unless the image had none.
    void setTexture(Texture texture);
    /// Takes the texture's size as the local size again; the scale stays.
    void readjustSize();

    /// The centre slice, in the texture's units. The corners around it keep their size under the image's own scale, and
    /// shrink only when it is too small for them.
    const std::optional<Rect>& scale9Grid() const { return _grid; }
    void setScale9Grid(std::optional<Rect> grid) { _grid = grid; }

    /// An image without a texture has nothing to scale, so it takes the new size as its own.
    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect localBounds() const override { return {0, 0, _size.x, _size.y}; }
    /// The convex shape, in local units, outside which the image is transparent: its texture's hull, else its bounds.
    std::vector<Point> outline() const;
    void paint(Painter& painter) override;

protected:
    /// Paints what lies inside these convex polygons of local units, without a nine-slice grid.
    void paintParts(Painter& painter, const std::vector<std::vector<Point>>& parts) const;

private:
    /// A picture whose columns are all the same is drawn as bands of plain colour, which a software renderer fills
    /// many times faster, with the same pixels. False where it cannot be: the picture has no bands, or would be read
    /// from a smaller copy.
    bool paintBands(Painter& painter) const;
    void paintSlices(Painter& painter) const;

    Texture _texture;
    Point _size;
    std::optional<Rect> _grid;
};

}  // namespace brannoc
