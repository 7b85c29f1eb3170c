#pragma once

/// The two upright tabs that switch the weaponry between its decks and the inventory.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;

/// It raises CHANGE. The inventory can be chosen only while it is unlocked, and is left when it no longer is.
class SectionTabs final : public LayoutGroup {
public:
    SectionTabs();

    bool showsInventory() const { return _showsInventory; }
    void select(bool inventory);

private:
    void initialize() override;
    Ref<Button> addTab(const std::string& name, bool inventory);
    void restyle();

    Ref<Button> _decks;
    Ref<Button> _inventory;
    bool _showsInventory = false;
};

}  // namespace brannoc
