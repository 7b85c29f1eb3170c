#pragma once

/// The player's wild cards and boosts, as cards to tap.

#include "platform/controls/ScrollContainer.h"

namespace brannoc {

class InventoryPanel final : public ScrollContainer {
public:
    void resizeViewport(double width, double height);

private:
    void initialize() override;
    void showState();

    double _viewWidth = 0;
};

}  // namespace brannoc
