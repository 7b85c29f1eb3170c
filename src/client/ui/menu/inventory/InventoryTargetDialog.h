#pragma once

/// The pane in which the player chooses what an item is used on: a card for wild cards, a chest for a boost.

#include "client/ui/menu/component/CatalogPane.h"

namespace brannoc {

class InventoryStatusLine;
class TextBox;

/// The base holds the item's name and count above, and the status below.
class InventoryTargetDialog : public CatalogPane {
public:
    /// It disposes itself when it closes.
    static Ref<InventoryTargetDialog> open(const std::string& itemId);

protected:
    explicit InventoryTargetDialog(std::string itemId);

    const std::string& itemId() const { return _itemId; }
    /// Fills the room between the two lines.
    virtual void addTargets(const Rect& area) = 0;
    /// Brings the targets up to date, and gives the status.
    virtual std::string showTargets() = 0;
    TextBox& message() const { return *_message; }

    void initialize() override;

private:
    void redraw();

    std::string _itemId;
    Ref<TextBox> _message;
    Ref<InventoryStatusLine> _status;
};

}  // namespace brannoc
