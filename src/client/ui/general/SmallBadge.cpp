/*
 * Shows a count on a pill whose middle stretches to fit the number. The constructor builds the
 * skin and the text box first and then calls updateValue(), which needs both and also serves later
 * changes.
 */
#include "client/ui/general/SmallBadge.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr double MIN_BADGE_WIDTH = 18;
constexpr double BADGE_TEXT_PADDING = 8;
constexpr int NUMBER_SIZE = 14;
constexpr Color NUMBER_COLOR = 0x0B104F;

/// The shares of the texture that its rounded ends take.
constexpr double CAP_WIDTH_SHARE = 0.35;
constexpr double CAP_HEIGHT_SHARE = 0.3;

Rect gridOf(const Texture& pill) {
    // The negative inflation trims each side and leaves the part that stretches: a picture of 18
    // by 18 loses 6 at either end and 5 above and below, which leaves 6 by 8.
    return Rect(0, 0, pill.width(), pill.height())
        .inflated(-std::floor(pill.width() * CAP_WIDTH_SHARE), -std::floor(pill.height() * CAP_HEIGHT_SHARE));
}

}  // namespace

SmallBadge::SmallBadge(int count, std::string_view color) {
    const std::string wanted = concat("small_badge_", color);
    const Texture pill = keshTexture(assetsKesh().hasTexture(wanted) ? wanted : "small_badge_green");
    setBackgroundSkin(make<Image>(pill, gridOf(pill)));
    setSize(MIN_BADGE_WIDTH, pill.height());
    setTouchable(false);

    _number =
        addChild(make<TextBox>("", TextBoxFormat::global(NUMBER_SIZE, NUMBER_COLOR).singleLine().digitsAsWritten()));
    updateValue(count);
}

void SmallBadge::updateValue(int count) {
    setVisible(count > 0);
    // A hidden badge keeps its last number and width until a positive count comes.
    if (count <= 0) {
        return;
    }
    _number->setText(concat(count));
    const double width = std::max(MIN_BADGE_WIDTH, _number->width() + 2 * BADGE_TEXT_PADDING);
    // The width is in the badge's own units, while setWidth() takes the scaled one. A number 10
    // wide needs 26, which a badge at half scale sets as 13.
    setWidth(width * scaleX());
    _number->setX((width - _number->width()) / 2);
    _number->centerGlyphsVertically(actualHeight() / 2);
}

}  // namespace brannoc
