/*
 * Holds the runtime's root sprite, which keeps its size in units apart from the screen's size in
 * pixels and derives the density from both. Each frame's end raises PRE_RENDER through
 * `prepareFrame`; `record` then paints the tree into a frame and does not raise it itself.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/display/Painter.h"
#include "platform/display/render/Renderer.h"

namespace brannoc {
namespace {

struct StageHolder {
    Ref<Stage> stage = make<Stage>();
};

}  // namespace

Stage& stage() {
    return *service<StageHolder>().stage;
}

void Stage::initialize() {
    // The root has no parent to take this from, and it must be set before the overlay is added,
    // which reads it to learn that it is on stage.
    _onStage = true;
    _screenWidth = device().screenWidth;
    _screenHeight = device().screenHeight;
    _size = Point(_screenWidth, _screenHeight);
    _overlay = addFrontChrome(make<Sprite>());
    listen(loop(), EXIT_FRAME, &Stage::prepareFrame);
    listen(Runtime::current(), DEACTIVATE, [this] { _touches.cancelAll(); });
}

void Stage::setStageSize(double width, double height) {
    const Point size(width, height);
    // Sizes that are not positive are refused before the exchange, so `density` does not divide by
    // them.
    if (width > 0 && height > 0 && std::exchange(_size, size) != size)
        dispatch(STAGE_RESIZED);
}

void Stage::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _screenWidth && height == _screenHeight))
        return;
    _screenWidth = width;
    _screenHeight = height;
    dispatch(SCREEN_RESIZED);
}

double Stage::density() const {
    // A stage of 400 by 300 units on 800 by 900 pixels gives max(2, 3) = 3, so its width runs over
    // the screen's edge.
    return std::max(_screenWidth / _size.x, _screenHeight / _size.y);
}

double Stage::unitsPerInch() const {
    return device().screenDpi / density();
}

void Stage::prepareFrame() {
    loop().runProtected([this] { dispatch(PRE_RENDER); });
}

void Stage::record(Frame& frame) {
    frame.width = _screenWidth;
    frame.height = _screenHeight;
    frame.density = density();
    frame.background = _background;
    frame.scene = _scene;
    frame.spareTime = _spareTime;
    frame.content.clear();
    Painter painter(frame.content, frame.width, frame.height, frame.density);
    loop().runProtected([&] { painter.draw(*this); });
    // Comes after the painting, as it works on what the painter has recorded.
    painter.holdBackdrop(_backdrop, _background, _scene);
    frame.laidWhole = painter.laysWholeTarget();
}

DisplayObject* Stage::hitTest(Point point) {
    // A point outside the stage hits nothing, even where an object reaches beyond the edge.
    if (!localBounds().contains(point))
        return nullptr;
    DisplayObject* const hit = Sprite::hitTest(point);
    return hit ? hit : this;
}

}  // namespace brannoc
