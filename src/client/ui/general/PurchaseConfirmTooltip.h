#pragma once

/// Dims the screen around one button that confirms a purchase.

#include "client/ui/general/PriceLabel.h"
#include "client/ui/general/WidgetEvents.h"

namespace brannoc {

/// It covers the design canvas, raises CONFIRM or CANCEL, and stays until its owner disposes it.
class PurchaseConfirmTooltip : public Sprite {
public:
    PurchaseConfirmTooltip(Point buttonCenter, std::string title, const Price& price);
};

}  // namespace brannoc
