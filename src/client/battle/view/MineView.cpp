/*
 * Draws a mine on its piece of ground, in a calm or a warning look. initialize builds the image
 * that setPredictedTriggered dereferences, and ends in the calm look through that same method.
 */
#include "client/battle/view/MineView.h"

#include "client/battle/view/ViewKit.h"
#include "client/stage/Assets.h"
#include "client/util/PlatformUtil.h"
#include "platform/display/Shape.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double CALM_SCALE = 0.9;
constexpr double CALM_ALPHA = 0.9;
constexpr Color WARNING_TINT = 0xFFCC44;
constexpr double THROB_SECONDS = 0.22;

}  // namespace

void MineView::initialize() {
    _image = addChild(fieldImage(assetsCore().hasTexture(_graphicName) ? _graphicName : battle::DEFAULT_MINE_GRAPHIC));
    _image->setY(-_image->height() / 2);
    setPredictedTriggered(false);
    if (PlatformUtil::isDebugger())
        addChild(makeDebugCollider(_radius));
}

void MineView::setSurfacePose(battle::FieldPoint position, double angle) {
    setPosition(toPoint(position));
    setRotation(angle);
}

void MineView::setPredictedTriggered(bool triggered) {
    // The throb runs forever, so it is removed before tint, alpha and scale are reset; otherwise
    // it would go on over the calm look. A new throb then swings from 0.9 to 1.12 in scale and
    // from 1 to 0.72 in alpha.
    removeTweens(*_image);
    _image->setColor(triggered ? WARNING_TINT : COLOR_WHITE);
    _image->setAlpha(triggered ? 1 : CALM_ALPHA);
    _image->setScale(CALM_SCALE);
    if (triggered)
        tween(*_image, THROB_SECONDS).scaleTo(1.12).fadeTo(0.72).ease(Ease::InOut).forever().reverse();
}

}  // namespace brannoc
