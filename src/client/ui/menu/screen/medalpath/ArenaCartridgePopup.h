#pragma once

/// Shows the cards that an arena unlocks.

#include "client/ui/menu/component/CatalogPane.h"

namespace brannoc {

namespace battle {
struct CardDefinition;
}

class ArenaCartridgePopup final : public CatalogPane {
public:
    explicit ArenaCartridgePopup(int arena);

    /// Weapons, then tank parts; each from common to legendary, and then by id.
    static std::vector<const battle::CardDefinition*> cardsOf(int arena);

private:
    void initialize() override;

    int _arena;
};

}  // namespace brannoc
