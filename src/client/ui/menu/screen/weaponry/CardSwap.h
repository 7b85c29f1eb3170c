#pragma once

/// A card on its way from the collection into a deck.

#include "client/ui/menu/component/cartridge/Cartridge.h"

namespace brannoc {

/// It raises COMPLETE as it lands. Disposing it, then or earlier, shows the deck's card again.
class CardSwap final : public Cartridge {
public:
    /// Hides the source until its grid is next refreshed, and takes off as soon as it is on the stage.
    CardSwap(Cartridge& source, Cartridge& target);

private:
    void onAddedToStage() override;
    void onDispose() override;

    Ref<Cartridge> _source;
    Ref<Cartridge> _target;
};

}  // namespace brannoc
