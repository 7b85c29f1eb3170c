#include "client/ui/menu/reward/PartFigures.h"

#include "client/lang/TextManager.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/component/cartridge/TankFigures.h"
#include "client/ui/menu/component/cartridge/TankSchemeUtil.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr double ROW_WIDTH = 230;
constexpr double ROW_GAP = 6;
/// As the garage rounds them.
constexpr int DECIMALS = 2;
constexpr Color BETTER_COLOR = 0x7AFE4D;
constexpr Color WORSE_COLOR = 0xFF6B5E;

}  // namespace

PartFigures::PartFigures(const std::string& partId) {
    setTouchable(false);
    const std::optional<battle::TankScheme> now = TankSchemeUtil::createEquippedScheme();
    const std::optional<battle::TankScheme> then = TankSchemeUtil::createEquippedSchemeWith(partId);
    if (!now || !then)
        return;
    double y = 0;
    for (const TankFigure& figure : TANK_FIGURES) {
        const double before = MathUtil::round(figure.read(*now), DECIMALS);
        const double after = MathUtil::round(figure.read(*then), DECIMALS);
        if (before == after)
            continue;
        const bool better = (after < before) == figure.smallerIsBetter;
        const Ref<CatalogItem> row = addChild(CatalogItem::createChangeItem(
            figure.iconName, concat(before), concat(after), TextManager::getString(figure.nameKey)));
        row->setName(figure.nameKey);
        row->setWidth(ROW_WIDTH);
        row->validate();
        row->setPosition(-ROW_WIDTH / 2, y);
        row->setValueColor(better ? BETTER_COLOR : WORSE_COLOR);
        y += row->height() + ROW_GAP;
    }
}

}  // namespace brannoc
