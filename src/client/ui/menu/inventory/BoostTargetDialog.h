#pragma once

/// The four lobby chests, to choose the one that a boost goes to, or to see what a night shift would do.

#include "client/ui/menu/inventory/InventoryTargetDialog.h"
#include "protocol/ChestStates.h"
#include "protocol/Rewards.h"

namespace brannoc {

class Callout;
class ChestSlot;
struct InventoryChest;

class BoostTargetDialog final : public InventoryTargetDialog {
public:
    explicit BoostTargetDialog(std::string boost)
        : InventoryTargetDialog(std::move(boost)), _boost(fromWireName<ChestBoost>(itemId())) {}

private:
    struct Target {
        Ref<ChestSlot> slot;
        /// Tells whether its chest has changed.
        std::string signature;
    };

    void addTargets(const Rect& area) override;
    void addSlots(Sprite& row, double width);
    std::string showTargets() override;
    void showAction(ChestSlot& slot, const InventoryChest& chest) const;
    void onSlotTapped(ChestSlot& slot);
    void ask(DisplayObject& anchor, int userChestId, int slot);
    void claim(const InventoryChest& chest);

    /// Nothing for an item that is no boost.
    std::optional<ChestBoost> _boost;
    std::array<Target, LOBBY_CHEST_SLOTS> _targets;
    Ref<Button> _shiftButton;
    Weak<Callout> _confirmation;
};

}  // namespace brannoc
