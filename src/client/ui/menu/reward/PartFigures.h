#pragma once

/// Under a card that is offered as a reward. For a hull or a cannon: each figure of the player's tank that the part
/// would change, from what it is now to what it would be. For a weapon or a hero: its first figures, at the player's
/// level of it.

#include "platform/display/Sprite.h"

#include <string>

namespace brannoc {

namespace battle {
struct CardDefinition;
}
class CatalogItem;

/// Its origin is the middle of its top edge. It is empty for a hull or a cannon that changes nothing or comes before
/// the tank is known, and for what is neither a tank part nor a weapon.
class PartFigures final : public Sprite {
public:
    explicit PartFigures(const std::string& partId);

private:
    void showOwnFigures(const battle::CardDefinition& card);
    CatalogItem& addRow(Ref<CatalogItem> item, const std::string& name);

    double _bottom = 0;
};

}  // namespace brannoc
