#pragma once
/// One special offer alone, as a pop-up.

#include "client/ui/menu/screen/shop/ShopPack.h"

namespace brannoc {

/// It raises TRIGGERED when the player wants the offer.
class SpecialOfferModal final : public Sprite {
public:
    explicit SpecialOfferModal(const PackListing& offer);

    ShopPack& tile() const { return *_tile; }

private:
    Ref<ShopPack> _tile;
};

}  // namespace brannoc
