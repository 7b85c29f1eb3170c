/*
 * Draws a black sheet into a texture and erases a hole around the target. `show`, and the end of a
 * frame in which the stage was resized, lead through `resizeViewport`, which fits place and size,
 * to `redraw`, which fills the sheet and cuts the hole. `show` needs the overlay on the stage
 * already: off it, no sheet is made until a later `show` or resize.
 */
#include "client/scene/tutorial/TutorialDimOverlay.h"

#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr Rect HOLE_GRID{15, 15, 30, 30};
constexpr double HOLE_MARGIN = 10;

}  // namespace

TutorialDimOverlay::TutorialDimOverlay() {
    setVisible(false);
    setTouchable(false);
    listen(*this, ADDED_TO_STAGE, [this] {
        // Screens lay out for a new size after the stage has announced it, so the hole is cut at the end of the frame.
        listen(stage(), STAGE_RESIZED, [this] { listenOnce(stage(), PRE_RENDER, [this] { resizeViewport(); }); });
    });
    listen(*this, REMOVED_FROM_STAGE, [this] {
        unlisten(stage(), STAGE_RESIZED);
        unlisten(stage(), PRE_RENDER);
    });
}

void TutorialDimOverlay::show(DisplayObject* target) {
    _target = target;
    setVisible(true);
    resizeViewport();
}

void TutorialDimOverlay::hide() {
    removeTweens(*this);
    setVisible(false);
    _target = nullptr;
}

void TutorialDimOverlay::resizeViewport() {
    const double width = std::min(DESIGN_WIDTH, fillWidth());
    const double height = std::min(DESIGN_HEIGHT, fillHeight());
    if (!(std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0))
        return release();
    setPosition((DESIGN_WIDTH - width) / 2, (DESIGN_HEIGHT - height) / 2);
    // The texture gets whole units, so a visible width of 900.5 has a 901 wide sheet, which the
    // image then shrinks to 900.5.
    const double textureWidth = std::ceil(width);
    const double textureHeight = std::ceil(height);
    if (_texture && (_texture->width() != textureWidth || _texture->height() != textureHeight))
        release();
    // A sheet of the wrong size is dropped above even while hidden; a new one waits until it can
    // be seen.
    if (!isVisible() || !isOnStage())
        return;
    if (!_texture) {
        _texture.emplace(textureWidth, textureHeight);
        _image = addChild(make<Image>(_texture->texture()));
    }
    _image->setSize(width, height);
    redraw();
}

void TutorialDimOverlay::redraw() {
    if (!_texture || !_image || !isVisible())
        return;
    _texture->clear();
    _texture->draw(*make<Quad>(_texture->width(), _texture->height(), COLOR_BLACK));
    // Reset before the early return, so that a full dim reports no hole.
    _hole.reset();
    if (!_target || !_target->isOnStage() || !isOnStage())
        return;
    const Rect bounds = _target->boundsIn(*_image);
    // The margin is in canvas units and the hole in sheet units: at an image scale of 0.999, 10
    // becomes about 10.01.
    _hole = bounds.inflated(HOLE_MARGIN / _image->scaleX(), HOLE_MARGIN / _image->scaleY());
    const auto cut = make<Image>(keshTexture("dim_hole"), HOLE_GRID);
    cut->setPosition(_hole->topLeft());
    cut->setSize(_hole->width, _hole->height);
    cut->setBlendMode(BlendMode::Erase);
    _texture->draw(*cut);
}

// The image goes first, as it draws from the texture.
void TutorialDimOverlay::release() {
    if (_image)
        _image->removeFromParent();
    _image = nullptr;
    _texture.reset();
}

void TutorialDimOverlay::onDispose() {
    hide();
    unlisten(stage());
    release();
}

}  // namespace brannoc
