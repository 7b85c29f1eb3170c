#pragma once
/// The pictures of what a pack holds.

#include "platform/core/Object.h"

namespace brannoc {

class DisplayObject;
class LayoutGroup;
struct ShopDiscount;
struct PackItem;

namespace ShopItemArt {

/// With its quantity over it.
Ref<DisplayObject> item(const PackItem& item);
/// For the cards that come free with an offer.
Ref<LayoutGroup> giftBox();
/// Centred on its origin.
Ref<DisplayObject> discountBadge(const ShopDiscount& discount);

}  // namespace ShopItemArt

}  // namespace brannoc
