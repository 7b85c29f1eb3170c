/*
 * Shows one figure on a textured plate as a translated name and a number, coloured by how the
 * number compares with a remembered reference. A new reference passes through the same comparison
 * as a candidate does, so it equals itself and comes out white. Until a reference is given,
 * candidates are compared with 0.
 */
#include "client/ui/menu/screen/garage/ParamDisplay.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr Rect NAME_AREA{18, 0, 136, 26};
constexpr Rect VALUE_AREA{162, 0, 66, 26};
constexpr int TEXT_SIZE = 18;
constexpr int DECIMALS = 2;
constexpr Color BETTER_COLOR = 0x00FF00;
constexpr Color WORSE_COLOR = 0xFF0000;

}  // namespace

ParamDisplay::ParamDisplay(std::string_view texture, double lineY, std::string_view nameKey, Better better)
    : _better(better) {
    setTouchable(false);
    Image& plate = *addChild(make<Image>(keshTexture(texture)));
    // From the right, the plate is mirrored, its line to the tank with it, and the value stands before the name.
    const bool fromTheRight = isRightToLeft();
    const double width = plate.width();
    // Mirroring keeps an area's size and swaps its distances from the two edges: on a plate 240
    // wide, the value's area from 162 to 228 moves to 12 to 78.
    const auto place = [&](const Rect& area) {
        const Rect moved = area.translated({0, lineY});
        return fromTheRight ? Rect{width - moved.right(), moved.y, moved.width, moved.height} : moved;
    };
    if (fromTheRight) {
        plate.setScaleX(-1);
        // The flip draws the plate to the left of its origin, so it is shifted back by its own
        // width.
        plate.setX(width);
    }
    const auto format = TextBoxFormat::body(TEXT_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR).singleLine().shrinkTo();
    addChild(make<TextBox>(place(NAME_AREA), TextManager::getString(nameKey), format));
    _value =
        addChild(make<TextBox>(place(VALUE_AREA), "", format.aligned(fromTheRight ? HAlign::Right : HAlign::Left)));
}

void ParamDisplay::updateValue(double value) {
    // Both sides are rounded before they are compared, so 1.234 against 1.231 reads 1.23 in white,
    // not as a difference nobody can see.
    _reference = MathUtil::round(value, DECIMALS);
    compareValue(value);
}

void ParamDisplay::compareValue(double value) {
    const double shown = MathUtil::round(value, DECIMALS);
    // For a smaller-is-better figure this is also true when the two are equal, so equality has to
    // be tested first when the colour is picked.
    const bool isBetter = (shown > _reference) == (_better == Better::Larger);
    _value->setText(concat(shown));
    _value->setColor(shown == _reference ? COLOR_WHITE : isBetter ? BETTER_COLOR : WORSE_COLOR);
}

}  // namespace brannoc
