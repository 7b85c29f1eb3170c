#include "client/ui/menu/reward/PartFigures.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/server/model/PlayerCollection.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/menu/component/cartridge/CardDetailPages.h"
#include "client/ui/menu/component/cartridge/CardStats.h"
#include "client/ui/menu/component/cartridge/TankFigures.h"
#include "client/ui/menu/component/cartridge/TankSchemeUtil.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double ROW_WIDTH = 230;
constexpr double ROW_GAP = 6;
/// As the garage rounds them.
constexpr int DECIMALS = 2;
constexpr Color BETTER_COLOR = 0x7AFE4D;
constexpr Color WORSE_COLOR = 0xFF6B5E;
/// As many rows as a tank part can change, so that a card's own figures fit the same room.
constexpr std::size_t OWN_ROWS = 3;

}  // namespace

PartFigures::PartFigures(const std::string& partId) {
    setTouchable(false);
    // A hero changes none of the tank's figures: like a weapon, it says what it does itself.
    for (const battle::CardKind kind : {battle::CardKind::Weapon, battle::CardKind::Hero}) {
        if (const battle::CardDefinition* card = gameConfig().findCard(partId, kind)) {
            showOwnFigures(*card);
            return;
        }
    }
    const std::optional<battle::TankScheme> now = TankSchemeUtil::createEquippedScheme();
    const std::optional<battle::TankScheme> then = TankSchemeUtil::createEquippedSchemeWith(partId);
    if (!now || !then)
        return;
    for (const TankFigure& figure : TANK_FIGURES) {
        const double before = MathUtil::round(figure.read(*now), DECIMALS);
        const double after = MathUtil::round(figure.read(*then), DECIMALS);
        if (before == after)
            continue;
        const bool better = (after < before) == figure.smallerIsBetter;
        addRow(CatalogItem::createChangeItem(figure.iconName, concat(before), concat(after),
                                             TextManager::getString(figure.nameKey)),
               figure.nameKey)
            .setValueColor(better ? BETTER_COLOR : WORSE_COLOR);
    }
}

void PartFigures::showOwnFigures(const battle::CardDefinition& card) {
    // At the level the player holds it at, or would hold it at once it is theirs.
    const int level = std::max(1, PlayerCollection::getCartridgeLevel(card.id));
    std::vector<CardStat> stats = cardStats(card.properties, level, gameConfig().upgrades());
    if (stats.size() > OWN_ROWS)
        stats.resize(OWN_ROWS);
    for (CardStat& stat : stats) {
        stat.next.reset();
        addRow(makeStatItem(stat), stat.descriptionKey);
    }
}

CatalogItem& PartFigures::addRow(Ref<CatalogItem> item, const std::string& name) {
    CatalogItem& row = *addChild(std::move(item));
    row.setName(name);
    row.setWidth(ROW_WIDTH);
    row.validate();
    row.setPosition(-ROW_WIDTH / 2, _bottom);
    _bottom += row.height() + ROW_GAP;
    return row;
}

}  // namespace brannoc
