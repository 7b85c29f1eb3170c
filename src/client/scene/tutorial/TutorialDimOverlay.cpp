#include "client/scene/tutorial/TutorialDimOverlay.h"

#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect HOLE_GRID{15, 15, 30, 30};
constexpr double HOLE_MARGIN = 10;
constexpr double FADE_SECONDS = 0.25;

}  // namespace

TutorialDimOverlay::TutorialDimOverlay(DisplayObject* target, bool fadesIn) : _target(target) {
    setTouchable(false);
    _hole = addChild(make<Image>(keshTexture("dim_hole"), HOLE_GRID));
    for (Ref<Quad>& sheet : _sheets)
        sheet = addChild(make<Quad>(1, 1, COLOR_BLACK));

    setAlpha(fadesIn ? 0 : ALPHA);
    if (fadesIn)
        tween(*this, FADE_SECONDS).fadeTo(ALPHA);
    listen(stage(), PRE_RENDER, &TutorialDimOverlay::followTarget);
}

void TutorialDimOverlay::followTarget() {
    const bool hasHole = _target && _target->isOnStage() && isOnStage();
    const Rect hole = hasHole ? _target->boundsIn(*this).inflated(HOLE_MARGIN, HOLE_MARGIN).roundedOut() : Rect();
    _hole->setVisible(hasHole);
    if (hasHole) {
        _hole->setPosition(hole.topLeft());
        _hole->setSize(hole.width, hole.height);
    }

    const Rect areas[] = {Rect::fromEdges(0, 0, DESIGN_WIDTH, hole.y),
                          Rect::fromEdges(0, hole.bottom(), DESIGN_WIDTH, DESIGN_HEIGHT),
                          Rect::fromEdges(0, hole.y, hole.x, hole.bottom()),
                          Rect::fromEdges(hole.right(), hole.y, DESIGN_WIDTH, hole.bottom())};
    for (std::size_t index = 0; index < _sheets.size(); ++index) {
        _sheets[index]->setPosition(areas[index].topLeft());
        _sheets[index]->resize(std::max(0.0, areas[index].width), std::max(0.0, areas[index].height));
    }
}

}  // namespace brannoc
