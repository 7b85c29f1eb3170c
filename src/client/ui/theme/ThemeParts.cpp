/*
 * Small shared pieces that style functions call while styling a control, so direction and textures
 * are read at that moment.
 */
#include "client/ui/theme/ThemeParts.h"

#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "platform/display/Quad.h"

namespace brannoc::KeshTheme {

TextFormat disabled(TextFormat format) {
    format.color = LIGHT_DISABLED_TEXT_COLOR;
    return format;
}

HAlign startSide() {
    return isRightToLeft() ? HAlign::Right : HAlign::Left;
}

Ref<DisplayObject> invisibleSkin(double size) {
    auto quad = make<Quad>(size, size);
    // Transparent but still present, so the quad's size keeps counting for the control.
    quad->setAlpha(0);
    return quad;
}

void addFocusIndicator(Control& control, double padding) {
    control.setFocusIndicator({keshTexture("focus_frame"), FOCUS_INDICATOR_SCALE9_GRID, padding});
}

}  // namespace brannoc::KeshTheme
