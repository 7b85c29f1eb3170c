#pragma once

/// One war deck's six slots, any of which may be a hole, over their average energy.

#include "client/ui/menu/component/cartridge/Cartridge.h"

namespace brannoc {

/// It raises CARD_SELECTED with a tapped slot's card.
class KeshMapWeaponDeck final : public Sprite {
public:
    explicit KeshMapWeaponDeck(int deckIndex);

    /// A hole is "".
    const std::vector<std::string>& ids() const { return _ids; }
    void updateCards(std::vector<std::string> ids);
    /// -1 for a card that is no slot's.
    int indexOfCartridge(const Cartridge* card) const;
    void deselectAll(const Cartridge* except = nullptr);
    void setWiggling(bool wiggling);

private:
    std::vector<std::string> _ids;
    std::vector<Ref<Cartridge>> _cards;
    Ref<TextBox> _average;
    Ref<TextBox> _status;
};

}  // namespace brannoc
