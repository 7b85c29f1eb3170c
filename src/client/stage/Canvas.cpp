/*
 * Works out from the stage's current size which centred part of the design canvas is visible.
 */
#include "client/stage/Canvas.h"

#include "platform/display/Stage.h"

namespace brannoc {

double fillWidth() {
    return stage().width();
}

double fillHeight() {
    return stage().height();
}

bool isUpright() {
    return fillWidth() < fillHeight();
}

double uprightScale() {
    return isUpright() ? fillWidth() / DESIGN_HEIGHT : 1.0;
}

Rect visibleCanvas() {
    // A stage of 1200 by 720 shows x from 200 to 1400; one wider than the canvas gives a negative
    // x.
    return {(DESIGN_WIDTH - fillWidth()) / 2, (DESIGN_HEIGHT - fillHeight()) / 2, fillWidth(), fillHeight()};
}

}  // namespace brannoc
