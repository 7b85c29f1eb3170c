#pragma once

/// Under a card that is offered as a reward. For a tank part: each figure of the player's tank that the part would
/// change, from what it is now to what it would be. For a weapon: its first figures, at the player's level of it.

#include "platform/display/Sprite.h"

#include <string>

namespace brannoc {

namespace battle {
struct CardDefinition;
}
class CatalogItem;

/// Its origin is the middle of its top edge. It is empty for a part that changes nothing, for what is neither a tank
/// part nor a weapon, and for a part before the tank is known.
class PartFigures final : public Sprite {
public:
    explicit PartFigures(const std::string& partId);

private:
    void showWeapon(const battle::CardDefinition& card);
    CatalogItem& addRow(Ref<CatalogItem> item, const std::string& name);

    double _bottom = 0;
};

}  // namespace brannoc
