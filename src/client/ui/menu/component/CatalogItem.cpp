#include "client/ui/menu/component/CatalogItem.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr Rect BACKGROUND_GRID{10, 10, 160, 30};
constexpr double ICON_CENTER_X = 30;
constexpr double ICON_SIZE = 40;
constexpr double ITEM_ICON_SIZE = 32;
constexpr double ICON_GAP = 3;

constexpr double TEXT_RIGHT_PADDING = 8;
/// The lines are this much lower than the row.
constexpr double LINE_HEIGHT_MARGIN = 10;
/// The description's middle lies this far from the top; the value's this far below the row's middle.
constexpr double DESCRIPTION_Y = 23;
constexpr double VALUE_DROP = 16;
constexpr int VALUE_FONT_SIZE = 16;
constexpr int DESC_FONT_SIZE = 14;
constexpr Color NEXT_VALUE_COLOR = 0x7AFE4D;

constexpr int VALUE_LETTER_MS = 60;
constexpr int DESCRIPTION_LETTER_MS = 16;

Ref<DisplayObject> makeIcon(std::string_view name) {
    const bool boost = name.starts_with("icon_boost_");
    if (!assetsKesh().hasTexture(name) && (boost || !assetsKesh().hasTexture("catalog_icon_general"))) {
        return InventoryArt::named(name, ITEM_ICON_SIZE, ITEM_ICON_SIZE);
    }
    const Ref<Image> icon = make<Image>(keshTexture(assetsKesh().hasTexture(name) ? name : "catalog_icon_general"));
    // Icons drawn larger for other screens are brought down to what the row's height holds.
    const double size =
        name.starts_with("icon_wild_") ? ITEM_ICON_SIZE : std::min(ICON_SIZE, std::max(icon->width(), icon->height()));
    icon->scaleToFit(size, size);
    return icon;
}

/// It turns about the end next to the icon, so that a pulse stays inside the row.
Ref<TextBox> makeLine(double y, double height, std::string text, int size, Color color) {
    const auto line = make<TextBox>(1, height, std::move(text),
                                    TextBoxFormat::body(size, color).aligned(readingStart()).singleLine());
    line->alignPivot(readingStart());
    line->setY(y);
    return line;
}

}  // namespace

CatalogItem::CatalogItem(std::string_view iconName, std::string value, std::string description, Color valueColor)
    : _valueText(std::move(value)), _descriptionText(std::move(description)) {
    const Texture background = keshTexture("chest_catalog_item_bg");
    setBackgroundSkin(make<Image>(background, BACKGROUND_GRID));
    setSize(background.width(), background.height());
    const double middle = background.height() / 2;

    _icon = addChild(makeIcon(iconName));
    _icon->alignPivot();
    _icon->setY(middle);

    const double lineHeight = background.height() - LINE_HEIGHT_MARGIN;
    _description = addChild(
        makeLine(DESCRIPTION_Y, lineHeight, _descriptionText, DESC_FONT_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR));
    _value = addChild(makeLine(middle + VALUE_DROP, lineHeight, _valueText, VALUE_FONT_SIZE, valueColor));
}

Ref<CatalogItem> CatalogItem::createChangeItem(std::string_view iconName, const std::string& current,
                                               const std::optional<std::string>& next, std::string description) {
    if (!next) {
        return make<CatalogItem>(iconName, current, std::move(description));
    }
    // Right to left the pair is written the other way round, so that on the screen it stands as it does left to
    // right: the current value on the left and the arrow pointing at the next.
    std::string change = isRightToLeft() ? concat(*next, " ► ", current) : concat(current, " ► ", *next);
    return make<CatalogItem>(iconName, std::move(change), std::move(description), NEXT_VALUE_COLOR);
}

Ref<CatalogItem> CatalogItem::createLevelItem(std::string_view property, int level, std::optional<int> nextLevel) {
    const auto next = nextLevel ? std::optional(concat(*nextLevel)) : std::nullopt;
    return createChangeItem(concat("prop_icon_", property), concat(level), next,
                            TextManager::getString(concat("prop_", property)));
}

void CatalogItem::setValueColor(Color color) {
    _value->setColor(color);
}

void CatalogItem::revealText(std::optional<double> pulse) {
    validate();
    const auto reveal = [&](TextBox& line, const std::string& text, int letterMs) {
        line.setText({});
        line.tweenString(
            text, {.frameDelayMs = letterMs, .scalePulse = pulse.has_value(), .pulseMultiplier = pulse.value_or(1)});
    };
    reveal(*_value, _valueText, VALUE_LETTER_MS);
    reveal(*_description, _descriptionText, DESCRIPTION_LETTER_MS);
}

void CatalogItem::arrange() {
    const bool fromTheRight = isRightToLeft();
    const double beside = ICON_CENTER_X + _icon->width() / 2 + ICON_GAP;
    _icon->setX(fromTheRight ? actualWidth() - ICON_CENTER_X : ICON_CENTER_X);
    const double width = std::max(1.0, actualWidth() - beside - TEXT_RIGHT_PADDING);
    for (TextBox* line : {_value.get(), _description.get()})
        line->setX(fromTheRight ? actualWidth() - beside : beside);
    if (width == _value->actualWidth()) {
        return;
    }
    for (TextBox* line : {_value.get(), _description.get()}) {
        line->setWidth(width);
        line->alignPivot(readingStart());
    }
    _value->fitToBounds(VALUE_FONT_SIZE);
    _description->fitToBounds(DESC_FONT_SIZE);
}

}  // namespace brannoc
