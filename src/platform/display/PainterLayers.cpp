// The part of the painter that deals with clips, masks and filters.
#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEffects.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/TexturePage.h"

namespace brannoc {
namespace {

/// Stage units of standard deviation for each unit of a filter's blur.
constexpr double SPREAD_PER_BLUR = 1.25;
// Reaches from -32768 to 32768 on both axes. layerPainter uses it as the clip, so a layer's
// content is recorded uncut and layerArea decides afterwards how much of it is kept.
constexpr Rect EVERYWHERE{-32768, -32768, 65536, 65536};

std::optional<Halo> haloOf(const Filter& filter, double density) {
    if (const auto* glow = std::get_if<Glow>(&filter)) {
        return Halo{{}, glow->blur * SPREAD_PER_BLUR * density, glow->color, glow->alpha};
    }
    if (const auto* shadow = std::get_if<DropShadow>(&filter)) {
        const Point offset = Point(std::cos(shadow->angle), std::sin(shadow->angle)) * (shadow->distance * density);
        return Halo{offset, shadow->blur * SPREAD_PER_BLUR * density, shadow->color, shadow->alpha};
    }
    return std::nullopt;
}

Rect nearestPixels(const Rect& rect) {
    return Rect::fromEdges(std::round(rect.x), std::round(rect.y), std::round(rect.right()), std::round(rect.bottom()));
}

/// A single opaque quad on whole pixels, which leaves no pixel of its layer clear.
bool fillsItsLayer(const DrawList& content) {
    return content.calls.size() == 1 && content.calls[0].state.opaque && content.vertices.size() == 4 &&
           std::ranges::all_of(content.vertices, [](const DrawVertex& vertex) {
               return vertex.x == std::round(vertex.x) && vertex.y == std::round(vertex.y);
           });
}

}  // namespace

// Needs `_effects` to be set. Narrows `_state` first and paints after, since the painting below
// reads the colour matrix and clip from it; the changes are still in `_state` on return.
void Painter::drawWithEffects(DisplayObject& object) {
    const DisplayEffects& effects = *object._effects;
    const std::optional<ColorMatrix> outer = _state.colorMatrix;
    if (const auto* recolor = std::get_if<ColorMatrix>(&effects.filter)) {
        _state.colorMatrix = _state.colorMatrix ? recolor->then(*_state.colorMatrix) : *recolor;
    }

    // An upright rectangle needs only the scissor; any other shape goes through a layer.
    bool needsLayer = false;
    const auto clipTo = [&](const Rect& rect, const Matrix& matrix) {
        // The clip is narrowed even under a matrix that is not upright. That bounds the work,
        // while the stencil in drawMasked cuts the exact shape.
        _state.clip = _state.clip.intersection(nearestPixels(matrix.apply(rect)));
        needsLayer |= !matrix.isUpright();
    };
    if (effects.clipRect)
        clipTo(*effects.clipRect, _state.matrix);
    if (DisplayObject* mask = object.mask()) {
        if (dynamic_cast<const Quad*>(mask)) {
            clipTo(mask->localBounds(), object.maskTransform().then(_state.matrix));
        } else {
            needsLayer = true;
        }
    }
    if (_state.clip.isEmpty())
        return;
    needsLayer ? drawMasked(object) : drawFiltered(object, outer);
}

void Painter::drawMasked(DisplayObject& object) {
    DisplayEffects& effects = *object._effects;
    Layer stencil;
    Painter stencilPainter = layerPainter(stencil.content);
    if (DisplayObject* mask = object.mask()) {
        stencilPainter._state.matrix = object.maskTransform().then(stencilPainter._state.matrix);
        // A Quad masks by its bounds alone, without its own paint being called; any other mask is
        // painted as it is.
        dynamic_cast<const Quad*>(mask) ? stencilPainter.drawRect({}, mask->localBounds())
                                        : mask->paint(stencilPainter);
    } else {
        // Without a mask, drawWithEffects comes here only for a clipRect under a matrix that is
        // not upright, so the optional holds a value.
        stencilPainter.drawRect({}, *effects.clipRect);
    }

    Layer masked;
    Painter painter = layerPainter(masked.content);
    painter.drawFiltered(object, painter._state.colorMatrix);
    // Both layers share one area, so the stencil's quad spans the whole masked layer and no pixel
    // escapes the cut. It has to be measured before the cutter adds its own call to the masked
    // content.
    masked.area = stencil.area = layerArea(masked.content.extent().intersection(stencil.content.extent()));
    if (masked.area.isEmpty())
        return;

    // A second painter on the same list, so the stencil is drawn after the object. It is placed at
    // the origin because it lies within the layer's own coordinates.
    Painter cutter = layerPainter(masked.content);
    cutter._state.blendMode = BlendMode::Keep;
    cutter.drawLayer(effects.stencilPage, std::move(stencil), {});
    drawLayer(effects.maskedPage, std::move(masked), layerOrigin());
}

bool Painter::drawRecolored(DisplayObject& object, const std::optional<ColorMatrix>& outer) {
    // A large recoloured picture is recoloured once into a layer, which is then copied as the opaque page it is: it is
    // drawn the same so only while it neither fades nor blends, and lies on whole pixels, as a layer does.
    const Matrix& matrix = _state.matrix;
    const Rect shown = matrix.apply(object.localBounds()).intersection(_state.clip);
    // The picture must show on at least a quarter of the target: on 800 by 600, 400 by 300 pixels
    // just pass.
    if (!_state.colorMatrix || !(_state.alpha >= 1) || _state.blendMode != BlendMode::Normal ||
        matrix.tx != std::round(matrix.tx) || matrix.ty != std::round(matrix.ty) ||
        shown.width * shown.height * 4 < _target.width * _target.height) {
        return false;
    }
    Layer layer;
    Painter painter = layerPainter(layer.content);
    painter._state.colorMatrix = _state.colorMatrix;
    painter._state.usesMipmaps = _state.usesMipmaps;
    object.paint(painter);
    // Nothing in `_state` or the page has changed yet, so drawFiltered can still paint the object
    // directly.
    if (!fillsItsLayer(layer.content))
        return false;
    layer.area = layerArea(layer.content.extent());
    layer.releasesContent = true;
    _state.colorMatrix = outer;
    drawLayer(object._effects->filteredPage, std::move(layer), layerOrigin(), true);
    return true;
}

void Painter::drawFiltered(DisplayObject& object, const std::optional<ColorMatrix>& outer) {
    Layer layer;
    layer.halo = haloOf(object._effects->filter, _density);
    if (!layer.halo) {
        if (std::holds_alternative<ColorMatrix>(object._effects->filter) && drawRecolored(object, outer))
            return;
        return object.paint(*this);
    }

    Painter painter = layerPainter(layer.content);
    object.paint(painter);
    if (layer.content.calls.empty())
        return;
    const Rect extent = layer.content.extent();
    // Three standard deviations hold nearly all of a Gaussian blur. A spread of 10 gives 31 pixels
    // on each side, around the object and its offset copy together.
    const double reach = 3 * layer.halo->spread + 1;
    layer.area = layerArea(extent.united(extent.translated(layer.halo->offset)).inflated(reach, reach).roundedOut());
    if (!layer.area.isEmpty())
        drawLayer(object._effects->filteredPage, std::move(layer), layerOrigin());
}

// Keeps scale and rotation but drops the translation, so moving an object leaves its layer's
// content equal and drawLayer can keep the page. Nested layers pass on the outermost painter as
// `_frame`.
Painter Painter::layerPainter(DrawList& list) {
    Painter painter(list, 0, 0, _density);
    painter._frame = _frame ? _frame : this;
    painter._target = _target;
    painter._state.clip = EVERYWHERE;
    painter._state.matrix = _state.matrix;
    painter._state.matrix.tx = painter._state.matrix.ty = 0;
    return painter;
}

Point Painter::layerOrigin() const {
    return {std::round(_state.matrix.tx), std::round(_state.matrix.ty)};
}

Rect Painter::layerArea(const Rect& extent) const {
    // Brings the clip into the layer's coordinates: with the origin at 30, a clip starting at 100
    // starts at 70 here.
    const Rect visible = extent.intersection(_state.clip.translated(layerOrigin() * -1));
    // A small layer is kept whole, so that scrolling past the edge of a clip does not redraw it.
    const bool small = extent.width <= _target.width && extent.height <= _target.height;
    return small && !visible.isEmpty() ? extent : visible;
}

// Edits the page only when the layer differs from the one it holds, so `page` must outlast the
// call for that to save work.
void Painter::drawLayer(std::shared_ptr<TexturePage>& page, Layer layer, Point origin, bool opaque) {
    const Rect area = layer.area;
    if (!page) {
        page = std::make_shared<TexturePage>(std::move(layer));
    } else if (std::get<Layer>(page->source()) != layer) {
        page->editLayer() = std::move(layer);
    }
    Texture::Region region;
    region.page = page;
    region.opaque = opaque;
    // Scale and rotation are already in the layer's content, so only the translation remains. This
    // overwrites the matrix that layerArea and layerOrigin read, so callers use those first.
    _state.matrix = Matrix::translation(origin.x, origin.y);
    drawRect(Texture(std::move(region)), area);
}

}  // namespace brannoc
