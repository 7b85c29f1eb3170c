#pragma once

/// Stacks the side buttons that are present, in the order of their table.

#include "platform/display/Sprite.h"

namespace brannoc {

class SideButton;

/// Its origin is the middle of its top edge.
class SideButtonColumn final : public Sprite {
public:
    static constexpr double WIDTH = 66;

    /// The piggy bank and the special offer, below the others. In SideButtonTable.cpp.
    void addOfferButtons();
    void refresh();

private:
    void initialize() override;
    /// In SideButtonTable.cpp.
    void addButtons();
    void add(const Ref<SideButton>& button);
    void stack();

    std::vector<Ref<SideButton>> _buttons;
};

}  // namespace brannoc
