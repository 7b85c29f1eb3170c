#pragma once

/// The pane that tells what a chest may hold, and offers the ways to open it.

#include "client/ui/menu/component/CatalogPane.h"
#include "protocol/ChestSlots.h"

namespace brannoc {

class Callout;
class ShinyButton;
class TextBox;
class TwoLineButton;
struct InventoryChest;
struct InventoryResult;

/// The owner is to start the unlock.
inline constexpr EventType<> CHEST_UNLOCK_START{"CHEST_UNLOCK_START"};
/// The player pays the gems. The pane asks the server itself, unless the chest is for sale.
inline constexpr EventType<> CHEST_UNLOCK_SKIP{"CHEST_UNLOCK_SKIP"};
/// The owner is to claim the reward. Raised at most once.
inline constexpr EventType<> CHEST_UNLOCKED{"CHEST_UNLOCKED"};

/// For a lobby slot it follows the inventory. Its owner passes on SCREEN_REQUEST and TUTORIAL_START_CHEST_UNLOCK.
class ChestCatalog final : public CatalogPane {
public:
    /// `available`: no other chest is unlocking. With a price in gems the chest is for sale, and has only that button.
    ChestCatalog(ChestRecord record, int slotIndex, bool available, std::optional<int> price = {});

    int slotIndex() const { return _slotIndex; }
    int userChestId() const { return _record.userChestId.value_or(0); }
    /// Shows the chest unlocking, unless it does already.
    void addTimer(int seconds);

private:
    void initialize() override;
    void onDispose() override;
    void addChest();
    void addButtons();
    void addBoostButton();

    void updateBoostButton();
    void followInventory();
    void showReady(const InventoryChest& chest);
    void onInventoryResult(const InventoryResult& result);
    void setPrice(int gems);
    void onTick();
    void requestOpening();

    /// Puts the start button on the pane or takes it off, and notes when the buttons changed places.
    void showStartButton(bool shown);
    void onTapStart();
    void onTapInstant();
    void showGemShortage();

    ChestRecord _record;
    int _slotIndex;
    bool _available;
    bool _forSale;
    int _price;
    bool _ready = false;
    bool _openRequested = false;
    /// On the server's clock; set once the countdown shows.
    std::optional<std::int64_t> _finishAtMs;
    Timer _countdown;
    /// In seconds of uptime: when the action buttons last changed places, and when the touch now on the instant
    /// button began.
    std::optional<double> _buttonsMovedAt;
    std::optional<double> _instantTouchBegan;

    Ref<TwoLineButton> _startButton;
    Ref<TwoLineButton> _instantButton;
    Ref<ShinyButton> _boostButton;
    Ref<TextBox> _countdownText;
    Weak<Callout> _boostCallout;
};

}  // namespace brannoc
