#pragma once

/// The two pages of a card's catalogue, swiped or tapped through: its figures, and its description.

#include "client/ui/menu/component/cartridge/CardData.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class CatalogItem;
class LayoutGroup;
struct CardStat;

/// The row of one figure, in green with its next value if it grows.
Ref<CatalogItem> makeStatItem(const CardStat& stat);

class CardDetailPages final : public Sprite {
public:
    /// The page indicator stands centred with its bottom at `indicatorBottom`, over the pages' lower part.
    CardDetailPages(const CardData& card, double width, double pageHeight, double indicatorBottom);

    /// Fades the rows in one after the other, and gives the time at which the last has begun.
    double revealRows(double delay);

private:
    Ref<LayoutGroup> _rows;
};

}  // namespace brannoc
