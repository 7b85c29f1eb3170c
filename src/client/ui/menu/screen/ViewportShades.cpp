/*
 * Adds two untouchable gradients over a screen's content and names them, so that the screen's
 * frame check can find them and keep them at the visible edges.
 */
#include "client/ui/menu/screen/ViewportShades.h"

#include "client/stage/Canvas.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "platform/display/Quad.h"

namespace brannoc {
namespace {

constexpr Color SHADE_COLOR = 0x090216;
constexpr double TOP_HEIGHT = 100;
constexpr double BOTTOM_HEIGHT = 150;

}  // namespace

void addViewportShades(MenuScreenAbstract& screen) {
    for (const bool isTop : {true, false}) {
        const Ref<Quad> shade = screen.addChild(make<Quad>(DESIGN_WIDTH, isTop ? TOP_HEIGHT : BOTTOM_HEIGHT));
        shade->setName(isTop ? MenuScreenAbstract::TOP_SHADE : MenuScreenAbstract::BOTTOM_SHADE);
        shade->setVerticalGradient(SHADE_COLOR, isTop ? 1 : 0, SHADE_COLOR, isTop ? 0 : 1);
        // With the pivot on the shade's outer edge, its y is the visible edge itself, here and
        // when the screen moves it.
        shade->alignPivot(HAlign::Left, isTop ? VAlign::Top : VAlign::Bottom);
        shade->setY(isTop ? visibleCanvas().y : visibleCanvas().bottom());
        shade->setTouchable(false);
    }
}

}  // namespace brannoc
