#pragma once

/// What a display object paints itself with. It batches everything into a draw list and needs no GPU.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace brannoc {

class DisplayObject;
class HeldBackdrop;
class HeldPicture;
struct DrawList;
struct Layer;

/// A corner in local units. `u` and `v` run from 0 to 1 across the texture, wherever it lies in its page.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Color color = COLOR_WHITE;
    float alpha = 1;
};

/// Inside `DisplayObject::paint` the state is the object's own, and whatever it changes is undone afterwards.
class Painter {
public:
    struct State {
        /// From local units to the target's pixels.
        Matrix matrix;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        /// In whole pixels of the target.
        Rect clip;
        std::optional<ColorMatrix> colorMatrix;
        /// What is soft or fleeting can do without, and a software renderer draws it much faster then.
        bool usesMipmaps = true;
    };

    /// Appends to `list`, for a target of that many pixels which shows a stage unit as `density` of them.
    Painter(DrawList& list, int width, int height, double density);

    State& state() { return _state; }
    /// How many pixels a local unit covers: the scale at which to raster glyphs.
    double pixelScale() const;
    double density() const { return _density; }
    /// Moves the origin onto the nearest whole pixel, unless it is rotated, so that text stays sharp.
    void snapToPixels();
    /// Whether `texture`, drawn over `area` of local units, may be read from mipmaps so coarse that their texels reach
    /// further than a hull's clear margin.
    bool readsDeepMipmaps(const Texture& texture, const Rect& area) const;
    /// False when `area` lies wholly outside the clip.
    bool canSee(const Rect& area) const;

    // A missing texture gives plain colour in all of these.
    void drawRect(const Texture& texture, const Rect& area, Color tint = COLOR_WHITE, double alpha = 1);
    /// Four vertices for each quad: top left, top right, bottom left, bottom right.
    void drawQuads(const Texture& texture, std::span<const Vertex> vertices);
    void drawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices);

    /// Paints a child with its own transform, alpha, blend mode, mask and filter.
    void draw(DisplayObject& object);
    /// Paints a child as `draw` does. Once it has drawn exactly the same a few times in a row, and its first draw call
    /// is opaque upright columns, each a pair of triangles with a level bottom below the clip (a ribbon's spans), the
    /// columns come from a picture of them at the target's pixels: below each column's lower top end as an upright
    /// rectangle, which a software renderer copies several times faster, and above it laid over what is beneath on
    /// a few more rectangles, in place of the many small triangles that the columns' tops are cut into there.
    void drawHeld(DisplayObject& object, HeldPicture& held);
    /// Once a few frames in a row have begun with the same calls, and those fill the target well over once, draws them
    /// from a picture of them over `background`, copied without blending, and the rest of the frame over it as before.
    /// The first frame of a new `scene` holds the calls that it begins with that each cover the whole target, its
    /// backdrops, from the start. A frame that drew a fleeting object holds none. Call it once the whole frame is
    /// recorded.
    void holdBackdrop(HeldBackdrop& held, Color background, std::uint32_t scene);
    /// Says, from within an object's `paint`, that what the frame draws lays every pixel of `area` of local units
    /// whatever lies beneath, as opaque pictures do: the object's own and those of others that hide what it leaves out.
    /// It is believed only of the frame's own painter, upright and with nothing faded, blended or recoloured.
    void laysEveryPixel(const Rect& area);
    /// Whether what the frame draws has been said to lay every pixel of the target.
    bool laysWholeTarget() const { return _laysWholeTarget; }

private:
    struct Placed;

    void drawWithEffects(DisplayObject& object);
    void drawMasked(DisplayObject& object);
    /// `outer` is the colour matrix that the object's parents give, without its own.
    void drawFiltered(DisplayObject& object, const std::optional<ColorMatrix>& outer);
    /// False, having drawn nothing, where a recoloured object is better drawn as it is.
    bool drawRecolored(DisplayObject& object, const std::optional<ColorMatrix>& outer);
    /// A painter for a layer of the current object. It leaves out the object's place, so that moving costs no redraw.
    Painter layerPainter(DrawList& list);
    Point layerOrigin() const;
    /// The part of a layer's extent that is worth drawing.
    Rect layerArea(const Rect& extent) const;
    /// `opaque` where the layer's content leaves none of its pixels clear.
    void drawLayer(std::shared_ptr<TexturePage>& page, Layer layer, Point origin, bool opaque = false);
    /// Replaces what `drawHeld` recorded from these sizes of the list on with its picture; false if it cannot be.
    bool showHeld(HeldPicture& held, std::size_t firstVertex, std::size_t firstIndex, std::size_t firstCall);
    /// Transforms the vertices onto the end of the list; takes them back and gives none if they cannot be seen.
    std::optional<Placed> place(const Texture& texture, std::span<const Vertex> vertices);
    void commit(const Texture& texture, const Placed& placed, std::size_t indexCount);

    DrawList& _list;
    Rect _target;
    double _density;
    State _state;
    /// The painter of the whole frame, for one that paints a layer of it; null for that painter itself.
    Painter* _frame = nullptr;
    /// Whether the frame has drawn a fleeting object so far; kept by the frame's painter.
    bool _drewFleeting = false;
    bool _laysWholeTarget = false;
};

}  // namespace brannoc
